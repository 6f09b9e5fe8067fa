// The outbox's counts per sink.
#include "collector/outbox.h"

namespace velmora::collector {

// Bounds how many rows wait per sink. The map is filled here and its entries never change, so
// threads share the atomics without a lock.
OutboxGauge::OutboxGauge(const QStringList &sinks, qint64 maxRows)
    : m_sinks(sinks), m_maxRows(maxRows)
{
    for (const QString &sink : sinks)
        m_waiting[sink] = std::make_unique<std::atomic<qint64>>(0);
}

void OutboxGauge::setWaiting(const QString &sink, qint64 rows)
{
    m_waiting.at(sink)->store(rows);
}

qint64 OutboxGauge::waiting(const QString &sink) const
{
    return m_waiting.at(sink)->load();
}

bool OutboxGauge::reserve(const QString &sink)
{
    std::atomic<qint64> &count = *m_waiting.at(sink);
    qint64 now = count.load();
    // A failed exchange reloads `now`, so the limit is tested again: at limit 3, two threads
    // seeing 2 cannot both enter.
    while (now < m_maxRows) {
        if (count.compare_exchange_weak(now, now + 1))
            return true;
    }
    return false;
}

void OutboxGauge::release(const QString &sink, qint64 rows)
{
    m_waiting.at(sink)->fetch_sub(rows);
}

} // namespace velmora::collector
