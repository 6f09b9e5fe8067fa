#pragma once

// Helpers of the settings tests: frames as the bus receives them, fault switches by name
// (replyfaults.h), and durations measured on the link's clock.
#include "link/link.h"

#include "replyfaults.h"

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

// Seconds an action takes on the link's clock.
template <typename Action> double secondsOf(Action action)
{
    float start = 0, end = 0;
    velmora::Link::HighResSeconds(start);
    action();
    velmora::Link::HighResSeconds(end);
    return end - start;
}
