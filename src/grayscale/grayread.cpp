// The grayscale readers and the reception of their pixel line.
#include "grayscale/grayread.h"

#include "grayscale/grayline.h"
#include "link/link.h"
#include "link/prompter.h"
#include "ops/exchange.h"
#include "ops/portcheck.h"

#include <QElapsedTimer>

#include <algorithm>

namespace velmora {

namespace {

constexpr double kByteTimeoutSeconds = 2.0;
constexpr qint64 kProgressEveryMs = 100;
// Characters a wait collects once the line's length is known: 67 ms of the line at 9600 baud.
constexpr int kBatch = 64;
// One character on the wire at 9600 baud, ten bits with start and stop bit.
constexpr double kCharacterSeconds = 10.0 / 9600;

enum class Reception { Line, TimedOut, Refused };

// Collects one line as ReceiveLine does (each byte allowed 2 s, up to and including the first
// line feed) but stops as soon as the line can no longer pass: past its required length,
// past the longest line any reader takes, or once its count is unreadable or too large. So a
// babbling line or a count of FFFF does not hold the window for minutes.
Reception receiveGrayLine(Link &link, const commands::GrayReader &reader,
                          const GrayProgressReport &progress)
{
    QString &line = link.RxBuffer;
    line.clear();
    line.reserve(kLongestGrayLine);
    int expected = 0;
    int limit = kLongestGrayLine;
    QElapsedTimer sinceFirst;
    QElapsedTimer sinceReport;
    sinceReport.start();
    const auto report = [&] {
        if (!progress)
            return;
        GrayProgress p{int(line.size()), expected, 0};
        if (expected > 0) {
            const double rate = line.size() > 1 && sinceFirst.isValid()
                                    ? sinceFirst.nsecsElapsed() / 1e9 / (line.size() - 1)
                                    : kCharacterSeconds;
            p.secondsLeft = (expected - line.size()) * rate;
        }
        progress(p);
    };
    while (true) {
        // Before the count is known the line is taken a character at a time; after it, up to
        // its required end, so the line feed is the last character taken. Waiting for a batch
        // rather than each character keeps the processor idle while the line streams in; the
        // line has timed out only when a whole wait brought no character at all. (A line that
        // ends short of its length costs one such wait before its line feed is seen.)
        const int want = expected > 0 ? std::clamp(expected - int(line.size()), 1, kBatch) : 1;
        if (link.InBufferCount() == 0) {
            link.WaitForInput(kByteTimeoutSeconds, want);
            if (link.InBufferCount() == 0) {
                report();
                return Reception::TimedOut;
            }
        }
        if (!sinceFirst.isValid())
            sinceFirst.start();
        const QString chunk = link.Input(std::min(want, link.InBufferCount()));
        const qsizetype feed = chunk.indexOf(QLatin1Char('\n'));
        // Characters after a line feed belong to no reply; the next query discards them anyway.
        line += feed < 0 ? chunk : chunk.left(feed + 1);
        if (expected == 0 && line.size() >= reader.countAt + 3) {
            const int count = grayLineCount(line, reader);
            if (count < 0 || count > commands::kGrayCapacity)
                return Reception::Refused;
            expected = reader.requiredLength(count);
            limit = expected;
        }
        if (feed >= 0) {
            report();
            return Reception::Line;
        }
        if (line.size() >= limit)
            return Reception::Refused;
        if (sinceReport.elapsed() >= kProgressEveryMs) {
            sinceReport.restart();
            report();
        }
    }
}

bool isBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

} // namespace

GrayReadResult readGrayScale(Link &link, const QString &direction, const QString &addressText,
                             Prompter &prompter, GrayData &data, const GrayProgressReport &progress)
{
    GrayReadResult result;
    const commands::GrayReader *reader = commands::grayReader(direction);
    if (!reader)
        return result;
    if (!requireOpenPort(link, prompter)) {
        result.end = GrayReadEnd::PortClosed;
        // The Y window stays and is drawn empty; the others close.
        result.closeWindow = direction != QLatin1String("Y");
        return result;
    }
    if (isBlank(addressText)) {
        prompter.message(kSensorNoText);
        result.end = GrayReadEnd::NoAddress;
        result.closeWindow = true;
        return result;
    }
    if (!requireAddress(addressText, prompter)) {
        result.end = GrayReadEnd::NoAddress;
        result.closeWindow = true;
        return result;
    }

    link.discardInput();
    link.sendFrame(addressText, reader->body);
    const Reception reception = receiveGrayLine(link, *reader, progress);
    result.line = link.RxBuffer;
    if (reception == Reception::TimedOut) {
        prompter.message(kCommErrorText);
        result.end = GrayReadEnd::CommError;
        return result;
    }
    const GrayLine parsed =
        reception == Reception::Line ? parseGrayLine(result.line, *reader) : GrayLine{};
    if (!parsed.ok()) {
        prompter.message(reader->checkFailedText);
        result.end = GrayReadEnd::CheckFailed;
        result.saveEnabled = false;
        return result;
    }
    data.store(parsed.pixels);
    result.end = GrayReadEnd::Stored;
    return result;
}

} // namespace velmora
