// The signed value field on any text: 8 characters (a sign, digits and one point, 5, 4 or 3
// decimals by size) within half a unit of its last decimal of the value held in single
// precision (as its shortest decimal text), or, for a size of 1000 and more, refused by not being 8
// characters long. FormatSigned of the same value: 8 characters below 1000 in size.
#include "fuzzcheck.h"
#include "link/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = fuzzText(data, size);
    const QString field = signedValueField(text);
    const double number = leadingNumber(text);
    const float held = std::fabs(number) > std::numeric_limits<float>::max()
                           ? (number > 0 ? INFINITY : -INFINITY)
                           : static_cast<float>(number);

    const bool fits = std::isfinite(held) && std::fabs(held) < 999.9995f;
    if (!std::isfinite(held) || std::fabs(held) >= 1000.0f)
        FUZZ_CHECK(field.size() != 8, text + QStringLiteral(" -> ") + field);
    if (field.size() == 8) {
        FUZZ_CHECK(field.at(0) == QLatin1Char('+') || field.at(0) == QLatin1Char('-'), field);
        FUZZ_CHECK(field.count(QLatin1Char('.')) == 1, field);
        const int decimals = int(field.size() - 1 - field.indexOf(QLatin1Char('.')));
        FUZZ_CHECK(decimals >= 3 && decimals <= 5, field);
        for (qsizetype i = 1; i < field.size(); ++i)
            FUZZ_CHECK(field.at(i).isDigit() || field.at(i) == QLatin1Char('.'), field);
        // The field rounds the float's shortest decimal text, the text it was typed as.
        char typed[32];
        const auto end = std::to_chars(typed, typed + sizeof typed, held).ptr;
        const double heldText = leadingNumber(QString::fromLatin1(typed, end - typed));
        const double shown = leadingNumber(field);
        const double unit = std::pow(10.0, -decimals);
        FUZZ_CHECK(std::fabs(shown - heldText) <= unit * 0.5 * (1 + 1e-9),
                   text + QStringLiteral(" -> ") + field);
        FUZZ_CHECK((field.at(0) == QLatin1Char('-')) == (held < 0),
                   text + QStringLiteral(" -> ") + field);
    } else {
        FUZZ_CHECK(!fits, text + QStringLiteral(" -> ") + field);
    }

    if (std::isfinite(number) && std::fabs(number) < 1000) {
        // Rounded on the value's 15-digit text: 999.9994999999999 is 999.999500000000 there.
        const QString formatted = FormatSigned(number);
        if (std::fabs(number) < 999.9994)
            FUZZ_CHECK(formatted.size() == 8, text + QStringLiteral(" -> ") + formatted);
        FUZZ_CHECK(std::fabs(leadingNumber(formatted) - number) <= 0.0005 * (1 + 1e-6),
                   text + QStringLiteral(" -> ") + formatted);
    }
    return 0;
}
