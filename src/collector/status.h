#pragma once

// What --status prints: per bus and readout the last reading and the last failure, and per
// remote sink the rows that wait in the outbox.
#include "collector/config.h"

#include <QTextStream>

namespace velmora::collector {

// Reads the station's file; false with the reason when it cannot be opened.
bool printStatus(const CollectorConfig &config, const QString &databasePath, QTextStream &out,
                 QString *problem);

} // namespace velmora::collector
