#pragma once

// The address rule: a readout address as an address box holds it, decimal text read by the
// number rule, valid from 1 to 249.
#include "link/numbers.h"

#include <QString>

#include <cmath>

namespace velmora {

constexpr int kLowestAddress = 1;
constexpr int kHighestAddress = 249;
inline const QString kAddressErrorText = QStringLiteral("Address Error");

// True when the number the text starts with lies in 1..249. The unrounded value is tested, so
// "0.6" and "249.5" are refused while "1.4" is taken (and rounds to 1).
inline bool isValidAddress(const QString &text)
{
    const double value = leadingNumber(text);
    return value >= kLowestAddress && value <= kHighestAddress;
}

// The whole number of the text, halves to the even neighbour, held inside 0..255 so that a
// huge or negative text never overflows an int.
inline int addressNumber(const QString &text)
{
    const double value = roundHalfEven(leadingNumber(text));
    if (!(value >= 0))
        return 0;
    return value > 255 ? 255 : static_cast<int>(value);
}

} // namespace velmora
