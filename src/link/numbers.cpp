// The number rule and the picture formats: every number read from a text box or a reply and
// every fixed-width number written into a frame goes through here.
#include "numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace velmora {

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') ||
           c == QLatin1Char('\n');
}

// Decimal magnitude of an unsigned number text that the parser found out of range, so that an
// overflow can be told from an underflow; saturates instead of overflowing itself.
long long decimalMagnitude(const std::string &number)
{
    const std::size_t ePos = number.find('e');
    const std::string mantissa = number.substr(0, ePos);
    long long exponent = 0;
    if (ePos != std::string::npos) {
        std::size_t i = ePos + 1;
        bool negative = false;
        if (number[i] == '+' || number[i] == '-')
            negative = number[i++] == '-';
        for (; i < number.size(); ++i) {
            if (exponent < 1000000000LL)
                exponent = exponent * 10 + (number[i] - '0');
        }
        if (negative)
            exponent = -exponent;
    }
    const std::size_t point = mantissa.find('.');
    const std::string whole = mantissa.substr(0, point);
    const std::size_t firstWhole = whole.find_first_not_of('0');
    if (firstWhole != std::string::npos)
        return exponent + static_cast<long long>(whole.size() - firstWhole) - 1;
    const std::string fraction = point == std::string::npos ? "" : mantissa.substr(point + 1);
    const std::size_t firstFraction = fraction.find_first_not_of('0');
    return exponent - static_cast<long long>(firstFraction) - 1;
}

// A number as decimal digits without leading zeros and the count of digits before its point
// ("1234" and 2 is 12.34; "5" and -1 is 0.05). An empty digit text is zero.
struct DecimalText
{
    std::string digits;
    int pointPos = 0;
};

// Parses the scientific text of std::to_chars ("1.2345e+01").
DecimalText fromScientific(const char *begin, const char *end)
{
    DecimalText d;
    const char *p = begin;
    for (; p != end && *p != 'e'; ++p) {
        if (*p != '.')
            d.digits += *p;
    }
    int exponent = 0;
    if (p != end)
        std::from_chars(*(p + 1) == '+' ? p + 2 : p + 1, end, exponent);
    d.pointPos = exponent + 1;
    const std::size_t first = d.digits.find_first_not_of('0');
    if (first == std::string::npos)
        d.digits.clear();
    return d;
}

// Rounds to `decimals` places, halves away from zero (the sign is kept apart, so "the digit
// after the cut is 5 or more" is exactly that rule).
DecimalText roundDecimals(DecimalText d, int decimals)
{
    const int keep = d.pointPos + decimals;
    if (keep >= static_cast<int>(d.digits.size()))
        return d;
    if (keep < 0)
        return {};
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9')
            d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.pointPos;
        }
    }
    if (d.digits.find_first_not_of('0') == std::string::npos)
        d.digits.clear();
    return d;
}

struct Picture
{
    int minWhole = 0;      // "0" before the point
    int fixedDecimals = 0; // "0" after the point
    int decimals = 0;      // "0" and "#" after the point
};

Picture parsePicture(const QString &picture)
{
    Picture p;
    const int point = picture.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? picture : picture.left(point);
    const QString fraction = point < 0 ? QString() : picture.mid(point + 1);
    p.minWhole = static_cast<int>(whole.count(QLatin1Char('0')));
    for (QChar c : fraction) {
        if (c == QLatin1Char('0')) {
            ++p.decimals;
            p.fixedDecimals = p.decimals;
        } else if (c == QLatin1Char('#')) {
            ++p.decimals;
        }
    }
    return p;
}

// Writes an unsigned rounded decimal with the picture's digits; the caller adds the sign.
QString layOut(const DecimalText &d, const Picture &p)
{
    std::string whole;
    std::string fraction;
    const int n = static_cast<int>(d.digits.size());
    for (int i = 0; i < d.pointPos && !d.digits.empty(); ++i)
        whole += i < n ? d.digits[i] : '0';
    for (int i = 0; i < p.decimals; ++i) {
        const int at = d.pointPos + i;
        fraction += at >= 0 && at < n ? d.digits[at] : '0';
    }
    while (static_cast<int>(fraction.size()) > p.fixedDecimals && !fraction.empty() &&
           fraction.back() == '0')
        fraction.pop_back();
    if (static_cast<int>(whole.size()) < p.minWhole)
        whole.insert(0, p.minWhole - whole.size(), '0');
    std::string text = whole;
    if (p.decimals > 0 && (!fraction.empty() || p.fixedDecimals > 0))
        text += '.' + fraction;
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString nonFinite(double value)
{
    if (std::isnan(value))
        return QStringLiteral("nan");
    return value < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");
}

QString formatDecimal(bool negative, const DecimalText &digits, const QString &picture)
{
    const Picture p = parsePicture(picture);
    const DecimalText rounded = roundDecimals(digits, p.decimals);
    const QString text = layOut(rounded, p);
    return negative && !rounded.digits.empty() ? QLatin1Char('-') + text : text;
}

// Digits of a double as 15 significant digits: the precision a double's decimal text carries,
// so the binary error below it does not decide a half.
DecimalText doubleDigits(double magnitude)
{
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14);
    return fromScientific(buffer, result.ptr);
}

// Digits of a float as its shortest text, the decimal it was read from.
DecimalText floatDigits(float magnitude)
{
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    return fromScientific(buffer, result.ptr);
}

} // namespace

double leadingNumber(const QString &text)
{
    // Blanks are skipped inside the number too, not only before it ("- 5" is -5, "1 2" is 12),
    // the way the classic number reading takes a typed text.
    const qsizetype n = text.size();
    const auto skipBlanks = [&](qsizetype at) {
        while (at < n && isBlank(text[at]))
            ++at;
        return at;
    };
    qsizetype i = skipBlanks(0);
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        i = skipBlanks(i + 1);
    }

    std::string number;
    bool anyDigit = false;
    for (; i < n && isDigit(text[i]); i = skipBlanks(i + 1)) {
        number += text[i].toLatin1();
        anyDigit = true;
    }
    if (i < n && text[i] == QLatin1Char('.')) {
        number += '.';
        for (i = skipBlanks(i + 1); i < n && isDigit(text[i]); i = skipBlanks(i + 1)) {
            number += text[i].toLatin1();
            anyDigit = true;
        }
    }
    if (!anyDigit)
        return 0.0;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        qsizetype j = skipBlanks(i + 1);
        std::string exponent = "e";
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-'))) {
            exponent += text[j].toLatin1();
            j = skipBlanks(j + 1);
        }
        if (j < n && isDigit(text[j])) {
            for (; j < n && isDigit(text[j]); j = skipBlanks(j + 1))
                exponent += text[j].toLatin1();
            number += exponent;
        }
    }

    // from_chars is locale-independent, unlike strtod under the locale Qt sets at start-up.
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value,
                                        std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range)
        value = decimalMagnitude(number) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -value : value;
}

std::optional<double> wholeNumber(const QString &text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    const auto digitsFrom = [&](qsizetype at) {
        while (at < n && isDigit(text[at]))
            ++at;
        return at;
    };
    while (i < n && isBlank(text[i]))
        ++i;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    const qsizetype wholeEnd = digitsFrom(i);
    bool anyDigit = wholeEnd > i;
    i = wholeEnd;
    if (i < n && text[i] == QLatin1Char('.')) {
        const qsizetype fractionEnd = digitsFrom(i + 1);
        anyDigit = anyDigit || fractionEnd > i + 1;
        i = fractionEnd;
    }
    if (!anyDigit)
        return std::nullopt;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-')))
            ++j;
        const qsizetype exponentEnd = digitsFrom(j);
        if (exponentEnd == j)
            return std::nullopt;
        i = exponentEnd;
    }
    while (i < n && isBlank(text[i]))
        ++i;
    if (i != n)
        return std::nullopt;
    // What is left is exactly a number the number rule reads whole: one reading of its value.
    return leadingNumber(text);
}

double roundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    const double floor = std::floor(value);
    const double diff = value - floor;
    if (diff < 0.5)
        return floor;
    if (diff > 0.5)
        return floor + 1.0;
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

QString formatPicture(double value, const QString &picture)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    return formatDecimal(std::signbit(value), doubleDigits(std::fabs(value)), picture);
}

QString formatPictureSingle(float value, const QString &picture)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    return formatDecimal(std::signbit(value), floatDigits(std::fabs(value)), picture);
}

QString signedValueField(const QString &text)
{
    const double number = leadingNumber(text);
    // Held as a float like the readout holds it; out of float range is infinite, not undefined.
    const float value = std::fabs(number) > std::numeric_limits<float>::max()
                            ? static_cast<float>(number > 0 ? INFINITY : -INFINITY)
                            : static_cast<float>(number);
    if (!std::isfinite(value))
        return (value < 0 ? QStringLiteral("-") : QStringLiteral("+")) + QStringLiteral("inf");

    static const char *const pictures[] = {"0.00000", "00.0000", "000.000"};
    const float magnitude = std::fabs(value);
    int range = magnitude < 10.0f ? 0 : magnitude < 100.0f ? 1 : 2;
    QString digits;
    for (;;) {
        digits = formatPictureSingle(magnitude, QLatin1String(pictures[range]));
        // A value that rounds up to the next power of ten takes the next range's layout.
        if (range == 2 || digits.size() == 7)
            break;
        ++range;
    }
    // The sign is that of the value held, like its range: a negative value that rounds to zero
    // still lies in the "-10 < v < 0" range ("-0.00000"), while minus zero is not below zero.
    return (value < 0 ? QLatin1Char('-') : QLatin1Char('+')) + digits;
}

QString FormatSigned(double value)
{
    const QString text = formatPicture(value, QStringLiteral("000.000"));
    return text.startsWith(QLatin1Char('-')) ? text : QLatin1Char('+') + text;
}

} // namespace velmora
