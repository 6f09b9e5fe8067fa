// Gathering the service report from the readout: the settings (with the clock), the readings
// of the visit and the sensors' lines.
#include "report/servicereport.h"

#include "grayscale/grayread.h"
#include "link/link.h"
#include "ops/address.h"
#include "ops/exchange.h"
#include "readings/livereadings.h"
#include "snapshot/quietprompter.h"
#include "snapshot/snapshotcompare.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cmath>

namespace velmora {

namespace {

// Used both for a pixel line stopped midway and for one never begun, so the two read alike in the
// report.
QString cancelledText()
{
    return QCoreApplication::translate("ServiceReport", "Not read: the report was cancelled");
}

// A null request means the caller offers no way to cancel, and the gathering then runs to its end.
bool cancelled(const CancelRequest *cancel)
{
    return cancel && cancel->requested();
}

} // namespace

// Works in three passes: the peak, the first and last pixel lit to half of it, then the longest
// dark run between those two. Pixels count from 1, so 0 can stand for "none" throughout. The
// landmark fields must still be 0 on entry, since an old peak would compete with the new pixels.
// For the values 10, 80, 20, 90, 30 the peak is pixel 4, half is 45, the lit span is 2 to 4 and
// the shadow is pixel 3.
void findLandmarks(ReportGrayLine &line, int instrumentType)
{
    for (int pixel = 1; pixel <= line.data.count(); ++pixel) {
        // The strict comparison keeps the first of equal peaks. The test for 0 takes pixel 1
        // whatever its value, so a line of zeros still gets a peak pixel.
        if (line.data.value(pixel) > line.peakValue || line.peakPixel == 0) {
            line.peakPixel = pixel;
            line.peakValue = line.data.value(pixel);
        }
    }
    // Only a line without pixels gets here with no peak, and its landmarks stay 0.
    if (line.peakPixel == 0)
        return;
    line.peakMillimetres = grayPixelPosition(instrumentType, line.peakPixel);
    // The division rounds down: a peak of 81 gives 40, and a pixel of exactly 40 counts as lit. A
    // peak of 0 gives 0, so no pixel is dark and no shadow is found.
    const int half = line.peakValue / 2;
    int firstLit = 0;
    int lastLit = 0;
    for (int pixel = 1; pixel <= line.data.count(); ++pixel) {
        if (line.data.value(pixel) >= half) {
            firstLit = firstLit ? firstLit : pixel;
            lastLit = pixel;
        }
    }
    int bestStart = 0;
    int bestLength = 0;
    // Starting and ending on lit pixels keeps the dark ends of the sensor out, which could
    // otherwise be longer than the shadow. A runStart of 0 means that no dark run is open.
    for (int pixel = firstLit, runStart = 0; pixel <= lastLit; ++pixel) {
        if (line.data.value(pixel) < half) {
            runStart = runStart ? runStart : pixel;
            // Of equally long runs the first one wins.
            if (pixel - runStart + 1 > bestLength) {
                bestStart = runStart;
                bestLength = pixel - runStart + 1;
            }
        } else {
            runStart = 0;
        }
    }
    if (bestLength > 0) {
        // An even run has two middle pixels and the lower one is taken: a run of 4 from pixel 10
        // gives 10 + 3 / 2 = 11.
        line.shadowPixel = bestStart + (bestLength - 1) / 2;
        line.shadowMillimetres = grayPixelPosition(instrumentType, line.shadowPixel);
    }
}

namespace {

// Hands back a line in every case: with pixels and landmarks when the read was stored, otherwise
// marked as failed with a message. The read talks to a prompter of its own, whose last message
// becomes the line's text in the report.
ReportGrayLine readLine(Link &link, const QString &direction, const QString &addressText,
                        int instrumentType, const ReportProgress &progress,
                        const CancelRequest *cancel)
{
    ReportGrayLine line;
    line.direction = direction;
    QuietPrompter quiet;
    const GrayProgressReport report = [&](const GrayProgress &p) {
        // No step is told until the expected length is known, as "of 0 characters" would say
        // nothing.
        if (progress && p.expected > 0) {
            progress(QCoreApplication::translate("ServiceReport",
                                                 "Reading the %1 line (%2 of %3 characters)")
                         .arg(direction)
                         .arg(p.received)
                         .arg(p.expected));
        }
    };
    const GrayReadResult result =
        readGrayScale(link, direction, addressText, quiet, line.data, report, cancel);
    if (result.end == GrayReadEnd::Stored) {
        line.readAt = result.readAt;
        findLandmarks(line, instrumentType);
        return line;
    }
    line.failed = true;
    // The order matters: a cancelled line says so even if the read also left a message, and the
    // general communication error serves only when there is nothing more exact.
    if (result.end == GrayReadEnd::Cancelled)
        line.message = cancelledText();
    else if (!quiet.lastMessage().isEmpty())
        line.message = quiet.lastMessage();
    else
        line.message = commErrorText();
    return line;
}

TrendData takeSeries(Link &link, const Instrument &instrument, const QString &addressText,
                     int count, Prompter &prompter, const CancelRequest *cancel)
{
    TrendData readings;
    LiveReadings loop(
        link, instrument, [addressText] { return addressText; }, prompter);
    loop.setMaxCount(count);
    // The reading in hand is added before the cancel request is looked at, so a cancelled series
    // keeps what it has taken so far.
    loop.setOnReading([&](const LiveReading &reading) {
        readings.add(reading);
        if (cancelled(cancel))
            loop.stop();
    });
    loop.run();
    return readings;
}

} // namespace

// The overall count includes failed readings, while the count of each direction covers only its
// numbers, so the two can differ.
ReadingsSummary summarizeReadings(const TrendData &readings)
{
    ReadingsSummary summary;
    summary.count = readings.count();
    summary.failed = int(readings.failureTimes().size());
    // Needed before first() and last() below, which must not be called on an empty list.
    if (summary.count == 0)
        return summary;
    // The trend keeps seconds with fractions and Qt wants whole milliseconds: 1000.25 s becomes
    // 1000250.
    summary.first = QDateTime::fromMSecsSinceEpoch(qint64(readings.times().first() * 1000));
    summary.last = QDateTime::fromMSecsSinceEpoch(qint64(readings.times().last() * 1000));
    for (TrendDirection direction : kTrendDirections) {
        if (!readings.has(direction))
            continue;
        ReadingSpread spread;
        spread.direction = direction;
        for (double value : readings.values(direction)) {
            // Without this a NaN in first place would become the minimum and stay there, because
            // every comparison with NaN is false.
            if (std::isnan(value))
                continue;
            // The first number sets both bounds, so the 0 they start from never counts: 2.5, NaN,
            // 4.0 gives 2.5 to 4.0 with a count of 2.
            if (spread.count == 0 || value < spread.minimum)
                spread.minimum = value;
            if (spread.count == 0 || value > spread.maximum)
                spread.maximum = value;
            ++spread.count;
        }
        summary.directions.append(spread);
    }
    return summary;
}

// The filter comes before add() because a trend starts afresh when the address changes, so a mixed
// log would lose earlier readings.
TrendData readingsOfReadout(const QList<LiveReading> &readings, int address)
{
    TrendData kept;
    for (const LiveReading &reading : readings) {
        if (reading.address == address)
            kept.add(reading);
    }
    return kept;
}

// Looks at the same three sources as reportFailures(). Single failed readings and skipped sensor
// lines do not count as a failed part.
bool ServiceReport::anyFailed() const
{
    if (!settings.failures().isEmpty() || !readingsProblem.isEmpty())
        return true;
    for (const ReportGrayLine &line : grayLines) {
        if (line.failed)
            return true;
    }
    return false;
}

QList<ReportSettingRow> reportSettingRows(const ServiceReport &report)
{
    QList<ReportSettingRow> rows;
    if (report.before) {
        for (const CompareRow &compared : compareSnapshots(*report.before, report.settings)) {
            ReportSettingRow row;
            row.caption = settingInfo(compared.id).caption;
            row.before = compared.left;
            row.now = compared.right;
            // Only a real difference counts as a change; any other state of the comparison leaves
            // the row unmarked.
            row.changed = compared.state == RowState::Differs;
            const SnapshotEntry *now = report.settings.entry(compared.id);
            // A compared setting may have no entry in the settings read now, hence the null check.
            row.failed = now && now->failed;
            rows.append(row);
        }
        return rows;
    }
    // With no earlier file the rows follow the snapshot's own order, and "before" and "changed"
    // keep their defaults.
    for (const SnapshotEntry &entry : report.settings.entries) {
        ReportSettingRow row;
        row.caption = settingInfo(entry.id).caption;
        row.now = shownValue(&entry);
        row.failed = entry.failed;
        rows.append(row);
    }
    return rows;
}

QStringList reportFailures(const ServiceReport &report)
{
    QStringList failures;
    for (const SnapshotEntry &entry : report.settings.failures())
        failures << settingInfo(entry.id).caption + QStringLiteral(": ") + entry.message;
    if (!report.readingsProblem.isEmpty())
        failures << QCoreApplication::translate("ServiceReport", "Readings: %1")
                        .arg(report.readingsProblem);
    for (const ReportGrayLine &line : report.grayLines) {
        if (line.failed)
            failures << QCoreApplication::translate("ServiceReport", "%1 sensor: %2")
                            .arg(line.direction, line.message);
    }
    return failures;
}

QStringList reportSensors(const Instrument &instrument)
{
    QStringList sensors{QStringLiteral("X")};
    if (instrument.hasY())
        sensors << QStringLiteral("Y");
    if (instrument.hasZ())
        sensors << QStringLiteral("Z1") << QStringLiteral("Z2");
    return sensors;
}

// Only the settings are indispensable. They come first because their address decides which given
// readings belong to the report and their instrument type decides which sensors are read. The
// snapshot read is not handed the cancel request, so a cancel during it takes effect from the next
// part on.
std::optional<ServiceReport> gatherServiceReport(Link &link, const ServiceReportRequest &request,
                                                 Prompter &prompter, const ReportProgress &progress,
                                                 const CancelRequest *cancel)
{
    const auto tell = [&progress](const QString &step) {
        if (progress)
            progress(step);
    };
    tell(QCoreApplication::translate("ServiceReport", "Reading the settings"));
    const std::optional<Snapshot> settings =
        readSnapshot(link, request.instrument, request.addressText, prompter);
    if (!settings)
        return std::nullopt;

    ServiceReport report;
    report.settings = *settings;
    report.address = settings->address;
    report.instrumentType = settings->instrumentType;
    report.toolVersion = settings->toolVersion;
    report.edition = settings->edition;
    report.visitAt = settings->readAt;
    report.technician = request.technician;
    report.site = request.site;
    report.notes = request.notes;
    report.before = request.before;
    report.beforeName = request.beforeName;

    report.readings = request.readings;
    report.readingsSource = request.readingsSource;
    // The session's trend follows the main window's address: readings of another readout are
    // not this report's.
    const QList<int> &readouts = report.readings.addresses();
    // Dropping foreign readings brings the count to 0, which lets a series be taken below if one
    // was asked for. Readings without any address are kept.
    if (!readouts.isEmpty() && !readouts.contains(report.address))
        report.readings = TrendData();
    if (report.readings.count() == 0 && request.seriesCount > 0 && !cancelled(cancel)) {
        tell(QCoreApplication::translate("ServiceReport", "Taking %1 readings")
                 .arg(request.seriesCount));
        report.readings = takeSeries(link, request.instrument, request.addressText,
                                     request.seriesCount, prompter, cancel);
        report.readingsSource =
            QCoreApplication::translate("ServiceReport", "Taken for the report");
    }
    report.summary = summarizeReadings(report.readings);
    if (report.readings.count() > 0 && report.summary.failed == report.summary.count &&
        request.readings.count() == 0) {
        // The series the report took is a step of its own: none of it came back.
        report.readingsProblem =
            QCoreApplication::translate("ServiceReport", "Every reading failed");
    }

    report.graySkipped = !request.withGray;
    if (request.withGray) {
        const Instrument instrument{report.instrumentType};
        for (const QString &sensor : reportSensors(instrument)) {
            // Goes on to the next sensor instead of leaving the loop, so each sensor has its entry
            // in the report even after a cancel.
            if (cancelled(cancel)) {
                ReportGrayLine line;
                line.direction = sensor;
                line.failed = true;
                line.message = cancelledText();
                report.grayLines.append(line);
                continue;
            }
            tell(QCoreApplication::translate("ServiceReport", "Reading the %1 line").arg(sensor));
            report.grayLines.append(readLine(link, sensor, request.addressText,
                                             report.instrumentType, progress, cancel));
        }
    }
    return report;
}

} // namespace velmora
