// The automatic-reading replies on any text: the first byte picks the counter reply or the mode
// reply. The counters are whole numbers within what four digits write (-999 to 9999), equal to
// their field's number where it lies there, and reading them is defined behaviour whatever the
// fields hold ("1e20" overflowed the int before);
// the mode's description is printable ASCII and names the interval or the fixed hours.
#include "autoread/autoreading.h"
#include "autoread/recorddownload.h"
#include "fuzzcheck.h"
#include "link/printable.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QString reply = fuzzText(data + 1, size - 1);
    if (data[0] & 1) {
        const RecordCounters counters = countersFromReply(reply);
        for (int counter : {counters.ringSize, counters.first, counters.end})
            FUZZ_CHECK(counter >= -999 && counter <= 9999,
                       reply + QStringLiteral(" -> %1").arg(counter));
        return 0;
    }
    const QString text = autoReadingDescription(reply);
    FUZZ_CHECK(printableReplyText(text) == text, reply);
    FUZZ_CHECK(text.startsWith(QLatin1String("Current Interval is ")) ||
                   text.startsWith(QLatin1String("Current AutoReading Mode is fixed time")),
               text);
    return 0;
}
