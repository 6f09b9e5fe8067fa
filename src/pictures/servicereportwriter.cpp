// Drawing the service report onto A4 pages: a flow of blocks from top to bottom, a new page
// where the next block does not fit, the footer on every page. The flow runs twice, once to
// count the pages ("Page 2 of 4") and once to draw.
#include "pictures/servicereportwriter.h"

#include "link/printable.h"
#include "link/prompter.h"
#include "link/regularfile.h"
#include "ops/exchange.h"
#include "ops/filereplace.h"
#include "pictures/graypicture.h"
#include "pictures/grayplot.h"
#include "pictures/trendplot.h"
#include "report/servicereport.h"
#include "settings/clocksetting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QSaveFile>

#include <functional>

namespace velmora {

namespace {

// Every size and position below is in device pixels at this resolution, so a change here alters
// the printed size of each margin, gap and chart unless those constants are scaled with it. Font
// sizes are in points and follow by themselves.
constexpr int kDpi = 300;
// Margins and gaps in device pixels at 300 dpi: 15 mm around the page, the footer on the
// bottom margin's line.
constexpr int kMargin = 177;
// About 3.4 mm on paper (40 / 300 inch).
constexpr int kGap = 40;
const QColor kFailedColour(170, 20, 20);
const QColor kChangedShade(255, 236, 160);

QFont reportFont(double points, bool bold = false)
{
    // The Latin texts in Liberation Sans; characters it lacks (a site or a note in Chinese)
    // come from the CJK font through the font configuration's fallback.
    QFont font(QStringLiteral("Liberation Sans"));
    // Points are turned into pixels by the device the font is used on: at 300 dpi a 9 point font
    // is 37.5 pixels high. Measuring and drawing must therefore both refer to the PDF writer.
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// A time with its offset from UTC, as ISO 8601 writes it: "2027-01-03 10:15:00+01:00" ("Z" for
// UTC itself).
QString timeWithOffset(const QDateTime &time)
{
    // ISO text carries an offset only for a time of fixed offset; a plain local time would print
    // without one. The conversion keeps the clock time and pins the offset it has at that moment.
    return time.toOffsetFromUtc(time.offsetFromUtc())
        .toString(Qt::ISODate)
        .replace(QLatin1Char('T'), QLatin1Char(' '));
}

QString millimetres(double value)
{
    // Three decimals with a point whatever the locale: 24.5 becomes "24.500".
    return QString::number(value, 'f', 3);
}

// Keeps a vertical position on the current page, which each block moves down by its height. With a
// null painter nothing is drawn but the position and page number advance just the same, so a
// counting run breaks pages where the drawing run will. To keep that true, measuring, `ensure` and
// changes to `m_y` must stay outside the `if (m_painter)` branches.
class PageFlow
{
public:
    // `device` is what text is measured on and is needed even when `painter` is null. The body
    // ends 100 pixels above the bottom margin to leave room for the footer. `nextPage` may be
    // empty, as it is when counting.
    PageFlow(QPainter *painter, QPaintDevice &device, QRect page, int address, int pages,
             std::function<void()> nextPage)
        : m_painter(painter), m_device(device), m_page(page),
          m_body(page.adjusted(kMargin, kMargin, -kMargin, -kMargin - 100)), m_address(address),
          m_pages(pages), m_nextPage(std::move(nextPage)), m_y(m_body.top())
    {
    }

    int width() const { return m_body.width(); }
    // Starts at 1, so after a whole run it is also the number of pages.
    int pageNumber() const { return m_pageNumber; }

    // Only the width limits the box; 100000 is merely a height no text here is expected to reach,
    // so that wrapping decides the result.
    int textHeight(const QString &text, const QFont &font, int width) const
    {
        // Metrics of the PDF device, not of the screen, whose resolution would give other line
        // breaks and heights than the drawn text has.
        const QFontMetrics metrics(font, &m_device);
        return metrics
            .boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap | Qt::AlignLeft, text)
            .height();
    }

    // Begins a new page if a block of this height would pass the end of the body. At the top of a
    // page it does nothing, since a fresh page offers no more room and the current one would be
    // left empty.
    void ensure(int height)
    {
        if (m_y + height > m_body.bottom() && m_y > m_body.top())
            newPage();
    }

    // Moves down without asking for a page: a gap that passes the end of the body takes effect
    // when the next block calls `ensure`.
    void gap(int height = kGap) { m_y += height; }

    void text(const QString &text, const QFont &font, const QColor &colour = Qt::black)
    {
        const int height = textHeight(text, font, width());
        // Must come before the font and pen are set and `m_y` is used: a page break draws the
        // footer, which sets its own font and pen, and moves `m_y` to the top.
        ensure(height);
        if (m_painter) {
            m_painter->setFont(font);
            m_painter->setPen(colour);
            m_painter->drawText(QRect(m_body.left(), m_y, width(), height),
                                Qt::TextWordWrap | Qt::AlignLeft, text);
        }
        m_y += height;
    }

    // A heading stays on one page with at least `keepWith` of its section.
    void heading(const QString &title, int keepWith = 300)
    {
        const QFont font = reportFont(13, true);
        // Reserves the gap, the title, the 24 pixels with the rule and the start of the section in
        // one request. Asked for one by one, the title could stay behind at the foot of a page.
        ensure(textHeight(title, font, width()) + kGap + 24 + keepWith);
        gap();
        text(title, font);
        if (m_painter) {
            m_painter->setPen(QPen(Qt::black, 3));
            m_painter->drawLine(m_body.left(), m_y + 6, m_body.right(), m_y + 6);
        }
        // The rule is drawn 6 pixels into this space, which leaves 18 before the section's first
        // block.
        m_y += 24;
    }

    // One table row: cells in columns of the given widths (fractions of the body), wrapped.
    void row(const QStringList &cells, const QList<double> &widths, const QFont &font,
             const QColor &shade = QColor(), const QColor &colour = Qt::black)
    {
        // The tallest cell sets the height of the row, so all cells are measured before anything
        // is drawn. `widths` needs an entry for every cell, as the columns are looked up by the
        // cell's index.
        int height = 0;
        QList<int> pixels;
        // Fractions are cut to whole pixels, so columns that add up to 1 never pass the body: at
        // 2126 pixels, 0.25 and 0.75 give 531 and 1594, together 2125.
        for (double w : widths)
            pixels << int(w * width());
        for (int c = 0; c < cells.size(); ++c)
            height = std::max(height, textHeight(cells[c], font, pixels[c] - 20));
        // 8 pixels above and 8 below the text; the 20 taken off each column's width are 10 on
        // either side. The drawing below uses the same numbers, so text wraps exactly as measured.
        height += 16;
        // A row is kept whole on one page. The head row of a table is not repeated after a break.
        ensure(height);
        if (m_painter) {
            // An invalid colour, the default, means no shade. The fill comes first because it
            // would cover text drawn before it.
            if (shade.isValid())
                m_painter->fillRect(QRect(m_body.left(), m_y, width(), height), shade);
            m_painter->setFont(font);
            m_painter->setPen(colour);
            int x = m_body.left();
            for (int c = 0; c < cells.size(); ++c) {
                m_painter->drawText(QRect(x + 10, m_y + 8, pixels[c] - 20, height - 16),
                                    Qt::TextWordWrap | Qt::AlignLeft, cells[c]);
                x += pixels[c];
            }
            m_painter->setPen(QPen(QColor(160, 160, 160), 1));
            m_painter->drawLine(m_body.left(), m_y + height, m_body.right(), m_y + height);
        }
        m_y += height;
    }

    // Stretches the pixmap to the body's width and the given height, so its proportions should
    // match: a chart of 2126 by 1000 pixels goes in at height 1000 undistorted.
    void picture(const QPixmap &pixmap, int height)
    {
        ensure(height);
        if (m_painter)
            m_painter->drawPixmap(QRect(m_body.left(), m_y, width(), height), pixmap);
        m_y += height;
    }

    // `newPage` draws the footer of the page it leaves, so the last page gets its footer only
    // here. Call it once, after the last block.
    void finish() { footer(); }

private:
    void footer()
    {
        if (!m_painter)
            return;
        // Starts 40 pixels below the end of the body: the body stops 277 above the page's bottom,
        // this area begins 237 above it. Both texts share the area, one aligned left and one
        // right.
        const QRect area(m_body.left(), m_page.bottom() - kMargin - 60, width(), 80);
        m_painter->setFont(reportFont(8));
        m_painter->setPen(Qt::black);
        m_painter->drawText(
            area, Qt::AlignLeft | Qt::AlignVCenter,
            QCoreApplication::translate("ServiceReport", "VELMORA service report · Readout %1")
                .arg(m_address));
        m_painter->drawText(area, Qt::AlignRight | Qt::AlignVCenter,
                            QCoreApplication::translate("ServiceReport", "Page %1 of %2")
                                .arg(m_pageNumber)
                                .arg(m_pages));
    }

    void newPage()
    {
        // The footer belongs to the page being left, so it is drawn before the device moves on and
        // before the number is raised.
        footer();
        if (m_nextPage)
            m_nextPage();
        ++m_pageNumber;
        m_y = m_body.top();
    }

    QPainter *m_painter;
    // Held by reference, so the device must outlive the flow.
    QPaintDevice &m_device;
    QRect m_page;
    // Must stay declared before `m_y`, whose initial value is taken from it; members are
    // initialised in the order of their declaration.
    QRect m_body;
    int m_address;
    // The total for "Page 1 of 4". It is 0 in the counting run, where no footer is drawn.
    int m_pages;
    std::function<void()> m_nextPage;
    // The top edge of the next block on the current page.
    int m_y;
    int m_pageNumber = 1;
};

// The charts, drawn once as pictures at twice the size they are shown in the PDF's points.
struct Charts
{
    // Stays null when the report has no readings.
    QPixmap readings;
    // One entry for each of the report's gray lines, in the same order, so one index serves both
    // lists.
    QList<QPixmap> grayLines;
};

// The body's width on A4 at 300 dpi: about 2480 pixels less two margins of 177. It has to follow
// if the margin or the resolution changes.
constexpr int kChartWidth = 2126;
constexpr int kReadingsChartHeight = 1000;
constexpr int kGrayChartPictureHeight = 850;

// Draws on plot widgets that are never shown, so it needs a QApplication. Each plot is laid out at
// half the target size and rendered at scale 2: the readings chart is 1063 by 500 on the widget
// and 2126 by 1000 in the pixmap, with its text and lines doubled as well.
Charts drawCharts(const ServiceReport &report)
{
    Charts charts;
    if (report.readings.count() > 0) {
        TrendPlot plot;
        plot.resize(kChartWidth / 2, kReadingsChartHeight / 2);
        plot.plotReadings(report.readings, TrendSpan::All);
        charts.readings = plot.toPixmap(kChartWidth / 2, kReadingsChartHeight / 2, 2.0);
    }
    for (const ReportGrayLine &line : report.grayLines) {
        if (line.failed) {
            // A null pixmap holds the place of a failed line; without it the charts of later
            // sensors would move up by one index.
            charts.grayLines << QPixmap();
            continue;
        }
        GrayPlot plot;
        plot.resize(kChartWidth / 2, kGrayChartPictureHeight / 2);
        // The plot keeps a pointer to `line.data` instead of a copy. The data belongs to the
        // report and outlasts this local plot.
        drawGrayChart(plot, line.data, line.direction, report.instrumentType);
        charts.grayLines << plot.toPixmap(kChartWidth / 2, kGrayChartPictureHeight / 2, 2.0);
    }
    return charts;
}

void drawHeader(PageFlow &flow, const ServiceReport &report)
{
    flow.text(QCoreApplication::translate("ServiceReport", "VELMORA service report"),
              reportFont(18, true));
    flow.gap();
    const QFont font = reportFont(10);
    // An empty technician or site prints as a ruled blank, so the row still has a place for the
    // name on paper.
    const auto filled = [](const QString &text) {
        return text.isEmpty() ? QStringLiteral("________________________________") : text;
    };
    flow.row({QCoreApplication::translate("ServiceReport", "Readout"),
              QCoreApplication::translate("ServiceReport", "Address %1, instrument type %2")
                  .arg(report.address)
                  .arg(report.instrumentType)},
             {0.25, 0.75}, font);
    flow.row({QCoreApplication::translate("ServiceReport", "Tool"),
              QCoreApplication::translate("ServiceReport", "VELMORA %1, %2 edition")
                  .arg(report.toolVersion, report.edition)},
             {0.25, 0.75}, font);
    flow.row(
        {QCoreApplication::translate("ServiceReport", "Visit"), timeWithOffset(report.visitAt)},
        {0.25, 0.75}, font);
    flow.row(
        {QCoreApplication::translate("ServiceReport", "Technician"), filled(report.technician)},
        {0.25, 0.75}, font);
    flow.row({QCoreApplication::translate("ServiceReport", "Site"), filled(report.site)},
             {0.25, 0.75}, font);
}

void drawSettings(PageFlow &flow, const ServiceReport &report)
{
    flow.heading(QCoreApplication::translate("ServiceReport", "Settings"));
    const QList<ReportSettingRow> rows = reportSettingRows(report);
    const QFont font = reportFont(9);
    const QFont bold = reportFont(9, true);
    // With a snapshot from the start of the visit the table has four columns and marks what
    // changed; without one it lists just the present values.
    if (report.before) {
        flow.text(
            QCoreApplication::translate("ServiceReport", "At the start of the visit: %1 (read %2)")
                .arg(report.beforeName, timeWithOffset(report.before->readAt)),
            reportFont(9));
        flow.gap(20);
        const QList<double> widths{0.34, 0.27, 0.27, 0.12};
        flow.row({QCoreApplication::translate("ServiceReport", "Setting"),
                  QCoreApplication::translate("ServiceReport", "At the start"),
                  QCoreApplication::translate("ServiceReport", "Now"),
                  QCoreApplication::translate("ServiceReport", "Changed")},
                 widths, bold);
        for (const ReportSettingRow &row : rows) {
            // The two marks are independent: a changed row is bold and shaded, a failed one has
            // red text, and a row can be both.
            flow.row(
                {row.caption, row.before, row.now,
                 row.changed ? QCoreApplication::translate("ServiceReport", "changed") : QString()},
                widths, row.changed ? bold : font, row.changed ? kChangedShade : QColor(),
                row.failed ? kFailedColour : Qt::black);
        }
    } else {
        const QList<double> widths{0.4, 0.6};
        flow.row({QCoreApplication::translate("ServiceReport", "Setting"),
                  QCoreApplication::translate("ServiceReport", "Value")},
                 widths, bold);
        for (const ReportSettingRow &row : rows)
            flow.row({row.caption, row.now}, widths, font, QColor(),
                     row.failed ? kFailedColour : Qt::black);
    }
    // Counts the failures in the present settings; those of the snapshot from the start are not
    // added.
    const int failed = int(report.settings.failures().size());
    if (failed > 0) {
        flow.gap(20);
        flow.text(QCoreApplication::translate("ServiceReport",
                                              "Failed: %1 of the settings could not be read")
                      .arg(failed),
                  reportFont(10, true), kFailedColour);
    }
}

void drawClock(PageFlow &flow, const ServiceReport &report)
{
    flow.heading(QCoreApplication::translate("ServiceReport", "Clock"));
    const SnapshotEntry *clock = report.clock();
    const QFont font = reportFont(10);
    // Three cases end here: no clock entry at all, an entry that failed, and an entry without a
    // reading. The first has no message of its own, so the general communication error text stands
    // in. Below this point `*clock->clock` can be read.
    if (!clock || clock->failed || !clock->clock) {
        flow.text(QCoreApplication::translate("ServiceReport",
                                              "Failed: the readout's clock could not be read: %1")
                      .arg(clock ? clock->message : commErrorText()),
                  reportFont(10, true), kFailedColour);
        return;
    }
    const ClockReading &reading = *clock->clock;
    const QList<double> widths{0.35, 0.65};
    flow.row({QCoreApplication::translate("ServiceReport", "The readout's time"), reading.shown},
             widths, font);
    flow.row({QCoreApplication::translate("ServiceReport", "This computer's time"),
              timeWithOffset(reading.pcTime)},
             widths, font);
    // The test is whether a difference exists, not whether it is zero: a clock that agrees to the
    // second still gets its difference printed.
    flow.row({QCoreApplication::translate("ServiceReport", "Difference"),
              reading.differenceSeconds ? clockDifferenceText(*reading.differenceSeconds)
                                        : QCoreApplication::translate(
                                              "ServiceReport", "(the readout's time is no date)")},
             widths, font);
}

void drawReadings(PageFlow &flow, const ServiceReport &report, const Charts &charts)
{
    // With readings, the reserve is the chart's 1000 pixels plus 200 for the source line and gap
    // above it. If longer text uses that up, the chart moves to the next page by its own `ensure`.
    flow.heading(QCoreApplication::translate("ServiceReport", "Readings of the visit"),
                 report.summary.count > 0 ? kReadingsChartHeight + 200 : 300);
    const QFont font = reportFont(10);
    if (!report.readingsSource.isEmpty())
        flow.text(
            QCoreApplication::translate("ServiceReport", "From: %1").arg(report.readingsSource),
            reportFont(9));
    // Printed whether or not there are readings, so a problem can stand above a chart and its
    // tables as well as above the sentence for no readings.
    if (!report.readingsProblem.isEmpty())
        flow.text(
            QCoreApplication::translate("ServiceReport", "Failed: %1").arg(report.readingsProblem),
            reportFont(10, true), kFailedColour);
    const ReadingsSummary &summary = report.summary;
    if (summary.count == 0) {
        flow.text(QCoreApplication::translate("ServiceReport",
                                              "No readings were taken during the visit."),
                  font);
        return;
    }
    flow.gap(20);
    flow.picture(charts.readings, kReadingsChartHeight);
    flow.gap();
    const QList<double> two{0.35, 0.65};
    flow.row(
        {QCoreApplication::translate("ServiceReport", "Readings"), QString::number(summary.count)},
        two, font);
    flow.row({QCoreApplication::translate("ServiceReport", "First"), timeWithOffset(summary.first)},
             two, font);
    flow.row({QCoreApplication::translate("ServiceReport", "Last"), timeWithOffset(summary.last)},
             two, font);
    flow.row({QCoreApplication::translate("ServiceReport", "Failed readings"),
              QString::number(summary.failed)},
             two, font, QColor(), summary.failed > 0 ? kFailedColour : Qt::black);
    flow.gap();
    const QList<double> widths{0.2, 0.2, 0.2, 0.2, 0.2};
    flow.row({QCoreApplication::translate("ServiceReport", "Direction"),
              QCoreApplication::translate("ServiceReport", "Values"),
              QCoreApplication::translate("ServiceReport", "Minimum (mm)"),
              QCoreApplication::translate("ServiceReport", "Maximum (mm)"),
              QCoreApplication::translate("ServiceReport", "Spread (mm)")},
             widths, reportFont(9, true));
    for (const ReadingSpread &spread : summary.directions) {
        // A direction without values has no minimum, maximum or spread to show, so it gets dashes
        // beside its count of 0.
        const bool any = spread.count > 0;
        flow.row({trendDirectionText(spread.direction), QString::number(spread.count),
                  any ? millimetres(spread.minimum) : QStringLiteral("-"),
                  any ? millimetres(spread.maximum) : QStringLiteral("-"),
                  any ? millimetres(spread.spread()) : QStringLiteral("-")},
                 widths, reportFont(9));
    }
}

void drawSensors(PageFlow &flow, const ServiceReport &report, const Charts &charts)
{
    // Room for a caption and the first chart, or just for the sentence when the sensors were
    // skipped.
    flow.heading(QCoreApplication::translate("ServiceReport", "Sensors"),
                 report.graySkipped ? 300 : kGrayChartPictureHeight + 120);
    if (report.graySkipped) {
        flow.text(QCoreApplication::translate("ServiceReport",
                                              "The sensors' lines were not read for this report."),
                  reportFont(10));
        return;
    }
    for (int i = 0; i < report.grayLines.size(); ++i) {
        const ReportGrayLine &line = report.grayLines[i];
        // A failed sensor gets its message in place of a chart, and the others still follow.
        if (line.failed) {
            flow.text(QCoreApplication::translate("ServiceReport", "%1 sensor: Failed: %2")
                          .arg(line.direction, line.message),
                      reportFont(10, true), kFailedColour);
            flow.gap();
            continue;
        }
        // Pixels are numbered from 1, so 0 or less means that no shadow was found.
        const QString shadow =
            line.shadowPixel > 0 ? QCoreApplication::translate(
                                       "ServiceReport", "the wire's shadow at pixel %1 (%2 mm)")
                                       .arg(line.shadowPixel)
                                       .arg(millimetres(line.shadowMillimetres))
                                 : QCoreApplication::translate("ServiceReport", "no wire's shadow");
        // The last `arg` call fills %5, %6 and %7 in one step, so nothing in the inserted texts
        // can be taken for a marker still to be filled.
        const QString caption =
            QCoreApplication::translate(
                "ServiceReport", "%1 sensor: %2 pixels, peak %3 at pixel %4 (%5 mm), %6; read %7")
                .arg(line.direction)
                .arg(line.data.count())
                .arg(line.peakValue)
                .arg(line.peakPixel)
                .arg(millimetres(line.peakMillimetres), shadow, timeWithOffset(line.readAt));
        // Asks for caption and chart together. Otherwise the caption could fit at the foot of a
        // page and its chart land on the next.
        flow.ensure(flow.textHeight(caption, reportFont(10, true), flow.width()) +
                    kGrayChartPictureHeight);
        flow.text(caption, reportFont(10, true));
        flow.picture(charts.grayLines.value(i), kGrayChartPictureHeight);
        flow.gap();
    }
}

void drawNotes(PageFlow &flow, const ServiceReport &report)
{
    flow.heading(QCoreApplication::translate("ServiceReport", "Notes"));
    flow.text(report.notes.isEmpty() ? QCoreApplication::translate("ServiceReport", "(none)")
                                     : report.notes,
              reportFont(10));
}

// Runs once to count and once to draw, so what it puts into the flow must depend on the report
// alone. A block added in only one of the runs would make the page totals wrong.
void drawReport(PageFlow &flow, const ServiceReport &report, const Charts &charts)
{
    drawHeader(flow, report);
    drawSettings(flow, report);
    drawClock(flow, report);
    drawReadings(flow, report, charts);
    drawSensors(flow, report, charts);
    drawNotes(flow, report);
    flow.finish();
}

} // namespace

// Returns an empty string on success, else the reason. The PDF goes to a temporary file that takes
// the place of `path` only at `commit`, so each earlier return leaves an existing file as it was.
QString writeServiceReportPdf(const ServiceReport &report, const QString &path)
{
    // The new report takes the old file's place by its name: never a device's or a FIFO's.
    if (const QString problem = writableTargetProblem(path); !problem.isEmpty())
        return problem;
    // Drawn once and used by both runs.
    const Charts charts = drawCharts(report);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // Declared after `file`, so it is destroyed first and never outlives the device it writes to.
    QPdfWriter writer(&file);
    writer.setResolution(kDpi);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // Without margins the origin is the corner of the paper, and `kMargin` alone sets the distance
    // from the edge.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(QCoreApplication::translate("ServiceReport", "Service report of readout %1")
                        .arg(report.address));
    writer.setCreator(QStringLiteral("VELMORA"));
    // Read only now, because resolution, page size and margins all decide the writer's width and
    // height in pixels.
    const QRect page(0, 0, writer.width(), writer.height());

    // First the pages are counted, nothing drawn.
    PageFlow counting(nullptr, writer, page, report.address, 0, {});
    drawReport(counting, report, charts);
    // The number of the last page reached: three page breaks give 4.
    const int pages = counting.pageNumber();

    QPainter painter;
    if (!painter.begin(&writer))
        return QCoreApplication::translate("ServiceReport", "The PDF file could not be started.");
    painter.setRenderHint(QPainter::Antialiasing);
    PageFlow drawing(&painter, writer, page, report.address, pages,
                     [&writer] { writer.newPage(); });
    drawReport(drawing, report, charts);
    // Ending the painter writes the closing part of the PDF, so it has to happen before `commit`
    // closes the file.
    painter.end();
    // Also fails if an earlier write did, for instance on a full disk, so this one check covers
    // the whole output.
    if (!file.commit())
        return file.errorString();
    return {};
}

QString serviceReportPath(const QString &path)
{
    // "visit.PDF" stays as it is, "visit" becomes "visit.pdf" and "visit.txt" becomes
    // "visit.txt.pdf".
    if (path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return path;
    return path + QStringLiteral(".pdf");
}

// Settles the name, asks about replacing, writes, then tells the user the outcome. `file` in the
// result is set only once the report is written; after a refusal or a write error the result is
// returned as it began.
ServiceReportSaved saveServiceReport(const ServiceReport &report, const ChosenFile &chosen,
                                     Prompter &prompter)
{
    ServiceReportSaved saved;
    const QString target = serviceReportPath(chosen.path);
    // An agreement to replace counts only for the name it was given for. If the user agreed to
    // replace "visit" and the target became "visit.pdf", that is another file and the agreement
    // does not carry over.
    if (!mayReplaceFile({target, chosen.replaceAgreed && target == chosen.path}, prompter))
        return saved;
    const QString reason = writeServiceReportPdf(report, target);
    if (!reason.isEmpty()) {
        prompter.message(QCoreApplication::translate("ServiceReport", "Cannot write %1:\r\n%2")
                             .arg(printableFileText(QDir::toNativeSeparators(target)), reason));
        return saved;
    }
    saved.file = {target};
    // Parts that could not be read do not stop the report from being saved; they are flagged in
    // the result and listed in the message.
    const QStringList failures = reportFailures(report);
    saved.partsFailed = !failures.isEmpty();
    const QString shownTarget = printableFileText(QDir::toNativeSeparators(target));
    // Both texts go into one `arg` call, so a file name that contains "%2" is shown as it is and
    // does not swallow the list of failures.
    prompter.message(
        saved.partsFailed
            ? QCoreApplication::translate("ServiceReport",
                                          "Service report saved: %1\r\nThese parts failed:\r\n%2")
                  .arg(shownTarget, failures.join(QStringLiteral("\r\n")))
            : QCoreApplication::translate("ServiceReport", "Service report saved: %1")
                  .arg(shownTarget));
    return saved;
}

} // namespace velmora
