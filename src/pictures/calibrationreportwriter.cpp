// Drawing the calibration report onto a PDF page.
#include "pictures/calibrationreportwriter.h"

#include "calibration/calibrationreport.h"
#include "calibration/calibrationtable.h"
#include "link/printable.h"
#include "link/prompter.h"
#include "link/regularfile.h"
#include "ops/filereplace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// Lays the calibration report out on one A4 page and writes it as a PDF or a PNG picture. Both
// formats go through the same painting routine, which works in units of 1/300 inch and passes down
// the page from title to table, fitted lines, chart and signature line. The painting helpers share
// one painter, so each sets the pen and font it needs rather than relying on what the last one
// left. The entry points at the end gather the report, settle fonts and file name, ask about
// overwriting and only then write; a failure reaches the user through the prompter and gives an
// empty result.
constexpr int kDpi = 300;
// Page margin and line height in device pixels at 300 dpi.
constexpr int kMargin = 180;
// Fits take these in turn by index modulo 2, so a third fit would share the first one's colour.
const QColor kFitColours[] = {QColor(20, 80, 180), QColor(200, 60, 30)};

QFont reportFont(double points, bool bold = false)
{
    // The family carries the Chinese captions; others fall back through the font configuration.
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    // Points become units through the device's resolution: 9 pt at 300 dpi is 37.5 units, which
    // the fixed line heights in paintReport allow for.
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QString titleText(const CalibrationReport &report)
{
    return QCoreApplication::translate("CalibrationReport", "VELMORA calibration report · %1")
        .arg(report.caption);
}

QString chartHeadingText()
{
    return QCoreApplication::translate("CalibrationReport",
                                       "Residuals against the dial-gauge reading");
}

// The report's texts that need Chinese characters, when no installed font has them: the page
// would show boxes in their place. Empty when every text can be drawn.
QString textNeedingMissingFont(const CalibrationReport &report)
{
    // The fixed texts are of one language: the title and the chart's heading stand for them.
    QStringList texts{report.caption, titleText(report), chartHeadingText(), report.file};
    // The fitted lines arrive as finished text, so they are tested like the captions.
    for (const LineFit &fit : report.fits)
        texts << fit.line1 << fit.line2;
    for (const QString &text : texts) {
        // Whole code points, because rarer Han characters take two UTF-16 units and neither half
        // alone has the Han script.
        const QList<uint> characters = text.toUcs4();
        const bool chinese = std::any_of(characters.begin(), characters.end(), [](uint c) {
            return QChar::script(char32_t(c)) == QChar::Script_Han;
        });
        // Text without Han characters passes whatever is installed. The first text that fails is
        // returned so that the message can quote it.
        if (chinese && QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty())
            return text;
    }
    return QString();
}

// A "nice" step for about `ticks` divisions of a span.
double tickStep(double span, int ticks)
{
    // The span must be above 0, as its logarithm is taken. For 0.01 and 8 ticks, raw is 0.00125
    // and magnitude 0.001; 1 times that is too small, so the step is 0.002. Rounding up means the
    // divisions come out at about the number asked for or fewer.
    const double raw = span / ticks;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0}) {
        if (m * magnitude >= raw)
            return m * magnitude;
    }
    // Raw lies below ten magnitudes, so the loop normally returns; this covers a rounding error at
    // that limit.
    return 10 * magnitude;
}

// Decimals that tell the ticks of `step` apart (at least three, the readout's own).
int decimalsOf(double step)
{
    // A step of 0.002 is the whole number 2 at three decimals and stays there; 0.0005 gives 0.5
    // and moves on to four. The tolerance absorbs binary noise, and the cap of nine ends the loop
    // for a step that never comes out whole.
    int decimals = 3;
    while (decimals < 9 && std::fabs(std::round(step * std::pow(10.0, decimals)) -
                                     step * std::pow(10.0, decimals)) > 1e-6)
        ++decimals;
    return decimals;
}

// Columns are the table's fields followed by one residual column per fitted field. The fits and
// their field names must run in the same order, or residuals land under the wrong header.
void drawTable(QPainter &p, const CalibrationReport &report, QRect area)
{
    QStringList headers = report.fields;
    for (const QString &field : report.fitFields)
        headers << QStringLiteral("r(%1)").arg(field);
    // Must not be 0, since the width is divided by it.
    const int columns = int(headers.size());
    // Whole units, so the table can end a little short of the area; the grid below uses the same
    // product and stays aligned with the cells.
    const int columnWidth = area.width() / columns;
    const int rowHeight = area.height() / (kCalibrationPointCount + 1);
    p.setFont(reportFont(9, true));
    for (int c = 0; c < columns; ++c)
        p.drawText(QRect(area.left() + c * columnWidth, area.top(), columnWidth, rowHeight),
                   Qt::AlignCenter, headers[c]);
    p.setFont(reportFont(9));
    for (int r = 0; r < report.rows.size(); ++r) {
        QStringList cells = report.rows[r];
        for (const LineFit &fit : report.fits) {
            // Float noise of a near-perfect fit is no sign: "0.0000", not "-0.0000".
            const QString residual = QString::number(fit.residuals.value(r), 'f', 4);
            // A residual of -0.00004 is rounded to "-0.0000" and loses its sign, while -0.00006
            // becomes "-0.0001" and keeps it.
            cells << (residual == QLatin1String("-0.0000") ? residual.mid(1) : residual);
        }
        // One row further down, past the headers.
        const int top = area.top() + (r + 1) * rowHeight;
        for (int c = 0; c < columns; ++c)
            p.drawText(QRect(area.left() + c * columnWidth, top, columnWidth, rowHeight),
                       Qt::AlignCenter, cells.value(c));
    }
    // The grid has a fixed number of rows, one per calibration point plus the headers, however
    // many rows the report holds.
    p.setPen(QPen(Qt::black, 2));
    for (int r = 0; r <= kCalibrationPointCount + 1; ++r)
        p.drawLine(area.left(), area.top() + r * rowHeight, area.left() + columns * columnWidth,
                   area.top() + r * rowHeight);
    for (int c = 0; c <= columns; ++c)
        p.drawLine(area.left() + c * columnWidth, area.top(), area.left() + c * columnWidth,
                   area.top() + (kCalibrationPointCount + 1) * rowHeight);
}

// The rule readings must not be empty, as their smallest and largest are read straight away. Grid,
// frame and captions are drawn before the curves, so the curves lie on top.
void drawChart(QPainter &p, const CalibrationReport &report, QRect area)
{
    double xMin = *std::min_element(report.rule.begin(), report.rule.end());
    double xMax = *std::max_element(report.rule.begin(), report.rule.end());
    double yLimit = 0;
    for (const LineFit &fit : report.fits) {
        for (double r : fit.residuals)
            yLimit = std::max(yLimit, std::fabs(r));
    }
    // Equal readings would give a zero span, which toX divides by and tickStep takes the logarithm
    // of; readings all at 5 get an axis from 5 to 6.
    if (xMax <= xMin)
        xMax = xMin + 1;
    const ResidualAxis axis = residualAxis(yLimit);
    yLimit = axis.halfSpan;
    // The left margin holds the tick labels and the turned caption. The 140 units below hold the
    // tick numbers (10 to 70) and the caption (70 to 130).
    const QRect plot = area.adjusted(260, 60, -40, -140);
    auto toX = [&](double x) { return plot.left() + (x - xMin) / (xMax - xMin) * plot.width(); };
    // Device y grows downwards, hence the minus: 0 falls on the centre line and yLimit half the
    // plot's height above it.
    auto toY = [&](double y) { return plot.center().y() - y / yLimit * plot.height() / 2.0; };

    p.setFont(reportFont(8));
    p.setPen(QPen(QColor(210, 210, 210), 1));
    const double xStep = tickStep(xMax - xMin, 10);
    // Starts at the first multiple of the step inside the range: readings from 0.3 to 9.7 give a
    // step of 1 and ticks 1 to 9. The small allowance keeps a last tick that repeated adding has
    // pushed just past xMax.
    for (double x = std::ceil(xMin / xStep) * xStep; x <= xMax + xStep * 1e-6; x += xStep) {
        p.drawLine(QPointF(toX(x), plot.top()), QPointF(toX(x), plot.bottom()));
        p.setPen(Qt::black);
        p.drawText(QRectF(toX(x) - 150, plot.bottom() + 10, 300, 60), Qt::AlignCenter,
                   QString::number(x, 'g', 6));
        // Back to grey for the next grid line, after the black label.
        p.setPen(QPen(QColor(210, 210, 210), 1));
    }
    for (int t = 0; t < axis.ticks.size(); ++t) {
        const double y = axis.ticks[t];
        p.drawLine(QPointF(plot.left(), toY(y)), QPointF(plot.right(), toY(y)));
        p.setPen(Qt::black);
        p.drawText(QRectF(plot.left() - 250, toY(y) - 30, 230, 60),
                   Qt::AlignRight | Qt::AlignVCenter, axis.labels[t]);
        p.setPen(QPen(QColor(210, 210, 210), 1));
    }
    p.setPen(QPen(Qt::black, 3));
    p.drawRect(plot);
    p.drawLine(QPointF(plot.left(), toY(0)), QPointF(plot.right(), toY(0)));
    p.drawText(QRect(plot.left(), plot.bottom() + 70, plot.width(), 60), Qt::AlignCenter,
               QCoreApplication::translate("CalibrationReport", "Rule_Data (dial gauge, mm)"));
    // Turned by -90 degrees, x runs up the page, so the caption's box is as wide as the plot is
    // high. Restoring brings back upright coordinates for the curves.
    p.save();
    p.translate(area.left() + 40, plot.center().y());
    p.rotate(-90);
    p.drawText(QRect(-plot.height() / 2, -40, plot.height(), 60), Qt::AlignCenter,
               QCoreApplication::translate("CalibrationReport", "Residual (mm)"));
    p.restore();

    for (int f = 0; f < report.fits.size(); ++f) {
        const QColor colour = kFitColours[f % 2];
        QPainterPath path;
        for (int i = 0; i < report.fits[f].residuals.size(); ++i) {
            // Residuals pair with rule readings by index, so both lists must keep the same point
            // order.
            const QPointF point(toX(report.rule.value(i)), toY(report.fits[f].residuals[i]));
            if (i == 0)
                path.moveTo(point);
            else
                path.lineTo(point);
        }
        p.setPen(QPen(colour, 4));
        // drawPath fills with the current brush; without this the second curve would be filled
        // with the colour left by the first one's markers.
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        p.setBrush(colour);
        for (int i = 0; i < report.fits[f].residuals.size(); ++i)
            p.drawEllipse(QPointF(toX(report.rule.value(i)), toY(report.fits[f].residuals[i])), 12,
                          12);
        // The legend: each name in its curve's colour, 60 units below the one before.
        p.drawText(QRect(plot.right() - 600, plot.top() + 20 + f * 60, 560, 60),
                   Qt::AlignRight | Qt::AlignVCenter, report.fitFields.value(f));
    }
}

// The page at 300 dpi: A4 is 2480 by 3508 units.
void paintReport(QPainter &p, const CalibrationReport &report, const QRect &page)
{
    const QRect body = page.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    int y = body.top();
    // Draws one line of text and moves y down by its height, so the calls below must stay in page
    // order.
    auto line = [&](const QString &text, const QFont &font, int height) {
        p.setFont(font);
        p.drawText(QRect(body.left(), y, body.width(), height), Qt::AlignLeft | Qt::AlignVCenter,
                   text);
        y += height;
    };
    line(titleText(report), reportFont(16, true), 110);
    line(
        QCoreApplication::translate("CalibrationReport", "Direction: %1    Address: %2    Date: %3")
            .arg(report.direction, report.address,
                 report.when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))),
        reportFont(10), 70);
    line(QCoreApplication::translate("CalibrationReport", "Table: %1").arg(report.file),
         reportFont(8), 60);
    y += 30;
    drawTable(p, report, QRect(body.left(), y, body.width(), 12 * 62));
    y += 12 * 62 + 50;
    for (int f = 0; f < report.fits.size(); ++f) {
        // Indexed directly, so there must be a field name for each fit.
        line(QCoreApplication::translate("CalibrationReport", "%1 against Rule_Data:  %2")
                 .arg(report.fitFields[f], report.fits[f].line1),
             reportFont(10, true), 65);
        line(QStringLiteral("        %1").arg(report.fits[f].line2), reportFont(10), 65);
    }
    y += 30;
    line(chartHeadingText(), reportFont(10, true), 70);
    // The chart takes the height that is left, so more fits make it shorter. The 120 units held
    // back keep it clear of the signature line, which fills the last 80.
    drawChart(p, report, QRect(body.left(), y, body.width(), body.bottom() - y - 120));
    p.setFont(reportFont(8));
    // The chart leaves the last curve's colour in the pen.
    p.setPen(Qt::black);
    p.drawText(QRect(body.left(), body.bottom() - 80, body.width(), 80),
               Qt::AlignLeft | Qt::AlignVCenter,
               QCoreApplication::translate("CalibrationReport",
                                           "Technician: ____________________    Signature: "
                                           "____________________"));
}

} // namespace

ResidualAxis residualAxis(double largestResidual)
{
    ResidualAxis axis;
    // An infinite or NaN residual counts as 0 and yields the smallest axis; otherwise the tick
    // numbers could not be computed.
    const double largest = std::isfinite(largestResidual) ? std::fabs(largestResidual) : 0;
    axis.halfSpan = std::max(largest * 1.2, kLeastResidualHalfSpan);
    axis.step = tickStep(2 * axis.halfSpan, 8);
    const int decimals = decimalsOf(axis.step);
    // The allowance keeps a tick lying on the lower end: a quotient of -4.9999999999 would
    // otherwise round up to -4 and lose it.
    const long first = std::lround(std::ceil(-axis.halfSpan / axis.step - 1e-9));
    for (long k = first; k * axis.step <= axis.halfSpan + axis.step * 1e-6; ++k) {
        // Whole multiples of the step, so 0 is 0 and not float noise beside it.
        const double y = k == 0 ? 0.0 : k * axis.step;
        axis.ticks << y;
        axis.labels << QString::number(y, 'f', decimals);
    }
    return axis;
}

// The reason must not be null, as it is set on every call. The caller settles overwriting
// beforehand, since nothing here asks.
bool writeCalibrationReportPdf(const CalibrationReport &report, const QString &path,
                               QString *reason)
{
    // Only a regular file or a new name: a FIFO would hold the open, a device is no report.
    *reason = writableTargetProblem(path);
    if (!reason->isEmpty())
        return false;
    {
        // Opening for writing gives the system's own reason for a refusal, where the later steps
        // have only a general sentence. It creates the file or empties an existing one, and the
        // block closes it before the real writer starts.
        QFile probe(path);
        if (!probe.open(QIODevice::WriteOnly)) {
            *reason = probe.errorString();
            return false;
        }
    }
    if (path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
        // The same page as a picture at 150 dpi; fonts are sized for 300 dpi, then halved.
        QImage image(1240, 1754, QImage::Format_RGB32);
        // The image claims 300 dpi, so point sizes give the same units as in the PDF, and the
        // scale below halves text and lines together.
        image.setDotsPerMeterX(qRound(kDpi / 0.0254));
        image.setDotsPerMeterY(qRound(kDpi / 0.0254));
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(0.5, 0.5);
        paintReport(p, report, QRect(0, 0, 2480, 3508));
        p.end();
        if (!image.save(path, "PNG")) {
            *reason = QCoreApplication::translate("CalibrationReport",
                                                  "The picture could not be written.");
            return false;
        }
        return true;
    }
    QPdfWriter writer(path);
    writer.setResolution(kDpi);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // paintReport keeps its own margins; margins here would shrink the page it is given and be
    // added to them.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(QCoreApplication::translate("CalibrationReport", "%1 calibration report")
                        .arg(report.direction));
    writer.setCreator(QStringLiteral("VELMORA"));
    QPainter p;
    if (!p.begin(&writer)) {
        *reason =
            QCoreApplication::translate("CalibrationReport", "The PDF file could not be started.");
        return false;
    }
    paintReport(p, report, QRect(0, 0, writer.width(), writer.height()));
    p.end();
    return true;
}

// The fit and the font check come before the overwrite question, so nobody is asked to give up a
// file for a report that cannot be made.
WrittenFile writeCalibrationReport(CalibrationTable &table, const QString &address,
                                   const ChosenFile &chosen, Prompter &prompter,
                                   const QDateTime &when)
{
    const QString &path = chosen.path;
    if (path.isEmpty())
        return {};
    const bool named = path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) ||
                       path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive);
    // "run1" becomes "run1.pdf" and "run1.txt" becomes "run1.txt.pdf", while "run1.PNG" stays as
    // it is.
    const QString target = named ? path : path + QStringLiteral(".pdf");
    CalibrationReport report;
    QString failure;
    if (!gatherCalibrationReport(table, address, when, &report, &failure)) {
        prompter.message(failure);
        return {};
    }
    const QString undrawable = textNeedingMissingFont(report);
    if (!undrawable.isEmpty()) {
        prompter.message(QCoreApplication::translate(
                             "CalibrationReport",
                             "The calibration report is not written: no font with Chinese "
                             "characters is installed for \"%1\" (install one, such as "
                             "fonts-wqy-microhei).")
                             .arg(undrawable));
        return {};
    }
    // An agreement given earlier holds only for the name it was given for. Agreeing to replace
    // "run1" says nothing about "run1.pdf", so an appended ending drops it.
    if (!replaceExistingFile({target, chosen.replaceAgreed && target == path}, prompter))
        return {};
    if (!writeCalibrationReportPdf(report, target, &failure)) {
        prompter.message(QCoreApplication::translate("CalibrationReport", "Cannot write %1:\r\n%2")
                             .arg(printableFileText(QDir::toNativeSeparators(target)), failure));
        return {};
    }
    prompter.message(
        QCoreApplication::translate("CalibrationReport", "Calibration report saved: %1")
            .arg(printableFileText(QDir::toNativeSeparators(target))));
    return {target};
}

// This first gathering only shows whether the table can be fitted; its report is dropped. The
// other overload gathers again after the file is chosen, with the same time.
WrittenFile writeCalibrationReport(CalibrationTable &table, const QString &address,
                                   const std::function<ChosenFile()> &askFile, Prompter &prompter,
                                   const QDateTime &when)
{
    CalibrationReport report;
    QString failure;
    if (!gatherCalibrationReport(table, address, when, &report, &failure)) {
        prompter.message(failure);
        return {};
    }
    const ChosenFile chosen = askFile();
    if (chosen.isEmpty())
        return {};
    return writeCalibrationReport(table, address, chosen, prompter, when);
}

} // namespace velmora
