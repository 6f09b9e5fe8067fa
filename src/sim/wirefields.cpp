#include "sim/wirefields.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace sim {

QByteArray hexByte(int value)
{
    return hexField(value & 0xFF, 2);
}

QByteArray hexField(int value, int width)
{
    return QByteArray::number(value, 16).toUpper().rightJustified(width, '0');
}

int parseHex(const QByteArray &text)
{
    if (text.isEmpty())
        return -1;
    int value = 0;
    for (char c : text) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

int parseDigits(const QByteArray &text)
{
    if (text.isEmpty())
        return -1;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

QByteArray decimalField(int value, int width)
{
    return QByteArray::number(value).rightJustified(width, '0');
}

namespace {

// Fixed-point digits with a point, never a comma: to_chars does not look at the locale, where
// printf takes the decimal comma that the application object's locale may name.
QByteArray fixedDigits(double value, int decimals)
{
    char text[400];
    const std::to_chars_result written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    if (written.ec != std::errc())
        return QByteArray();
    return QByteArray(text, static_cast<int>(written.ptr - text));
}

} // namespace

QByteArray readingField(double value)
{
    // A value that rounds to zero keeps the plus sign, so the field stays 8 characters.
    const double rounded = std::round(value * 1000.0) / 1000.0;
    return (rounded < 0 ? '-' : '+') + fixedDigits(std::fabs(rounded), 3).rightJustified(7, '0');
}

QByteArray offsetField(double value)
{
    const double size = std::fabs(value);
    QByteArray digits;
    // The decimals follow the size as written, not as held: 9.999996 rounds to 10 and is
    // written "10.0000", as a field "10.00000" would not fit its 8 characters.
    for (int decimals = 5; decimals >= 3; --decimals) {
        digits = fixedDigits(size, decimals);
        if (digits.size() == 7)
            break;
    }
    return (value < 0 ? '-' : '+') + digits;
}

bool parseSigned(const QByteArray &text, double *value)
{
    int i = 0;
    double sign = 1.0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        sign = text[i] == '-' ? -1.0 : 1.0;
        ++i;
    }
    double result = 0.0;
    double scale = 0.0;
    bool digits = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits = true;
            // A scale of 0 means no point has been seen. After it, the scale is the weight of the
            // next digit, so "12.5" adds 5 * 0.1 to 12.
            if (scale == 0.0) {
                result = result * 10.0 + (c - '0');
            } else {
                result += (c - '0') * scale;
                scale /= 10.0;
            }
        } else if (c == '.' && scale == 0.0) {
            scale = 0.1;
        } else {
            break;
        }
    }
    // A lone sign or point spells no number, and *value stays untouched.
    if (!digits)
        return false;
    *value = sign * result;
    return true;
}

} // namespace sim
