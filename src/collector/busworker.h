#pragma once

// One bus of the station, on a thread of its own with its own link: at every due ten-second
// boundary it reads its readouts in turn, as live readings of several addresses do, and
// between passes it downloads stored records and checks clocks when they are due. A lost port
// is waited for; the other buses go on meanwhile.
#include "collector/row.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

class QEventLoop;

namespace velmora {
class Link;
class Port;
} // namespace velmora

namespace velmora::collector {

struct BusConfig;
struct ReadoutConfig;
struct Station;
class StationStore;

class BusWorker
{
public:
    BusWorker(Station &station, int busIndex);
    ~BusWorker();

    // The thread's body: runs until stop().
    void run();
    // From any thread: ends after the exchange in flight, at once when the bus sleeps.
    void stop();

private:
    struct ReadoutState
    {
        // Unknown until the first reading.
        std::optional<bool> answering;
        qint64 nextDownloadMs = 0;
        qint64 nextClockMs = 0;
    };

    bool stopping() const { return m_stop.load(); }
    bool openPort();
    void waitForPort(const QString &reason);
    // Reads the pass of the boundary that is due, if one is; true when it did.
    bool takeDuePass();
    void readPass(qint64 slot);
    void readOne(const ReadoutConfig &readout, qint64 slot);
    // One download or clock check that is due, when there is time for it before `nextMs`;
    // false when none was due.
    bool doneChore(qint64 nextMs);
    void download(const ReadoutConfig &readout);
    void checkClock(const ReadoutConfig &readout);
    // Sleeps until `untilMs` on the PC's clock, or the stop, or a lost port.
    void sleepUntil(qint64 untilMs);

    Row newRow(RowKind kind, const ReadoutConfig *readout, const QDateTime &time) const;
    void event(const ReadoutConfig *readout, bool failure, const QString &detail);
    // Stores the row: New, Known (stored before) or Failed.
    int store(Row &row);

    Station &m_station;
    const BusConfig &m_bus;
    std::atomic<bool> m_stop{false};
    // The loop the bus sleeps in between passes, for stop() to end it; guarded by the mutex.
    std::mutex m_sleepMutex;
    QEventLoop *m_sleep = nullptr;
    std::unique_ptr<StationStore> m_store;
    std::unique_ptr<Port> m_port;
    std::unique_ptr<Link> m_link;
    QHash<int, ReadoutState> m_readouts;
    // The last ten-second slot (ms since the epoch / 10000) looked at.
    qint64 m_lastSlot = 0;
    QString m_lostReason;
    // A lost port's gap is its own event; the boundaries it took are not counted again.
    bool m_portCameBack = false;
    bool m_echoNoted = false;
    qint64 m_eventCount = 0;
    qint64 m_lastStoreFailureLogMs = 0;
};

} // namespace velmora::collector
