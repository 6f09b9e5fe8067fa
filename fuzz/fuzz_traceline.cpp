// The trace decoder on any bytes: the input is a run of the link's reports to the traffic
// observer, each a byte that names the report (and a flag), a byte of length, and that many
// characters: the port opened, closed or lost, a frame sent, characters received or discarded,
// a wait ended, a verdict, a flood of characters without a line feed (once a run), a flush. Every
// line the decoder hands over, as the window shows it, as the trace file writes it and as CSV, is
// printable ASCII; a screen line is bounded whatever the reply's length, a file line by the
// reply's characters (at most four for each, at most kTrafficTextBound of them on one line);
// the characters counted are at least those kept.
#include "fuzzcheck.h"
#include "link/printable.h"
#include "ops/trafficline.h"
#include "ops/trafficlog.h"

#include <algorithm>
#include <utility>

using namespace velmora;

namespace {

// Room for the time, direction, address, command and length columns and their gaps.
constexpr qsizetype kColumnsRoom = 160;
// A flood: characters without a line feed, past the bound of one line.
constexpr qsizetype kFloodCharacters = kTrafficTextBound + 4000;

bool printableAscii(const QString &text)
{
    return std::all_of(text.begin(), text.end(), isPrintableAscii);
}

// The longest text a line may show: a reply's characters four each at most, and the texts of
// the port and note lines as they are.
qsizetype shownBound(const TrafficLine &line, bool whole)
{
    if (line.kind == TrafficKind::Port || line.kind == TrafficKind::Note)
        return line.text.size();
    const qsizetype kept =
        whole ? line.text.size() : std::min<qsizetype>(line.text.size(), kTrafficShownText);
    return 4 * kept + 40;
}

void check(const TrafficLine &line)
{
    const QString screen = traffic::formatLine(line, false);
    const QString file = traffic::formatLine(line, true);
    const QString csv = traffic::csvLine(line);
    const QString what = file.left(400);
    FUZZ_CHECK(printableAscii(screen) && printableAscii(file) && printableAscii(csv), what);
    for (int column = 0; column < traffic::ColumnCount; ++column)
        FUZZ_CHECK(printableAscii(traffic::cell(line, traffic::Column(column))), what);
    const qsizetype extra = kColumnsRoom + line.command.size() + line.verdict.size();
    FUZZ_CHECK(screen.size() <= extra + shownBound(line, false), what);
    FUZZ_CHECK(file.size() <= extra + shownBound(line, true), what);
    FUZZ_CHECK(line.text.size() <= kTrafficTextBound, what);
    if (line.kind != TrafficKind::Port && line.kind != TrafficKind::Note)
        FUZZ_CHECK(line.length >= line.text.size(), what);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    qint64 clockMs = 1710500000000;
    TrafficLog log([](const TrafficLine &line) { check(line); }, [&clockMs] { return ++clockMs; });
    size_t at = 0;
    bool flooded = false;
    while (at + 2 <= size) {
        const uint8_t report = data[at];
        const size_t length = std::min<size_t>(data[at + 1], size - at - 2);
        const QString text = fuzzText(data + at + 2, length);
        at += 2 + length;
        const bool flag = report & 0x08;
        switch (report & 0x07) {
        case 0:
            log.portOpened(text, kLineSettingsText);
            break;
        case 1:
            log.portClosed(text, flag);
            break;
        case 2:
            log.frameSent(text, flag ? clockMs : 0, clockMs);
            break;
        case 3:
            log.received(text);
            break;
        case 4:
            log.discarded(text);
            break;
        case 5:
            log.waitEnded(WaitEnd((report >> 4) % 5), qint64(length) * 37);
            break;
        case 6:
            log.verdict(text, flag);
            break;
        default:
            // One flood a run: it is what costs the time.
            if (flag && !text.isEmpty() && !std::exchange(flooded, true))
                log.received(text.repeated(kFloodCharacters / text.size() + 1));
            else
                log.flush();
            break;
        }
    }
    log.flush();
    return 0;
}
