// Turns the link's reports into decoded traffic lines.
#include "ops/trafficlog.h"

#include "link/frame.h"
#include "ops/commandnames.h"

#include <QDateTime>

namespace velmora {

namespace {

// The decoder's own words in the traffic; the Bus Traffic window shows them in the language
// chosen.
constexpr const char *kNoEcho =
    QT_TRANSLATE_NOOP("TrafficVerdict", "no echo came back: the converter does not echo");
constexpr const char *kDisturbed = QT_TRANSLATE_NOOP(
    "TrafficVerdict", "line disturbed: a character of the echo came back different");
constexpr const char *kPortLost = QT_TRANSLATE_NOOP("TrafficVerdict", "port lost");
constexpr const char *kTimedOut = QT_TRANSLATE_NOOP("TrafficVerdict", "timed out after %1 ms");
constexpr const char *kContinues = QT_TRANSLATE_NOOP("TrafficVerdict", "continues");
constexpr const char *kDiscardedBeforeFrame =
    QT_TRANSLATE_NOOP("TrafficVerdict", "discarded before a frame");
constexpr const char *kOpened = QT_TRANSLATE_NOOP("TrafficVerdict", "opened %1 %2");
constexpr const char *kLost = QT_TRANSLATE_NOOP("TrafficVerdict", "lost: %1");

} // namespace

QList<const char *> trafficLogSources()
{
    return {kNoEcho, kDisturbed, kPortLost, kTimedOut, kContinues, kDiscardedBeforeFrame,
            kOpened, kLost};
}

TrafficLog::TrafficLog(Sink sink, Clock clock) : m_sink(std::move(sink)), m_clock(std::move(clock))
{
}

qint64 TrafficLog::now() const
{
    return m_clock ? m_clock() : QDateTime::currentMSecsSinceEpoch();
}

void TrafficLog::emitLine(const TrafficLine &line)
{
    if (m_sink)
        m_sink(line);
}

void TrafficLog::openReply()
{
    m_open = true;
    m_reply = TrafficLine();
    m_reply.kind = TrafficKind::Received;
    m_reply.address = m_frameAddress;
    m_reply.command = m_frameCommand;
    m_waited = false;
    m_silenceExpected = false;
    m_waitEnd = WaitEnd::Complete;
    m_waitedMs = 0;
}

void TrafficLog::closeReply()
{
    if (!m_open)
        return;
    m_open = false;
    if (m_reply.length == 0) {
        // A frame for every readout awaits no particular answer, and characters that came with
        // no frame before them were never awaited.
        if (m_frameAddress == kBroadcastAddress || !m_waited) {
            emitAfterReply();
            return;
        }
        m_reply.timeMs = now();
    }
    if (m_waited && (m_waitEnd == WaitEnd::Disturbed || m_waitEnd == WaitEnd::NoEcho)) {
        // The line, not the reply, is the fault: what the owner made of the reply it never got
        // says nothing more.
        m_reply.verdict = m_waitEnd == WaitEnd::NoEcho ? QString::fromLatin1(kNoEcho)
                                                       : QString::fromLatin1(kDisturbed);
        m_reply.failure = true;
    } else if (m_waited && m_waitEnd != WaitEnd::Complete && !m_silenceExpected) {
        const QString end = m_waitEnd == WaitEnd::PortLost
                                ? QString::fromLatin1(kPortLost)
                                : QString::fromLatin1(kTimedOut).arg(m_waitedMs);
        m_reply.verdict =
            m_reply.verdict.isEmpty() ? end : end + QStringLiteral("; ") + m_reply.verdict;
        m_reply.failure = true;
    }
    const int address = Frame::parse(m_reply.text).address();
    if (address >= 0 && m_reply.address == kBroadcastAddress)
        m_reply.address = address;
    emitLine(m_reply);
    emitAfterReply();
}

void TrafficLog::emitAfterReply()
{
    if (!m_hasAfterReply)
        return;
    m_hasAfterReply = false;
    emitLine(m_afterReply);
}

void TrafficLog::flush()
{
    closeReply();
}

void TrafficLog::portOpened(const QString &name, const QString &settings)
{
    closeReply();
    TrafficLine line;
    line.timeMs = now();
    line.kind = TrafficKind::Port;
    line.text = QString::fromLatin1(kOpened).arg(name, settings);
    emitLine(line);
}

void TrafficLog::portClosed(const QString &reason, bool lost)
{
    TrafficLine line;
    line.timeMs = now();
    line.kind = TrafficKind::Port;
    line.text = lost ? QString::fromLatin1(kLost).arg(reason) : reason;
    line.failure = lost;
    if (lost && m_open) {
        // The reply cut off by the loss is still taken and judged: it comes first, the loss
        // after it.
        m_waited = true;
        m_waitEnd = WaitEnd::PortLost;
        m_afterReply = line;
        m_hasAfterReply = true;
        return;
    }
    closeReply();
    emitLine(line);
}

void TrafficLog::frameSent(const QString &text, qint64 firstMs, qint64 lastMs)
{
    Q_UNUSED(lastMs);
    closeReply();
    const Frame frame = Frame::parse(text);
    m_frameAddress = frame.address();
    m_frameCommand = commands::commandName(frame.body());
    TrafficLine line;
    line.timeMs = firstMs > 0 ? firstMs : now();
    line.kind = TrafficKind::Sent;
    line.address = m_frameAddress;
    line.command = m_frameCommand;
    line.text = text.left(kTrafficTextBound);
    line.length = text.size();
    emitLine(line);
    openReply();
}

void TrafficLog::append(const QString &characters)
{
    if (!m_open) {
        // Characters with no frame before them: no command to name.
        m_frameAddress = -1;
        m_frameCommand.clear();
        openReply();
    }
    if (m_reply.length == 0)
        m_reply.timeMs = now();
    const qsizetype room = kTrafficTextBound - m_reply.text.size();
    m_reply.text += characters.left(room);
    m_reply.length += characters.size();
    if (m_reply.text.size() >= kTrafficTextBound) {
        // A flood without a line feed: this line is full, the rest continues on the next.
        m_reply.verdict = QString::fromLatin1(kContinues);
        const QString rest = characters.mid(room);
        m_reply.length -= rest.size();
        const bool waited = m_waited;
        closeReply();
        openReply();
        m_waited = waited;
        if (!rest.isEmpty())
            append(rest);
    }
}

void TrafficLog::received(const QString &characters)
{
    if (m_frameAddress != kBroadcastAddress || !m_open) {
        append(characters);
        return;
    }
    // Answers to every readout: each one ends at its line feed.
    qsizetype from = 0;
    while (from < characters.size()) {
        const qsizetype feed = characters.indexOf(QLatin1Char('\n'), from);
        const qsizetype end = feed < 0 ? characters.size() : feed + 1;
        append(characters.mid(from, end - from));
        if (feed >= 0) {
            closeReply();
            // Reopened at once so the next answer carries the same command; if none comes,
            // closeReply drops the empty reply.
            openReply();
        }
        from = end;
    }
}

void TrafficLog::discarded(const QString &characters)
{
    closeReply();
    TrafficLine line;
    line.timeMs = now();
    line.kind = TrafficKind::Discarded;
    line.text = characters.left(kTrafficTextBound);
    line.length = characters.size();
    line.verdict = QString::fromLatin1(kDiscardedBeforeFrame);
    line.failure = true;
    emitLine(line);
}

void TrafficLog::waitEnded(WaitEnd end, qint64 waitedMs)
{
    if (!m_open)
        return;
    // A look for more that finds nothing after a complete reply does not make it late; a lost
    // port says the most.
    if (m_waited && m_waitEnd == WaitEnd::Complete && end == WaitEnd::TimedOut)
        return;
    if (m_waited && m_waitEnd == WaitEnd::PortLost)
        return;
    m_waited = true;
    m_waitEnd = end;
    m_waitedMs = waitedMs;
}

void TrafficLog::silenceExpected(const QString &text)
{
    if (m_open && m_reply.length == 0 && m_waited && m_waitEnd == WaitEnd::TimedOut) {
        m_silenceExpected = true;
        m_reply.verdict = text;
        m_reply.failure = false;
        closeReply();
        return;
    }
    verdict(text, false);
}

void TrafficLog::verdict(const QString &text, bool failure)
{
    // A verdict belongs to the open reply only once characters came or a wait ended. Otherwise it
    // becomes a note line of its own.
    if (m_open && (m_reply.length > 0 || m_waited)) {
        m_reply.verdict = text;
        m_reply.failure = failure;
        closeReply();
        return;
    }
    closeReply();
    TrafficLine line;
    line.timeMs = now();
    line.kind = TrafficKind::Note;
    line.text = text;
    line.failure = failure;
    emitLine(line);
}

} // namespace velmora
