#pragma once

// The command line of velmora-sim: the bus it serves (addresses, instrument type, line time),
// the faults of every readout, the search order, the record ring and the sensor lines' length.
#include "sim/bus.h"
#include "sim/faults.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace sim {

struct SimSetup
{
    BusOptions bus;
    Faults faults;
    std::optional<QList<int>> searchOrder;
    // Ring size and the counters first and end of every readout's stored records.
    std::optional<QList<int>> ring;
    // Pixels of every sensor line, when not the instrument type's own.
    int pixels = 0;
    // Seconds every readout's clock starts behind the PC's.
    int clockBehind = 0;
    // Where a symbolic link to the device is kept while serving (empty: none).
    QString linkPath;
    // Where the decoded traffic of the line goes ("-": standard error); empty for none.
    QString trace;
};

// Reads the arguments; on a malformed one gives nothing and says why. `exitNow` is set when the
// program ends before serving: after the help or the version (0), or an unknown option (2).
std::optional<SimSetup> parseSimArguments(const QStringList &arguments, QString *problem,
                                          std::optional<int> *exitNow);

// Applies the search order, the ring and the pixel count to a bus made with the setup's options.
void applySetup(const SimSetup &setup, Bus &bus);

} // namespace sim
