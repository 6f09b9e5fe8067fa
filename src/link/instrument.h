#pragma once

// What an instrument type has: the three-direction instrument (type 3) has Z with its two
// sensors, the X-only instrument (type 4) has no Y; types 1 and 2 have X and Y. The X/Y swap
// needs both. Only type 2 has a Y-direction stitching location.
#include <QString>

namespace velmora {

struct Instrument
{
    int type = 1;

    bool hasY() const { return type != 4; }
    bool hasZ() const { return type == 3; }
    bool hasSwap() const { return hasY(); }
    bool hasStitching() const { return type == 2; }
};

// The invert window's title, which its menu entry shows too: the swap is named only where the
// instrument has it. In its original words; shown translated under "Instrument".
inline QString invertWindowTitle(const Instrument &instrument)
{
    return instrument.hasSwap() ? QStringLiteral(QT_TRANSLATE_NOOP("Instrument", "Invert and Swap"))
                                : QStringLiteral(QT_TRANSLATE_NOOP("Instrument", "Invert"));
}

} // namespace velmora
