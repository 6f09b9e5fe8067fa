#pragma once

// The service report of one readout at the end of a visit: what it is and who visited it, its
// settings now (beside a file saved when the visit began), its clock, the readings of the visit
// and one pixel line per sensor. Gathering it runs the existing queries and reads; each part
// that fails is kept with its message so the report still shows the rest.
#include "grayscale/graydata.h"
#include "link/instrument.h"
#include "ops/cancelrequest.h"
#include "readings/trenddata.h"
#include "snapshot/snapshot.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace velmora {

class Link;
class Prompter;

// One direction of the visit's readings: how many it has and their span.
struct ReadingSpread
{
    TrendDirection direction = TrendDirection::X;
    int count = 0;
    double minimum = 0;
    double maximum = 0;
    double spread() const { return maximum - minimum; }
};

// The readings table of the report.
struct ReadingsSummary
{
    int count = 0;
    int failed = 0;
    QDateTime first;
    QDateTime last;
    QList<ReadingSpread> directions;
};
ReadingsSummary summarizeReadings(const TrendData &readings);

// The readings of one readout among those of a log (a log may hold several readouts).
TrendData readingsOfReadout(const QList<LiveReading> &readings, int address);

// One sensor's line as the report shows it.
struct ReportGrayLine
{
    QString direction; // "X", "Y", "Z1", "Z2"
    bool failed = false;
    QString message;
    GrayData data;
    QDateTime readAt;
    // The brightest pixel (the first of equals) and where it lies along the sensor.
    int peakPixel = 0;
    int peakValue = 0;
    double peakMillimetres = 0;
    // The wire's shadow: the middle of the longest run of pixels darker than half the peak
    // between the first and the last pixel lit to half the peak; 0 when there is none.
    int shadowPixel = 0;
    double shadowMillimetres = 0;
};

// Finds the peak and the wire's shadow of a line that holds its pixels.
void findLandmarks(ReportGrayLine &line, int instrumentType);

struct ServiceReportRequest
{
    QString addressText;
    // The instrument type chosen: the settings and readings it has are read.
    Instrument instrument;
    QString technician;
    QString site;
    QString notes;
    // The settings file saved when the visit began, with its name.
    std::optional<Snapshot> before;
    QString beforeName;
    // The readings of the visit (the session's, or those of a log). When empty and
    // `seriesCount` is above 0, that many readings are taken now.
    TrendData readings;
    QString readingsSource;
    int seriesCount = 0;
    bool withGray = true;
};

struct ServiceReport
{
    int address = 0;
    int instrumentType = 1;
    QString toolVersion;
    QString edition;
    QDateTime visitAt;
    QString technician;
    QString site;
    QString notes;

    Snapshot settings;
    std::optional<Snapshot> before;
    QString beforeName;

    // The clock entry of the settings, when the type has one and it was read.
    const SnapshotEntry *clock() const { return settings.entry(SettingId::Clock); }

    TrendData readings;
    QString readingsSource;
    ReadingsSummary summary;
    // Why the readings could not be taken ("" when they were, or were given).
    QString readingsProblem;

    bool graySkipped = false;
    QList<ReportGrayLine> grayLines;

    // Whether any part failed: a setting not read, the readings, a sensor line.
    bool anyFailed() const;
};

// The rows of the settings table: the setting's caption, the value now and, where a file of
// the visit's start was given, its value there and whether the two differ ("changed").
struct ReportSettingRow
{
    QString caption;
    QString now;
    QString before;
    bool changed = false;
    bool failed = false;
};
QList<ReportSettingRow> reportSettingRows(const ServiceReport &report);

// Each part that failed, one line each: "X-Direction offset: Comm Error", "Y sensor: ...".
QStringList reportFailures(const ServiceReport &report);

// Progress of the gathering for a status line: "Reading the settings", "Reading the X line
// (1200 of 4000 characters)".
using ReportProgress = std::function<void(const QString &step)>;

// The sensors whose lines the report shows for an instrument type.
QStringList reportSensors(const Instrument &instrument);

// Gathers the report of the readout at the request's address. Nothing (the check's message
// shown) when the port is closed or the address refused; otherwise every part, the failed ones
// with their messages. A cancel request is looked at between the parts and inside a pixel
// line: the parts not reached are then marked as not read.
std::optional<ServiceReport> gatherServiceReport(Link &link, const ServiceReportRequest &request,
                                                 Prompter &prompter,
                                                 const ReportProgress &progress = {},
                                                 const CancelRequest *cancel = nullptr);

} // namespace velmora
