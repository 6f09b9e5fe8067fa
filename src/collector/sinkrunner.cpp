// Draining the outbox into a remote sink.
#include "collector/sinkrunner.h"

#include "collector/remotesink.h"
#include "collector/station.h"
#include "collector/stationstore.h"

#include <algorithm>

namespace velmora::collector {

namespace {

// Rows per batch: one transaction on the server, one delete from the outbox.
constexpr int kBatchRows = 500;
// The pause after the first failure; each further one doubles up to retryMaxSeconds: with 60 s,
// the pauses run 1, 2, 4, 8, 16, 32 and then 60 s.
constexpr int kFirstPauseMs = 1000;
// With nothing to send the runner looks at the outbox this often even unrung (rows a bus
// could not ring for, a sink that needs its keep-alive).
constexpr int kIdleLookMs = 5000;

} // namespace

SinkRunner::SinkRunner(Station &station, std::unique_ptr<RemoteSink> sink)
    : m_station(station), m_sink(std::move(sink))
{
}

// Defined here, where RemoteSink is complete; the header only declares it, and unique_ptr needs
// the full type to delete it.
SinkRunner::~SinkRunner() = default;

void SinkRunner::run()
{
    const QString name = m_sink->name();
    QString problem;
    // Opened inside the thread's body, as a Qt SQL connection may be used only by the thread that
    // made it.
    std::unique_ptr<StationStore> store = StationStore::open(m_station.databasePath, &problem);
    if (!store) {
        m_station.log.line(QStringLiteral("%1: %2").arg(name, problem));
        return;
    }
    Doorbell &doorbell = m_station.doorbell;
    const int longestPauseMs = m_station.config.retryMaxSeconds * 1000;
    int pauseMs = kFirstPauseMs;
    bool connected = false;
    bool down = false;
    // Logs only the first failure of an outage. `down` lasts until a batch has gone through or the
    // outbox is found empty, so a connect that works followed by a send that fails keeps the pause
    // growing.
    const auto failed = [&](const QString &reason) {
        if (!down)
            m_station.log.line(QStringLiteral("%1: down (%2); %3 rows wait in the outbox, tried "
                                              "again with a growing pause")
                                   .arg(name, reason)
                                   .arg(m_station.gauge.waiting(name)));
        down = true;
        connected = false;
        doorbell.pause(pauseMs);
        pauseMs = std::min(pauseMs * 2, longestPauseMs);
    };
    while (!doorbell.stopped()) {
        if (!connected) {
            QString reason;
            if (!m_sink->connect(&reason)) {
                failed(reason);
                continue;
            }
            connected = true;
        }
        // Read before the outbox, so a ring that comes between the two is not in `seen` and the
        // wait can notice it.
        const unsigned long long seen = doorbell.rings();
        const QList<Row> rows = store->pending(name, kBatchRows);
        if (rows.isEmpty()) {
            if (down) {
                m_station.log.line(QStringLiteral("%1: back, the outbox is drained").arg(name));
                down = false;
                pauseMs = kFirstPauseMs;
            }
            doorbell.wait(seen, kIdleLookMs);
            continue;
        }
        QString reason;
        const int sent = m_sink->send(rows, &reason);
        // Handled before the failure below: if 200 of 500 rows were acknowledged, those 200 are
        // deleted from the outbox first, and the next batch starts with the 201st.
        if (sent > 0) {
            // The gauge goes down only after the delete is committed; released earlier, it would
            // let buses store more rows than the limit.
            if (store->acknowledge(name, rows.mid(0, sent)))
                m_station.gauge.release(name, sent);
            else
                m_station.log.line(QStringLiteral("%1: cannot clear sent rows from the outbox: %2")
                                       .arg(name, store->lastError()));
        }
        if (sent < rows.size()) {
            failed(reason);
            continue;
        }
        if (down) {
            m_station.log.line(QStringLiteral("%1: back; %2 rows wait in the outbox")
                                   .arg(name)
                                   .arg(m_station.gauge.waiting(name)));
            down = false;
            pauseMs = kFirstPauseMs;
        }
    }
    m_sink->disconnect();
    // Its connection belongs to this thread.
    m_sink.reset();
}

} // namespace velmora::collector
