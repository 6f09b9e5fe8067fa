// The grayscale readers and the reception of their pixel line.
#include "grayscale/grayread.h"

#include "link/link.h"
#include "link/prompter.h"
#include "link/translated.h"
#include "ops/address.h"
#include "ops/exchange.h"
#include "ops/portcheck.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

constexpr qint64 kProgressEveryMs = 100;
// Beyond the line time of a cancelled line's rest, for the readout's own pauses.
constexpr double kRestMarginSeconds = 2.0;

enum class Reception { Line, TimedOut, Refused, Cancelled };

// Collects one line into `taken` as the link's line receive does (each byte allowed 2 s, up to and
// including the first line feed); once the count has arrived the line's required length is
// known, so the rest comes in stretches and the line is cut off as soon as it can no longer
// pass: past its required length, or once its count is unreadable or too large. So a
// babbling line or a count of FFFF does not hold the window for minutes.
Reception receiveGrayLine(Link &link, const commands::GrayReader &reader,
                          const GrayProgressReport &progress, const CancelRequest *cancel,
                          int &expected, QString &taken)
{
    expected = 0;
    bool refused = false;
    bool cancelled = false;
    QElapsedTimer sinceFirst;
    QElapsedTimer sinceReport;
    sinceReport.start();
    const auto report = [&](const QString &line) {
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
    const ReceivedLine received = link.ReceiveLine([&](const QString &line) {
        if (!sinceFirst.isValid())
            sinceFirst.start();
        if (cancel && cancel->requested()) {
            cancelled = true;
            return -1;
        }
        if (expected == 0 && line.size() >= reader.countEnd()) {
            const int count = commands::grayLineCount(line, reader);
            if (count < 0 || count > commands::kGrayCapacity) {
                refused = true;
                return -1;
            }
            expected = reader.requiredLength(count);
        }
        if (sinceReport.elapsed() >= kProgressEveryMs) {
            sinceReport.restart();
            report(line);
        }
        return qMin(expected, commands::longestGrayLine());
    });
    const LineEnd end = received.end;
    taken = received.text;
    // A Cancel while the line was silent ends as a cancel too, not as a fault of the line.
    if (cancelled || (end == LineEnd::TimedOut && cancel && cancel->requested()))
        return Reception::Cancelled;
    if (!refused)
        report(taken);
    link.addVerdict(
        [&] {
            const int length = int(taken.size());
            if (refused)
                return verdicts::refusedInput();
            if (expected > 0)
                return verdicts::lengthVerdict(length, expected);
            return end == LineEnd::Complete ? verdicts::replyComplete(length)
                                            : verdicts::lengthVerdict(length, 0);
        },
        refused || end != LineEnd::Complete || (expected > 0 && taken.size() != expected));
    switch (end) {
    case LineEnd::Complete:
        return Reception::Line;
    case LineEnd::TimedOut:
        return Reception::TimedOut;
    case LineEnd::Stopped:
        break;
    }
    return Reception::Refused;
}

// The readout sends the rest of its line all the same: the read waits for it here, dropping it,
// until the line has been quiet, at the latest once the rest of the line (of `length`
// characters, `received` of them in) should have come. Should that wait be cut short, the
// next text waits for the rest instead. Returns the seconds the rest may still take at the
// line's rate, 0 once the line went quiet.
double awaitRestOfLine(Link &link, int length, int received, const GrayProgressReport &progress,
                       const CancelRequest *leave)
{
    const double seconds = Link::receiveSeconds(qMax(0, length - received)) + kRestMarginSeconds;
    link.letLineGoQuietBeforeNextText(seconds);
    QElapsedTimer sinceReport;
    int arrived = qMin(length, received);
    const bool quiet = link.letLineGoQuiet(seconds, [&](int dropped) {
        arrived = qMin(length, received + dropped);
        if (leave && leave->requested())
            return false;
        if (progress && (!sinceReport.isValid() || sinceReport.elapsed() >= kProgressEveryMs)) {
            sinceReport.start();
            progress(GrayProgress{arrived, length, Link::receiveSeconds(length - arrived), true});
        }
        return true;
    });
    return quiet ? 0 : Link::receiveSeconds(length - arrived);
}

QString shown(const QString &text)
{
    return translated("GrayRead", text);
}

bool isBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

} // namespace

GrayReadResult readGrayScale(Link &link, const QString &direction, const QString &addressText,
                             Prompter &prompter, GrayData &data, const GrayProgressReport &progress,
                             const CancelRequest *cancel, const CancelRequest *leave)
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
        prompter.message(shown(kSensorNoText));
        result.end = GrayReadEnd::NoAddress;
        result.closeWindow = true;
        return result;
    }
    if (!requireAddress(addressText, prompter)) {
        result.end = GrayReadEnd::NoAddress;
        result.closeWindow = true;
        return result;
    }

    if (reader->discardFirst)
        link.discardInput();
    link.sendFrame(Frame(addressText, reader->body));
    int expected = 0;
    const Reception reception =
        receiveGrayLine(link, *reader, progress, cancel, expected, result.line);
    if (reception == Reception::Cancelled) {
        result.lineSecondsLeft =
            awaitRestOfLine(link, expected > 0 ? expected : commands::longestGrayLine(),
                            int(result.line.size()), progress, leave);
        result.end = GrayReadEnd::Cancelled;
        // The chart keeps what it showed: an earlier line stays and may be saved.
        result.saveEnabled = data.holdsLine();
        return result;
    }
    if (reception == Reception::TimedOut) {
        prompter.message(commErrorText());
        result.end = GrayReadEnd::CommError;
        return result;
    }
    const commands::GrayLine parsed = reception == Reception::Line
                                          ? commands::readGrayLine(result.line, *reader)
                                          : commands::GrayLine{};
    if (!parsed.ok()) {
        prompter.message(translated("GrayScaleCatalogue", reader->checkFailedText));
        result.end = GrayReadEnd::CheckFailed;
        result.saveEnabled = reader->savesAfterFailedCheck;
        return result;
    }
    data.store(parsed.pixels);
    result.end = GrayReadEnd::Stored;
    result.address = addressNumber(addressText);
    result.readAt = QDateTime::currentDateTime();
    return result;
}

long graySecondsLeft(const GrayProgress &progress)
{
    return std::lround(std::max(0.0, progress.secondsLeft));
}

QString grayFinishingText(const GrayProgress &progress)
{
    return QCoreApplication::translate("GrayRead", "Cancelled, %1 s to finish")
        .arg(graySecondsLeft(progress));
}

QString grayLineStillSendingText(const GrayReadResult &read)
{
    if (read.end != GrayReadEnd::Cancelled || read.lineSecondsLeft <= 0)
        return QString();
    return QCoreApplication::translate("GrayRead",
                                       "The readout may still be sending its line for about %1 s")
        .arg(std::max(1L, std::lround(read.lineSecondsLeft)));
}

QString grayReadNote(const GrayReadResult &read, const QString &direction, int instrumentType)
{
    return QCoreApplication::translate("GrayRead", "Readout %1, %2 sensor, type %3\nRead %4")
        .arg(read.address)
        .arg(direction)
        .arg(instrumentType)
        .arg(read.readAt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

} // namespace velmora
