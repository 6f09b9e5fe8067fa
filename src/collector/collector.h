#pragma once

// One run of the collector: the station's file checked and brought forward, a thread per bus
// and per remote sink, and the end after the exchanges in flight when stop() comes.
#include "collector/config.h"
#include "collector/station.h"

#include <QObject>

#include <memory>

class QThread;

namespace velmora::collector {

class BusWorker;
class SinkRunner;
class RemoteSink;
struct Station;

class Collector : public QObject
{
    Q_OBJECT
public:
    // `makePort` makes each bus's port (the program's main offers the simulated bus there).
    Collector(CollectorConfig config, BusPortMaker makePort, const QString &databasePath,
              bool verbose);
    ~Collector() override;

    // Opens the station's file and starts the threads; false with the reason when the file
    // cannot be used.
    bool start(QString *problem);
    // Asks every thread to end after what it is doing; finished() follows.
    void stop();

signals:
    void finished();

private:
    void threadEnded();

    std::unique_ptr<Station> m_station;
    std::vector<std::unique_ptr<BusWorker>> m_workers;
    std::vector<std::unique_ptr<SinkRunner>> m_sinks;
    std::vector<QThread *> m_threads;
    int m_running = 0;
};

// The remote sinks the configuration names, in outbox order; nullptr entries are never made.
std::vector<std::unique_ptr<RemoteSink>> makeRemoteSinks(const CollectorConfig &config);

} // namespace velmora::collector
