#pragma once

// The bound of the outbox: how many rows wait for each remote sink. Every thread that stores
// rows or drains them shares one; the counts are atomics, so it costs no lock.
#include <QString>
#include <QStringList>

#include <atomic>
#include <map>
#include <memory>

namespace velmora::collector {

class OutboxGauge
{
public:
    OutboxGauge(const QStringList &sinks, qint64 maxRows);

    QStringList sinks() const { return m_sinks; }
    qint64 maxRows() const { return m_maxRows; }
    // The rows that waited when the collector started.
    void setWaiting(const QString &sink, qint64 rows);
    qint64 waiting(const QString &sink) const;
    // Room for one more row of the sink: true and counted, or false when the outbox is full.
    bool reserve(const QString &sink);
    // A reserved row that was not stored after all, or rows the sink acknowledged.
    void release(const QString &sink, qint64 rows);

private:
    QStringList m_sinks;
    qint64 m_maxRows;
    std::map<QString, std::unique_ptr<std::atomic<qint64>>> m_waiting;
};

} // namespace velmora::collector
