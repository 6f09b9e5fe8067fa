// The number rule on any text: never NaN, unchanged by what follows the number or by blanks in
// front, a sign in front negates it, and a text that cannot start a number reads 0; the
// half-even rounding of what it reads is a whole number within a half of it. The strict reader
// of typed boxes takes a text only when it holds nothing but one number and blanks around it,
// and then reads the same value.
#include "fuzzcheck.h"
#include "link/numbers.h"

#include <cmath>
#include <optional>

using velmora::leadingNumber;

namespace {

bool same(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

bool canStartNumber(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') ||
           c == QLatin1Char('+') || c == QLatin1Char('-');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = fuzzText(data, size);
    const double value = leadingNumber(text);
    FUZZ_CHECK(!std::isnan(value), text);
    // "x" can continue no number, so it changes nothing after the text.
    FUZZ_CHECK(same(leadingNumber(text + QLatin1Char('x')), value), text);
    FUZZ_CHECK(same(leadingNumber(QStringLiteral(" \t") + text), value), text);

    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || !canStartNumber(trimmed.at(0)))
        FUZZ_CHECK(value == 0.0, text);
    if (!trimmed.isEmpty() && trimmed.at(0).isDigit() && trimmed.at(0).unicode() < 0x80)
        FUZZ_CHECK(same(leadingNumber(QLatin1Char('-') + text), -value), text);

    if (const std::optional<double> strict = velmora::wholeNumber(text)) {
        FUZZ_CHECK(same(*strict, value), text);
        FUZZ_CHECK(velmora::wholeNumber(QStringLiteral(" \t") + text + QStringLiteral("\r\n")),
                   text);
        FUZZ_CHECK(!velmora::wholeNumber(text + QLatin1Char('x')), text);
        FUZZ_CHECK(!velmora::wholeNumber(text + QStringLiteral(",5")), text);
        for (QChar c : trimmed)
            FUZZ_CHECK(c.isDigit() || QStringLiteral("+-.eE").contains(c), text);
    }

    const double whole = velmora::roundHalfEven(value);
    if (std::isfinite(value)) {
        FUZZ_CHECK(whole == std::floor(whole), text);
        FUZZ_CHECK(std::fabs(whole - value) <= 0.5, text);
        if (std::fabs(whole - value) == 0.5)
            FUZZ_CHECK(std::fmod(whole, 2.0) == 0.0, text);
    } else {
        FUZZ_CHECK(whole == value, text);
    }
    return 0;
}
