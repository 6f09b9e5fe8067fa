#pragma once

// Helpers of the settings tests: frames as the bus receives them, fault switches by name, and
// durations measured on the link's clock.
#include "link/link.h"
#include "sim/faults.h"

#include <QString>
#include <QStringList>

// The line the readout at `address` (two hex digits) receives for a body.
inline QString frameTo(const QString &address, const QString &body)
{
    return QStringLiteral(":") + address + body + QStringLiteral("\r\n");
}

inline QStringList framesTo(const QString &address, const QStringList &bodies)
{
    QStringList frames;
    for (const QString &body : bodies)
        frames.append(frameTo(address, body));
    return frames;
}

// Faults hitting the replies from the `after`-th on (0: the first), `count` of them.
inline sim::Faults silentReply(int after = 0, int count = -1)
{
    sim::Faults f;
    f.silent = true;
    f.after = after;
    f.count = count;
    return f;
}

inline sim::Faults shortReply(int missing, int after = 0)
{
    sim::Faults f;
    f.cutShort = missing;
    f.after = after;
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

// Seconds an action takes on the link's clock.
template <typename Action> double secondsOf(Action action)
{
    float start = 0, end = 0;
    velmora::Link::HighResSeconds(start);
    action();
    velmora::Link::HighResSeconds(end);
    return end - start;
}

Q_DECLARE_METATYPE(sim::Faults)
