#pragma once

// What every thread of one collector run shares: the configuration, the station's file, the
// outbox's counts, the doorbell of the sinks and the log.
#include "collector/config.h"
#include "collector/doorbell.h"
#include "collector/eventlog.h"
#include "collector/outbox.h"

#include <atomic>

namespace velmora::collector {

struct Station
{
    CollectorConfig config;
    // The SQLite file in use (the configuration's, or the one --database named).
    QString databasePath;
    OutboxGauge gauge;
    Doorbell doorbell;
    EventLog log;
    // When the log last said that an outbox is full (ms since the epoch): once a minute for the
    // whole station, whichever bus finds it full.
    std::atomic<qint64> outboxFullLoggedMs{0};

    Station(CollectorConfig configuration, QString database, QStringList sinks)
        : config(std::move(configuration)), databasePath(std::move(database)),
          gauge(sinks, config.outboxRows)
    {
    }
};

} // namespace velmora::collector
