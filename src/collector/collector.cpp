// Starting and ending the collector's threads.
#include "collector/collector.h"

#include "collector/busworker.h"
#include "collector/remotesink.h"
#include "collector/sinkrunner.h"
#include "collector/station.h"
#include "collector/stationstore.h"

#include <QThread>

namespace velmora::collector {

namespace {

// Gives each bus and each remote sink a thread of its own and brings them all to an end together.
// The constructor builds the one Station that workers and sink runners share by reference; start()
// tries the station's file, then launches the threads. stop() only asks them to end: each ended
// thread queues a call to threadEnded(), which counts down and emits finished() at zero.
QStringList sinkNames(const std::vector<std::unique_ptr<RemoteSink>> &sinks)
{
    QStringList names;
    for (const auto &sink : sinks)
        names << sink->name();
    return names;
}

} // namespace

Collector::Collector(CollectorConfig config, BusPortMaker makePort, const QString &databasePath,
                     bool verbose)
{
    std::vector<std::unique_ptr<RemoteSink>> sinks = makeRemoteSinks(config);
    // The configuration is moved away here, so the sinks have to be made from it first. Their
    // names are taken before the loop below hands each sink to its runner.
    m_station = std::make_unique<Station>(std::move(config), std::move(makePort), databasePath,
                                          sinkNames(sinks));
    m_station->log.setVerbose(verbose);
    for (auto &sink : sinks)
        m_sinks.push_back(std::make_unique<SinkRunner>(*m_station, std::move(sink)));
}

Collector::~Collector()
{
    // The threads use the station, the workers and the runners, so each one is waited for before
    // those members are destroyed.
    stop();
    for (QThread *thread : m_threads) {
        thread->wait();
        delete thread;
    }
}

bool Collector::start(QString *problem)
{
    // The file is opened here first: a file that cannot be used stops the start, and the
    // outbox's counts are known before any bus adds to them.
    {
        // This store lives only to the end of the block and is gone before a thread starts.
        std::unique_ptr<StationStore> store = StationStore::open(m_station->databasePath, problem);
        if (!store)
            return false;
        for (const QString &sink : m_station->gauge.sinks())
            m_station->gauge.setWaiting(sink, store->waiting(sink));
    }
    m_station->log.line(QStringLiteral("station %1: %2 buses into %3%4")
                            .arg(m_station->config.station)
                            .arg(m_station->config.buses.size())
                            .arg(m_station->databasePath,
                                 m_station->gauge.sinks().isEmpty()
                                     ? QString()
                                     : QStringLiteral(" and ") +
                                           m_station->gauge.sinks().join(QStringLiteral(", "))));
    for (int i = 0; i < m_station->config.buses.size(); ++i)
        m_workers.push_back(std::make_unique<BusWorker>(*m_station, i));
    const auto launch = [this](std::function<void()> body) {
        QThread *thread = QThread::create(std::move(body));
        // The signal comes from the ending thread. The queued connection runs threadEnded() in
        // this object's thread instead, so m_running needs no lock, and no call arrives before
        // start() has launched them all. Two buses and one sink make 3, and the third end emits
        // finished().
        connect(thread, &QThread::finished, this, &Collector::threadEnded, Qt::QueuedConnection);
        m_threads.push_back(thread);
        ++m_running;
        thread->start();
    };
    for (auto &worker : m_workers)
        launch([w = worker.get()] { w->run(); });
    for (auto &sink : m_sinks)
        launch([s = sink.get()] { s->run(); });
    return true;
}

void Collector::stop()
{
    // Can run twice, as the destructor calls it again after an earlier stop.
    for (auto &worker : m_workers)
        worker->stop();
    m_station->doorbell.stop();
}

void Collector::threadEnded()
{
    if (--m_running == 0) {
        m_station->log.line(QStringLiteral("station %1: stopped, %2")
                                .arg(m_station->config.station,
                                     m_station->gauge.sinks().isEmpty()
                                         ? QStringLiteral("every row stored")
                                         : QStringLiteral("rows not yet sent wait in the outbox")));
        emit finished();
    }
}

} // namespace velmora::collector
