#pragma once

// What every thread of one collector run shares: the configuration, the station's file, the
// outbox's counts, the doorbell of the sinks and the log.
#include "collector/config.h"
#include "collector/doorbell.h"
#include "collector/eventlog.h"
#include "collector/outbox.h"

#include "link/port.h"

#include <atomic>
#include <functional>
#include <memory>

namespace velmora::collector {

using BusPortMaker = std::function<std::unique_ptr<Port>(const QString &port, int instrumentType)>;

struct Station
{
    CollectorConfig config;
    // Makes a bus's port, not yet open, from its name and its readouts' instrument type: the
    // program's main offers the simulated bus "sim" beside the system's serial ports.
    BusPortMaker makePort;
    // The SQLite file in use (the configuration's, or the one --database named).
    QString databasePath;
    OutboxGauge gauge;
    Doorbell doorbell;
    EventLog log;
    // When the log last said that an outbox is full (ms since the epoch): once a minute for the
    // whole station, whichever bus finds it full.
    std::atomic<qint64> outboxFullLoggedMs{0};

    Station(CollectorConfig configuration, BusPortMaker portMaker, QString database,
            QStringList sinks)
        : config(std::move(configuration)), makePort(std::move(portMaker)),
          databasePath(std::move(database)), gauge(sinks, config.outboxRows)
    {
    }
};

} // namespace velmora::collector
