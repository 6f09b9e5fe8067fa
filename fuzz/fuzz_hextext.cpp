// The hex conversions on any text: DecToHex gives one or two upper-case hex digits (two from 16
// on), HexByte always two and agrees with DecToHex, the address byte of a whole number reads
// back through HexToDec, and HexToDec of any text is a decimal text equal to the sum of its hex
// digits (exact while it fits 13 digits), or "inf" past the double range.
#include "fuzzcheck.h"
#include "link/hextext.h"
#include "link/numbers.h"

#include <cmath>

using namespace velmora;

namespace {

bool upperHex(const QString &text)
{
    for (QChar c : text) {
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
              (c >= QLatin1Char('A') && c <= QLatin1Char('F'))))
            return false;
    }
    return true;
}

int digitValue(QChar c)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return c.unicode() - '0';
    if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
        return c.unicode() - 'A' + 10;
    if (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        return c.unicode() - 'a' + 10;
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = fuzzText(data, size);

    const QString hex = DecToHex(text);
    FUZZ_CHECK((hex.size() == 1 || hex.size() == 2) && upperHex(hex), text);
    const double n = roundHalfEven(leadingNumber(text));
    if (std::isfinite(n) && n >= 0 && n < 16)
        FUZZ_CHECK(hex.size() == 1, text);
    if (n >= 16)
        FUZZ_CHECK(hex.size() == 2, text);
    const QString byte = HexByte(text);
    FUZZ_CHECK(byte.size() == 2 && byte.endsWith(hex), text);
    if (std::isfinite(n) && n >= 0 && n <= 255)
        FUZZ_CHECK(HexToDec(byte) == QString::number(int(n)), text);

    const QString dec = HexToDec(text);
    FUZZ_CHECK(!dec.isEmpty(), text);
    if (dec == QLatin1String("inf")) {
        // Only past the double range: 256 digits or more, as 16^256 is 2^1024 (256 "f" overflow).
        FUZZ_CHECK(text.size() >= 256, text);
        return 0;
    }
    for (QChar c : dec)
        FUZZ_CHECK(c >= QLatin1Char('0') && c <= QLatin1Char('9'), text);
    FUZZ_CHECK(dec.size() == 1 || dec.at(0) != QLatin1Char('0'), text);
    if (text.size() <= 13) {
        qint64 sum = 0;
        for (QChar c : text)
            sum = sum * 16 + digitValue(c);
        FUZZ_CHECK(dec == QString::number(sum), text);
    }
    const QString padded = HexToDecPadded(text);
    FUZZ_CHECK(padded.size() >= 2 && padded.endsWith(dec), text);
    return 0;
}
