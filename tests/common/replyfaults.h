#pragma once

// Faults of a simulated readout's replies by name, for the tables of the tests that meet them
// (settings, reset, exchange, bus and calibration tests), and sim::Faults as a table column.
#include "sim/faults.h"

#include <QMetaType>

// Faults hitting the replies from the `after`-th on (0: the first), `count` of them.
inline sim::Faults silentReply(int after = 0, int count = -1)
{
    sim::Faults f;
    f.silent = true;
    f.after = after;
    f.count = count;
    return f;
}

inline sim::Faults shortReply(int missing, int after = 0, int count = -1)
{
    sim::Faults f;
    f.cutShort = missing;
    f.after = after;
    f.count = count;
    return f;
}

inline sim::Faults wrongEcho(int position, int after = 0)
{
    sim::Faults f;
    f.wrongEchoAt = position;
    f.after = after;
    return f;
}

inline sim::Faults garbageReply(int after = 0)
{
    sim::Faults f;
    f.garbage = true;
    f.after = after;
    return f;
}

inline sim::Faults lateReply(int delayMs, int after = 0)
{
    sim::Faults f;
    f.delayMs = delayMs;
    f.after = after;
    return f;
}

inline sim::Faults vanishing(int afterCharacters, int after = 0)
{
    sim::Faults f;
    f.vanishAfter = afterCharacters;
    f.after = after;
    return f;
}

Q_DECLARE_METATYPE(sim::Faults)
