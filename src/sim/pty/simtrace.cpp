// Decodes what velmora-sim's bus receives and sends into traffic lines.
#include "simtrace.h"

#include "link/frame.h"
#include "ops/commandnames.h"
#include "sim/bus.h"

#include <QDateTime>

namespace sim {

using velmora::TrafficKind;
using velmora::TrafficLine;

// The file is borrowed and must outlive this object, because the destructor still writes a pending
// reply through it.
SimTrace::SimTrace(Bus *bus, velmora::TraceFile *file) : m_file(file)
{
    connect(bus, &Bus::frameReceived, this, &SimTrace::onFrame);
    connect(bus, &Bus::toHost, this, &SimTrace::onSent);
}

SimTrace::~SimTrace()
{
    flush();
}

void SimTrace::flush()
{
    if (!m_sending)
        return;
    m_sending = false;
    // An address in the reply's own text wins; without one, the address of the last received
    // frame, set in onSent, stays.
    const int address = velmora::Frame::parse(m_reply.text).address();
    if (address >= 0)
        m_reply.address = address;
    m_file->write(m_reply);
}

void SimTrace::onFrame(const QByteArray &frame)
{
    // A reply that got no line feed is closed here, so it is written ahead of the new command and
    // doesn't merge with that command's reply.
    flush();
    const QString text = QString::fromLatin1(frame);
    const velmora::Frame parsed = velmora::Frame::parse(text);
    m_frameAddress = parsed.address();
    m_frameCommand = velmora::commands::commandName(parsed.body());
    TrafficLine line;
    line.timeMs = QDateTime::currentMSecsSinceEpoch();
    line.kind = TrafficKind::Received;
    line.address = m_frameAddress;
    line.command = m_frameCommand;
    line.text = text.left(velmora::kTrafficTextBound);
    line.length = text.size();
    m_file->write(line);
}

void SimTrace::onSent(const QByteArray &bytes)
{
    const QString text = QString::fromLatin1(bytes);
    qsizetype from = 0;
    // Chunks need not match replies: "ab\ncd" writes one line of length 3 and leaves "cd" pending
    // until a line feed, the next frame or destruction.
    while (from < text.size()) {
        if (!m_sending) {
            m_sending = true;
            m_reply = TrafficLine();
            m_reply.timeMs = QDateTime::currentMSecsSinceEpoch();
            m_reply.kind = TrafficKind::Sent;
            m_reply.address = m_frameAddress;
            m_reply.command = m_frameCommand;
        }
        const qsizetype feed = text.indexOf(QLatin1Char('\n'), from);
        const qsizetype end = feed < 0 ? text.size() : feed + 1;
        const QString piece = text.mid(from, end - from);
        // The text stops growing at the bound, where the remaining room is 0, while the length
        // keeps counting the whole reply.
        m_reply.text += piece.left(velmora::kTrafficTextBound - m_reply.text.size());
        m_reply.length += piece.size();
        if (feed >= 0)
            flush();
        from = end;
    }
}

} // namespace sim
