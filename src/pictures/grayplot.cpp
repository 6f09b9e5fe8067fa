// The grayscale chart on QCustomPlot.
#include "pictures/grayplot.h"

#include "link/translated.h"
#include "pictures/chartpicture.h"

#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// Plots gray values against millimetres and keeps axis labels in step with the view. draw() fills
// the graphs, works out the full X range and shows it through restoreFullView(). Before each
// replot, updateTicks() picks fixed labels for the full view or computed ones for any other. Mouse
// events go to m_drag, whose callbacks only change the axis ranges, while point() turns the mouse
// position into a pixel readout. The chart keeps a pointer to the drawn data, so that data must
// stay alive until showReading() or the next draw().
constexpr double kGrayTop = 300;
constexpr double kRangeMm = 50;
constexpr double kLongRangeMm = 100;
constexpr double kViewMarginMm = 1;

// Only the Y sensor of instrument type 2 spans 100 mm; every other sensor, the Y sensor of
// types 3 and 4 included, is drawn over the 50 mm its boundary lines mark.
double measuringRange(const QString &direction, int instrumentType)
{
    return direction == QLatin1String("Y") && instrumentType == 2 ? kLongRangeMm : kRangeMm;
}

// The axes' captions, in the language installed when the chart is drawn.
QString grayCaption()
{
    return QCoreApplication::translate("GrayPlot", "GrayScale");
}

QString mmCaption()
{
    return QCoreApplication::translate("GrayPlot", "(mm)");
}

// A view counts as the full one within this share of its span.
constexpr double kSameView = 1e-6;
// At most this many numbers on a zoomed axis.
constexpr int kZoomTicks = 8;
// The pixels kept free between the last number and the "(mm)" caption.
constexpr int kCaptionGap = 6;

// A step of 1, 2 or 5 times a power of ten that puts at most kZoomTicks numbers on `span`.
double niceStep(double span)
{
    // A span of 20 gives rough 2.5 and power 1, so the step is 5; a span of 55 gives 6.875 and
    // steps by 10. The span must be above zero for the logarithm.
    const double rough = span / kZoomTicks;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * power >= rough)
            return factor * power;
    }
    return 10 * power;
}

// Numbers at every step within the range, the caption at its upper end; numbers too close
// to the caption are left out.
QSharedPointer<QCPAxisTickerText> zoomedTicks(const QCPRange &range, const QString &caption)
{
    QSharedPointer<QCPAxisTickerText> ticks(new QCPAxisTickerText);
    const double step = niceStep(range.size());
    // The caption sits at 97 % of the span and numbers stop at 90 %. For 10 to 30 the step is 5,
    // the numbers are 10, 15, 20 and 25, and the caption stands at 29.4.
    const double captionAt = range.upper - range.size() * 0.03;
    const double lastNumber = range.upper - range.size() * 0.1;
    for (double v = std::ceil(range.lower / step) * step; v <= lastNumber; v += step) {
        // Repeated adding can miss zero by a rounding error; without this the label would read
        // something like 1e-17.
        const double shown = std::abs(v) < step / 1000 ? 0.0 : v;
        ticks->addTick(shown, QString::number(shown, 'g', 10));
    }
    ticks->addTick(captionAt, caption);
    return ticks;
}

QCPGraph *boundaryLine(QCustomPlot &plot, double mm)
{
    QCPGraph *line = plot.addGraph();
    line->setPen(QPen(Qt::red));
    // Both points share one key, which makes the line vertical over the whole gray range. It is a
    // graph like the curve, so clearGraphs() removes it too.
    line->setData(QVector<double>{mm, mm}, QVector<double>{0, kGrayTop}, true);
    return line;
}

} // namespace

QString grayChartTitle(const QString &direction)
{
    return QCoreApplication::translate("GrayPlot", "Grayscale Graph of CCD's Pixels (%1-direction)")
        .arg(direction);
}

GrayPlot::GrayPlot(QWidget *parent)
    : QCustomPlot(parent),
      m_header(new QCPTextElement(this, QString(), QFont(font().family(), 11))),
      m_drag(this, {{},
                    [this](const QPoint &from, const QPoint &to) {
                        xAxis->setRange(pannedRange(*xAxis, from, to));
                        yAxis->setRange(pannedRange(*yAxis, from, to));
                        replot(rpQueuedReplot);
                    },
                    [this](const QPoint &topLeft, const QPoint &bottomRight) {
                        xAxis->setRange(bandRange(*xAxis, topLeft, bottomRight));
                        yAxis->setRange(bandRange(*yAxis, topLeft, bottomRight));
                        replot();
                    },
                    [this] { restoreFullView(); }})
{
    useFileNumbers(*this);
    plotLayout()->insertRow(0);
    plotLayout()->addElement(0, 0, m_header);
    setBackground(Qt::white);
    setNoAntialiasingOnDrag(true);
    setMouseTracking(true);
    yAxis->setRange(0, kGrayTop);
    xAxis->setRange(m_fullX);
    connect(this, &QCustomPlot::beforeReplot, this, &GrayPlot::updateTicks);
}

void GrayPlot::showReading()
{
    clearGraphs();
    m_data = nullptr;
    setHeader(translated("GrayPlot", kReadingHeaderText));
    m_headerKind = HeaderKind::Reading;
    replot();
}

void GrayPlot::showTitle(const QString &direction)
{
    setHeader(grayChartTitle(direction));
    m_headerKind = HeaderKind::Title;
    m_titleDirection = direction;
}

void GrayPlot::changeEvent(QEvent *event)
{
    QCustomPlot::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    const HeaderKind kind = m_headerKind;
    if (kind == HeaderKind::Reading)
        setHeader(translated("GrayPlot", kReadingHeaderText));
    else if (kind == HeaderKind::Title)
        setHeader(grayChartTitle(m_titleDirection));
    m_headerKind = kind;
    // The axes' captions follow at the next drawing.
    replot(rpQueuedReplot);
}

QString GrayPlot::header() const
{
    return m_header->text();
}

void GrayPlot::setHeader(const QString &text)
{
    m_headerKind = HeaderKind::Text;
    m_header->setText(text);
    replot(rpQueuedReplot);
}

void GrayPlot::plotLine(const GrayData &pixels, const QString &direction, int instrumentType)
{
    clearGraphs();
    m_data = &pixels;
    m_type = instrumentType;

    QCPGraph *curve = addGraph();
    curve->setPen(QPen(Qt::black));
    const int count = pixels.count();
    QVector<double> xs(count), ys(count);
    for (int i = 1; i <= count; ++i) {
        xs[i - 1] = grayPixelPosition(instrumentType, i);
        ys[i - 1] = pixels.value(i);
    }
    curve->setData(xs, ys, true);

    const double range = measuringRange(direction, instrumentType);
    m_range = range;
    m_drawn = true;
    const double unitAt = range + 1.5;

    boundaryLine(*this, 0);
    boundaryLine(*this, kRangeMm);
    if (range == kLongRangeMm)
        boundaryLine(*this, kLongRangeMm);

    const double low = std::min(0.0, count > 0 ? xs.first() : 0.0);
    const double high = std::max(unitAt, count > 0 ? xs.last() : 0.0);
    m_fullX = QCPRange(low - kViewMarginMm, high + kViewMarginMm);
    restoreFullView();
}

void GrayPlot::updateTicks()
{
    if (!m_drawn)
        return;
    const QCPRange fullY(0, kGrayTop);
    const bool fullView =
        std::abs(xAxis->range().lower - m_fullX.lower) <= m_fullX.size() * kSameView &&
        std::abs(xAxis->range().upper - m_fullX.upper) <= m_fullX.size() * kSameView &&
        std::abs(yAxis->range().lower - fullY.lower) <= fullY.size() * kSameView &&
        std::abs(yAxis->range().upper - fullY.upper) <= fullY.size() * kSameView;
    m_fullTicks = fullView;
    if (!fullView) {
        xAxis->setTicker(zoomedTicks(xAxis->range(), mmCaption()));
        yAxis->setTicker(zoomedTicks(yAxis->range(), grayCaption()));
        return;
    }
    QSharedPointer<QCPAxisTickerText> grayTicks(new QCPAxisTickerText);
    for (int value = 0; value <= 280; value += 20)
        grayTicks->addTick(value, QString::number(value));
    grayTicks->addTick(kGrayTop, grayCaption());
    yAxis->setTicker(grayTicks);

    // The blanks follow once the axis is laid out (updateLayout).
    xAxis->setTicker(fullMmTicks(m_captionBlanks));
}

QSharedPointer<QCPAxisTickerText> GrayPlot::fullMmTicks(int blanks) const
{
    QSharedPointer<QCPAxisTickerText> mmTicks(new QCPAxisTickerText);
    for (int mm = 0; mm <= m_range; mm += 5)
        mmTicks->addTick(mm, QString::number(mm));
    mmTicks->addTick(m_range + 1.5, QString(blanks, QLatin1Char(' ')) + mmCaption());
    return mmTicks;
}

int GrayPlot::captionBlanks() const
{
    // "(mm)" stands 1.5 mm after the last number, its text centred there; on a narrow chart
    // blanks before it move the text clear of the number.
    const QFontMetrics metrics(xAxis->tickLabelFont());
    const double free = xAxis->coordToPixel(m_range + 1.5) - xAxis->coordToPixel(m_range);
    const double needed = metrics.horizontalAdvance(QString::number(int(m_range))) / 2.0 +
                          kCaptionGap + metrics.horizontalAdvance(mmCaption()) / 2.0;
    const int space = std::max(1, metrics.horizontalAdvance(QLatin1Char(' ')));
    return needed > free ? int(std::ceil(2 * (needed - free) / space)) : 0;
}

void GrayPlot::updateLayout()
{
    QCustomPlot::updateLayout();
    if (!m_drawn || !m_fullTicks)
        return;
    // The spacing is that of the layout just made, not of the one before it: a chart drawn
    // off screen for a picture, or after another sensor's range, gets its caption in view.
    // A label that would reach past the chart's edge is not drawn at all, so where the caption
    // does not fit (100 mm on a chart of ordinary width) the full view reaches a little
    // further right. Neither changes the axis's width or height.
    const QFontMetrics metrics(xAxis->tickLabelFont());
    const double captionAt = m_range + 1.5;
    int blanks = captionBlanks();
    bool extended = false;
    for (int pass = 0; pass < 3; ++pass) {
        const QString label = QString(blanks, QLatin1Char(' ')) + mmCaption();
        const double rightEdge =
            xAxis->coordToPixel(captionAt) + metrics.horizontalAdvance(label) / 2.0;
        const double limit = viewport().right() - kCaptionGap;
        const QCPRange range = xAxis->range();
        const double left = axisRect()->left();
        const double width = axisRect()->width();
        const double room = limit - metrics.horizontalAdvance(label) / 2.0 - left;
        if (rightEdge <= limit || room <= 0 || width <= 0)
            break;
        m_fullX.upper = range.lower + (captionAt - range.lower) * width / room;
        xAxis->setRange(m_fullX);
        extended = true;
        blanks = captionBlanks();
    }
    if (!extended && blanks == m_captionBlanks)
        return;
    m_captionBlanks = blanks;
    xAxis->setTicker(fullMmTicks(blanks));
    // The axis takes its new labels and range in the layout's first step.
    QCustomPlot::updateLayout();
}

void GrayPlot::restoreFullView()
{
    xAxis->setRange(m_fullX);
    yAxis->setRange(0, kGrayTop);
    replot();
}

QString GrayPlot::savePicture(const QString &path, const QString &note)
{
    return writeChartPicture(*this, path, pictureFormatFor(path, false), note);
}

void GrayPlot::mousePressEvent(QMouseEvent *event)
{
    // The base class handler is not called, so QCustomPlot's own drag and selection handling stays
    // out of the way.
    m_drag.press(*event);
}

void GrayPlot::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    m_drag.move(at);
    point(at);
}

void GrayPlot::mouseReleaseEvent(QMouseEvent *event)
{
    m_drag.release(*event);
}

void GrayPlot::leaveEvent(QEvent *event)
{
    QCustomPlot::leaveEvent(event);
    emit pointed(QString());
}

void GrayPlot::point(const QPoint &at)
{
    if (!m_data || !axisRect()->rect().contains(at)) {
        emit pointed(QString());
        return;
    }
    const int pixel = grayPixelAt(m_type, xAxis->pixelToCoord(at.x()));
    if (pixel < 1 || pixel > m_data->count()) {
        emit pointed(QString());
        return;
    }
    emit pointed(QCoreApplication::translate("GrayPlot", "Pixel %1: %2 mm, gray %3")
                     .arg(pixel)
                     .arg(grayPixelPosition(m_type, pixel), 0, 'f', 3)
                     .arg(m_data->value(pixel)));
}

} // namespace velmora
