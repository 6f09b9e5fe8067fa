// Digit pictures on any value: the first byte picks one of the tool's pictures (or, with its
// high bit set, the rest of the input is the picture), the next eight bytes are the double.
// The text has the picture's decimals and at least its integer digits, reads back within half a
// unit of its last decimal (for values the picture's decimals can hold), and carries "-" only
// for a negative value with a digit shown that is not zero. An arbitrary picture gives only
// digits, a point and a sign.
#include "fuzzcheck.h"
#include "link/numbers.h"

#include <QRegularExpression>

#include <cmath>
#include <cstring>

using namespace velmora;

namespace {

const char *const kPictures[] = {"00",      "0.0",    "0.00000", "000.000",
                                 "#0.0000", "#0.000", "0.000",   "0.00"};

struct Shape
{
    int minWhole = 0;
    int fixedDecimals = 0;
    int decimals = 0;
};

Shape shapeOf(const QString &picture)
{
    Shape s;
    const qsizetype point = picture.indexOf(QLatin1Char('.'));
    s.minWhole = int((point < 0 ? picture : picture.left(point)).count(QLatin1Char('0')));
    if (point >= 0) {
        const QString fraction = picture.mid(point + 1);
        for (qsizetype i = 0; i < fraction.size(); ++i) {
            if (fraction.at(i) == QLatin1Char('0') || fraction.at(i) == QLatin1Char('#'))
                ++s.decimals;
            if (fraction.at(i) == QLatin1Char('0'))
                s.fixedDecimals = s.decimals;
        }
    }
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 9)
        return 0;
    double value;
    std::memcpy(&value, data + 1, sizeof value);
    const bool ownPicture = data[0] & 0x80;
    const QString picture =
        ownPicture ? fuzzText(data + 9, size - 9).left(40) : QLatin1String(kPictures[data[0] % 8]);
    const QString text = formatPicture(value, picture);
    const QString what = picture + QStringLiteral(" %1 -> ").arg(value, 0, 'g', 17) + text;

    if (!std::isfinite(value)) {
        FUZZ_CHECK(text == QLatin1String(std::isnan(value) ? "nan"
                                         : value < 0       ? "-inf"
                                                           : "inf"),
                   what);
        return 0;
    }
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const QString digits = text.startsWith(QLatin1Char('-')) ? text.mid(1) : text;
    for (QChar c : digits)
        FUZZ_CHECK(c.isDigit() || c == QLatin1Char('.'), what);
    FUZZ_CHECK(text.count(QLatin1Char('.')) <= 1, what);
    // "-" stands only before a negative value with a digit shown that is not zero.
    if (text.startsWith(QLatin1Char('-')))
        FUZZ_CHECK(value < 0 && digits.contains(QRegularExpression(QStringLiteral("[1-9]"))), what);
    if (ownPicture)
        return 0;

    const Shape shape = shapeOf(picture);
    const int decimals = point < 0 ? 0 : int(text.size() - point - 1);
    FUZZ_CHECK(decimals >= shape.fixedDecimals && decimals <= shape.decimals, what);
    const int whole =
        int((point < 0 ? digits : digits.left(digits.indexOf(QLatin1Char('.')))).size());
    FUZZ_CHECK(whole >= shape.minWhole, what);
    // Beyond 15 significant digits the text follows the value's decimal text, not its bits.
    if (std::fabs(value) < 1e12) {
        const double shown = leadingNumber(text);
        const double unit = std::pow(10.0, -shape.decimals);
        FUZZ_CHECK(std::fabs(shown - value) <= unit * 0.5 + std::fabs(value) * 1e-14, what);
    }
    return 0;
}
