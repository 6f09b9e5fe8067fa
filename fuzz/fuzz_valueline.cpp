// The value reading on any X/Y and Z replies: the first byte says whether the instrument has Z
// and where the input splits into the two replies. The line is " CommError" exactly when the
// X/Y reply is not 29 characters; otherwise it carries the fields at their places (X at 6..13,
// Y at 19..26) as the reply's characters 8..15 and 16..23 with what is not printable ASCII as
// "?", is 28 characters without Z, and with Z 39 in the field edition (Z at 32..39) or 56 in
// the others, a failed Z reply showing "CommError" where the Z value stands. The line is
// printable ASCII throughout, and the reading fails exactly when a reply failed.
#include "fuzzcheck.h"
#include "link/link.h"
#include "link/printable.h"
#include "link/readvalues.h"

#include <algorithm>

using namespace velmora;

namespace {

bool printableAscii(const QString &text)
{
    return std::all_of(text.begin(), text.end(), isPrintableAscii);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const bool hasZ = data[0] & 0x80;
    // Splits near 29 characters most of the time, so both replies are often well formed.
    const size_t split = std::min<size_t>(size - 1, 22 + (data[0] & 0x0F));
    const QString xy = fuzzText(data + 1, split);
    const QString z = fuzzText(data + 1 + split, size - 1 - split);
    const ValueReading reading = valueReading(xy, hasZ, z);
    const QString &line = reading.line;
    const QString what = xy + QStringLiteral(" | ") + z + QStringLiteral(" -> ") + line;

    FUZZ_CHECK(printableAscii(line), what);
    if (xy.size() != kValueReplyLength) {
        FUZZ_CHECK(line == kValueCommErrorLine && !reading.ok, what);
        return 0;
    }
    FUZZ_CHECK(line.mid(0, 5) == QLatin1String("  X: ") &&
                   line.mid(13, 5) == QLatin1String("  Y: "),
               what);
    FUZZ_CHECK(line.mid(5, 8) == printableReplyText(xy.mid(7, 8)), what);
    FUZZ_CHECK(line.mid(18, 8) == printableReplyText(xy.mid(15, 8)), what);
    FUZZ_CHECK(reading.x == xy.mid(7, 8) && reading.y == xy.mid(15, 8), what);
    if (!hasZ) {
        FUZZ_CHECK(line.size() == 28 && reading.ok, what);
        return 0;
    }
    const bool zOk = z.size() == kValueReplyLength;
    FUZZ_CHECK(reading.ok == zOk && reading.zFailed == !zOk, what);
    if (isUserEdition()) {
        if (zOk)
            FUZZ_CHECK(line.size() == 39 && line.mid(28, 3) == QLatin1String("Z: ") &&
                           line.mid(31, 8) == printableReplyText(z.mid(7, 8)),
                       what);
        else
            FUZZ_CHECK(line == line.left(28) + QStringLiteral("Z: CommError"), what);
    } else {
        if (zOk)
            FUZZ_CHECK(line.size() == 56 && line.mid(28, 4) == QLatin1String("Z1: ") &&
                           line.mid(32, 8) == printableReplyText(z.mid(7, 8)) &&
                           line.mid(40, 6) == QLatin1String("  Z2: ") &&
                           line.mid(46, 8) == printableReplyText(z.mid(15, 8)),
                       what);
        else
            FUZZ_CHECK(line == line.left(28) + QStringLiteral("Z1: CommError  Z2: CommError  "),
                       what);
    }
    return 0;
}
