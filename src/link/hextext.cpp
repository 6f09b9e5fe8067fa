// Decimal and hexadecimal texts of command lines and replies.
#include "hextext.h"

#include "numbers.h"

#include <cmath>

namespace velmora {

QString DecToHex(const QString &decimalText)
{
    const double n = roundHalfEven(leadingNumber(decimalText));
    // Beyond a byte only the low byte counts; negatives take their two's complement low byte
    // and a value with no defined byte (infinite) gives 0.
    double low = std::isfinite(n) ? std::fmod(n, 256.0) : 0.0;
    if (low < 0)
        low += 256.0;
    const int byte = static_cast<int>(low);
    const bool twoDigits = n >= 16.0 || n < 0.0;
    return QString::number(byte, 16).toUpper().rightJustified(twoDigits ? 2 : 1, QLatin1Char('0'));
}

QString HexByte(const QString &decimalText)
{
    return DecToHex(decimalText).rightJustified(2, QLatin1Char('0'));
}

QString HexToDec(const QString &hexText)
{
    // Texts longer than seven digits are summed the same way; above 2^53 the result is the
    // nearest double, written in full.
    double value = 0.0;
    for (QChar c : hexText)
        value = value * 16.0 + qMax(0, hexDigitValue(c));
    return QString::number(value, 'f', 0);
}

int hexDigitValue(QChar c, bool upperOnly)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return c.unicode() - '0';
    if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
        return c.unicode() - 'A' + 10;
    if (!upperOnly && c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        return c.unicode() - 'a' + 10;
    return -1;
}

QString HexToDecPadded(const QString &hexText)
{
    return HexToDec(hexText).rightJustified(2, QLatin1Char('0'));
}

} // namespace velmora
