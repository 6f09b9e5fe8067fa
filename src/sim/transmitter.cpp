/*
 * Paces queued bytes out as a serial line would and emits them in bursts. send() queues a chunk
 * and schedule() sets the timer for its next character; release() then emits what is due and
 * schedules again until the queue is empty. m_lineFreeAtUs carries the end of one chunk over to
 * the next, so they do not overlap. A chunk that reaches its vanishing point drops the rest of the
 * queue.
 */
#include "sim/transmitter.h"

#include <algorithm>

namespace sim {

namespace {

constexpr int kVanishMs = 5;

} // namespace

Transmitter::Transmitter(bool lineTiming, QObject *parent)
    : QObject(parent), m_lineTiming(lineTiming)
{
    m_clock.start();
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Transmitter::release);
}

void Transmitter::send(const QByteArray &bytes, int delayMs, int vanishAfter)
{
    // An empty chunk is kept when it has a vanishing point, so the line can go without sending
    // anything.
    if (bytes.isEmpty() && vanishAfter < 0)
        return;
    Chunk chunk;
    chunk.bytes = bytes;
    chunk.notBeforeUs = m_clock.nsecsElapsed() / 1000 + qint64(std::max(delayMs, 0)) * 1000;
    chunk.vanishAfter = vanishAfter;
    m_queue.append(chunk);
    schedule();
}

void Transmitter::clear()
{
    m_queue.clear();
    m_timer.stop();
}

void Transmitter::release()
{
    const qint64 nowUs = m_clock.nsecsElapsed() / 1000;
    const qint64 characterUs = m_lineTiming ? kCharacterUs : 0;
    QByteArray out;
    while (!m_queue.isEmpty()) {
        Chunk &chunk = m_queue.first();
        if (chunk.startUs < 0)
            chunk.startUs = std::max(chunk.notBeforeUs, m_lineFreeAtUs);
        if (nowUs < chunk.startUs)
            break;
        int due = chunk.bytes.size();
        // Only whole characters count: 2.5 character times after the start, 2 are due.
        if (characterUs > 0)
            due = int(std::min<qint64>(due, (nowUs - chunk.startUs) / characterUs));
        if (chunk.vanishAfter >= 0 && due >= chunk.vanishAfter) {
            out += chunk.bytes.mid(chunk.sent, chunk.vanishAfter - chunk.sent);
            // This destroys the chunk behind the reference, so its bytes are copied to `out`
            // first.
            clear();
            if (!out.isEmpty())
                emit released(out);
            // The line goes a moment after its last character, so the PC can take what came.
            QTimer::singleShot(kVanishMs, this, &Transmitter::vanished);
            return;
        }
        out += chunk.bytes.mid(chunk.sent, due - chunk.sent);
        chunk.sent = due;
        if (chunk.sent < chunk.bytes.size())
            break;
        // Reckoned from the planned start, not from now, so late wake-ups do not add up across
        // chunks.
        m_lineFreeAtUs = chunk.startUs + chunk.bytes.size() * characterUs;
        m_queue.removeFirst();
    }
    if (!out.isEmpty())
        emit released(out);
    schedule();
}

void Transmitter::schedule()
{
    if (m_queue.isEmpty()) {
        m_timer.stop();
        return;
    }
    const Chunk &chunk = m_queue.first();
    const qint64 startUs =
        chunk.startUs >= 0 ? chunk.startUs : std::max(chunk.notBeforeUs, m_lineFreeAtUs);
    const qint64 characterUs = m_lineTiming ? kCharacterUs : 0;
    const qint64 dueUs = startUs + (chunk.sent + 1) * characterUs;
    const qint64 waitUs = dueUs - m_clock.nsecsElapsed() / 1000;
    // Rounded up, so a wake-up never comes before its character is due.
    const int waitMs = waitUs <= 0 ? 0 : int((waitUs + 999) / 1000);
    // A running timer is only ever moved earlier.
    if (!m_timer.isActive() || m_timer.remainingTime() > waitMs)
        m_timer.start(waitMs);
}

} // namespace sim
