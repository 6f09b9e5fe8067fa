#pragma once

// Ten-second type 3 readings of readout 5 for the trend window's pictures and benchmark: a wire
// settling after a repair, with a slow daily swing and now and then a failed reading.
#include "ops/livereading.h"
#include "sim/wirefields.h"

#include <QDateTime>

#include <cmath>

inline velmora::LiveReading settlingWireReading(const QDateTime &start, int i)
{
    constexpr double kPi = 3.14159265358979323846;
    const auto field = [](double value) { return QString::fromLatin1(sim::readingField(value)); };
    velmora::LiveReading r;
    r.time = start.addSecs(10LL * i);
    r.address = 5;
    r.instrumentType = 3;
    r.hasZ = true;
    const double day = std::sin(i * 2 * kPi / 8640.0);
    const double settle = 0.8 * std::exp(-i / 400.0);
    r.status = (i % 997 == 500) ? velmora::LiveReading::Status::CommError
                                : velmora::LiveReading::Status::Ok;
    if (r.ok()) {
        r.x = field(24.26 + settle + 0.05 * day + 0.004 * std::sin(i * 0.7));
        r.y = field(23.73 - settle * 0.5 + 0.03 * day + 0.004 * std::cos(i * 0.9));
        r.z1 = field(15.75 + 0.02 * day);
        r.z2 = field(18.73 - 0.02 * day);
    }
    r.line = QStringLiteral("-");
    return r;
}
