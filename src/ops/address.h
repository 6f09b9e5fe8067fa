#pragma once

// The address rule: a readout address as an address box holds it, a decimal number as a whole
// (blanks around it allowed), rounded halves to even, valid from 1 to 249.
#include "link/numbers.h"
#include "link/translated.h"

#include <QString>

#include <optional>

namespace velmora {

constexpr int kLowestAddress = 1;
constexpr int kHighestAddress = 249;
inline const QString kAddressErrorText =
    QStringLiteral(QT_TRANSLATE_NOOP("Address", "Address Error"));
// In the language chosen.
inline QString addressErrorText()
{
    return translated("Address", kAddressErrorText);
}

// True when the text is a number as a whole that rounds (halves to even) into 1..249: "0.6" is
// address 1 and "249.3" is 249, while "0.5", "249.5", "5x", "1,5" and an empty box are refused.
inline bool isValidAddress(const QString &text)
{
    const std::optional<double> value = wholeNumber(text);
    if (!value)
        return false;
    const double address = roundHalfEven(*value);
    return address >= kLowestAddress && address <= kHighestAddress;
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
