// The address rule on any box text: valid exactly when the text is a number as a whole that
// rounds (halves to even) into 1..249; the address number is always 0..255: the number the text
// starts with rounded halves to even where it lies in 0..255, 0 below, 255 above; 1..249 for
// every valid text, and its frame address is the two hex digits of that number.
#include "fuzzcheck.h"
#include "link/hextext.h"
#include "link/numbers.h"
#include "ops/address.h"

#include <cmath>
#include <optional>

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = fuzzText(data, size);
    const double value = leadingNumber(text);
    const bool valid = isValidAddress(text);
    const int number = addressNumber(text);
    const QString what = text + QStringLiteral(" -> %1").arg(number);

    const std::optional<double> whole = wholeNumber(text);
    FUZZ_CHECK(valid == (whole && roundHalfEven(*whole) >= 1 && roundHalfEven(*whole) <= 249),
               what);
    FUZZ_CHECK(number >= 0 && number <= 255, what);
    if (value >= 0 && value < 255.5) {
        FUZZ_CHECK(std::fabs(number - value) <= 0.5, what);
        FUZZ_CHECK(number == int(roundHalfEven(value)), what);
    }
    if (value < 0)
        FUZZ_CHECK(number == 0, what);
    if (value >= 255.5)
        FUZZ_CHECK(number == 255, what);
    if (valid) {
        FUZZ_CHECK(number >= 1 && number <= 249, what);
        FUZZ_CHECK(HexByte(QString::number(number)) == HexByte(text), what);
    }
    return 0;
}
