// The trend chart.
#include "pictures/trendplot.h"

#include "pictures/chartpicture.h"

#include <QDateTime>
#include <QEvent>

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// Draws the readings held in a TrendData as stacked axis rows that share one time range, with a
// last row for the failures. plotReadings() keeps a pointer to the data, lets buildRows() lay out
// the rows when the data object or its set of directions changes, fills the graphs and, unless the
// view is zoomed, sets the ranges. Mouse events go to the drag helper, whose callbacks pick a row
// and then pan, zoom or restore; m_dragRect and m_zoomed carry that state between calls. Hover
// text, caption and restored view read the same pointer later, so the data must outlive its use
// here.
constexpr char kTimeFormat[] = "HH:mm:ss";
// The rows the chart can show at most: one per direction, then the failures.
constexpr int kMaxRows = 4;

QString timeText(double seconds)
{
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(std::llround(seconds * 1000)))
        .toString(QLatin1String(kTimeFormat));
}

// The shortest time span a row shows: one reading (or none) still gets a few seconds of
// axis around it, not a year's worth of float rounding.
constexpr double kShortestSpanSeconds = 10;

// Without readings the span centres on the current time. A span of 10 s or more gains 5% on each
// side, so 100 to 200 becomes 95 to 205; a shorter one is widened about its middle, so 0 to 5
// becomes -2.5 to 7.5.
QCPRange timeSpan(TrendData::Range range, bool any)
{
    if (!any) {
        const double now = static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
        range = {now, now};
    }
    if (range.upper - range.lower >= kShortestSpanSeconds) {
        const double margin = (range.upper - range.lower) * 0.05;
        return {range.lower - margin, range.upper + margin};
    }
    const double middle = (range.lower + range.upper) / 2;
    return {middle - kShortestSpanSeconds / 2, middle + kShortestSpanSeconds / 2};
}

// Gives the axis a height even when the values are equal: a constant 5 gets 4.949 to 5.051, and 0
// gets -1 to 1. Otherwise 5% is added at each end, so 2 to 4 becomes 1.9 to 4.1.
QCPRange padded(double low, double high)
{
    // Written as a negated comparison so that a NaN bound takes this branch too.
    if (!(high > low)) {
        const double half = std::abs(low) > 0 ? std::abs(low) * 0.01 + 0.001 : 1;
        return {low - half, high + half};
    }
    const double margin = (high - low) * 0.05;
    return {low - margin, high + margin};
}

} // namespace

// The first drag callback does two jobs: it tells the helper whether the press hit a row, and it
// stores that row in m_dragRect, which pan() and zoom() work on afterwards.
TrendPlot::TrendPlot(QWidget *parent)
    : QCustomPlot(parent), m_caption(new QCPTextElement(this)),
      m_drag(this, {[this](const QPoint &at) { return (m_dragRect = rectAt(at)) != nullptr; },
                    [this](const QPoint &from, const QPoint &to) { pan(from, to); },
                    [this](const QPoint &topLeft, const QPoint &bottomRight) {
                        zoom(topLeft, bottomRight);
                    },
                    [this] { restoreView(); }})
{
    setObjectName(QStringLiteral("TrendPlot"));
    useFileNumbers(*this);
    // Large data: the curve is drawn with adaptive sampling and without antialiasing.
    setNotAntialiasedElements(QCP::aeAll);
    setPlottingHints(QCP::phFastPolylines | QCP::phCacheLabels);
    // Drops the default axis rect of QCustomPlot. The caption then takes layout row 0, the one row
    // that buildRows() leaves in place.
    plotLayout()->clear();
    plotLayout()->addElement(0, 0, m_caption);
    buildRows();
}

// Throws away the graphs and rows and builds them again from m_data, so the axis and graph
// pointers held from before are dead afterwards. The graphs are removed first, because removing an
// axis rect from the layout does not remove the graphs drawn on it.
void TrendPlot::buildRows()
{
    for (QCPGraph *graph : m_graphs)
        removeGraph(graph);
    m_graphs.clear();
    if (m_failureGraph)
        removeGraph(m_failureGraph);
    m_failureGraph = nullptr;
    while (plotLayout()->rowCount() > 1) {
        plotLayout()->remove(plotLayout()->element(plotLayout()->rowCount() - 1, 0));
        // remove() leaves an empty cell behind; without simplify() the row count would not fall
        // and this loop would not end.
        plotLayout()->simplify();
    }
    m_rows.clear();
    // A drag begun in a row that goes away moves nothing more.
    m_dragRect = nullptr;

    m_rowDirections.clear();
    for (TrendDirection direction : kTrendDirections) {
        // Before there is data, a lone X row stands in so that the chart is not bare. With data, a
        // direction gets a row when the data has it.
        if (!m_data ? direction == TrendDirection::X : m_data->has(direction))
            m_rowDirections.append(direction);
    }
    // Gives the rows equal left and right margins, whatever the width of their value labels, so
    // that one moment lies at the same horizontal pixel in each row.
    QCPMarginGroup *margins = new QCPMarginGroup(this);
    auto addRow = [&](const QString &label) {
        auto *rect = new QCPAxisRect(this);
        plotLayout()->addElement(plotLayout()->rowCount(), 0, rect);
        rect->setMarginGroup(QCP::msLeft | QCP::msRight, margins);
        rect->axis(QCPAxis::atLeft)->setLabel(label);
        QSharedPointer<QCPAxisTickerDateTime> ticker(new QCPAxisTickerDateTime);
        ticker->setDateTimeFormat(QLatin1String(kTimeFormat));
        rect->axis(QCPAxis::atBottom)->setTicker(ticker);
        return rect;
    };
    const QColor colours[kMaxRows] = {Qt::blue, Qt::darkGreen, Qt::darkMagenta, Qt::darkCyan};
    for (TrendDirection direction : m_rowDirections) {
        QCPAxisRect *rect = addRow(trendDirectionText(direction));
        QCPGraph *graph = addGraph(rect->axis(QCPAxis::atBottom), rect->axis(QCPAxis::atLeft));
        // The colour follows the direction's enum value, not its row position, so a direction
        // keeps its colour when another is absent. The enum values must stay below kMaxRows.
        graph->setPen(QPen(colours[static_cast<int>(direction)]));
        graph->setAdaptiveSampling(true);
        m_rows.append(rect);
        m_graphs.append(graph);
    }
    m_failureRow = addRow(tr("failed"));
    m_failureRow->setMaximumSize(QWIDGETSIZE_MAX, 60);
    m_failureRow->axis(QCPAxis::atLeft)->setTickLabels(false);
    m_failureRow->axis(QCPAxis::atLeft)->setTicks(false);
    // This range stays fixed: the crosses are plotted at 0.5, the middle of the row.
    m_failureRow->axis(QCPAxis::atLeft)->setRange(0, 1);
    m_failureGraph =
        addGraph(m_failureRow->axis(QCPAxis::atBottom), m_failureRow->axis(QCPAxis::atLeft));
    m_failureGraph->setLineStyle(QCPGraph::lsNone);
    m_failureGraph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCross, Qt::red, 9));
}

// Keeps the address of the readings, not a copy. Choosing another span gives up a zoomed view; new
// data in the same span leaves m_zoomed as it is.
void TrendPlot::plotReadings(const TrendData &readings, TrendSpan span)
{
    // Must be worked out before m_data and the rows are overwritten, as it compares the new
    // readings with what is on the chart.
    const bool newRows = m_data != &readings || [&] {
        for (TrendDirection direction : kTrendDirections) {
            if (readings.has(direction) != m_rowDirections.contains(direction))
                return true;
        }
        return false;
    }();
    m_data = &readings;
    if (span != m_span)
        m_zoomed = false;
    m_span = span;
    // Runs after m_data is set, since buildRows() asks the new data for its directions.
    if (newRows)
        buildRows();
    // A single reading has no line to draw: it shows as a dot.
    const QCPScatterStyle dot(
        readings.count() == 1 ? QCPScatterStyle::ssDisc : QCPScatterStyle::ssNone, 5);
    for (int i = 0; i < m_graphs.size(); ++i) {
        // The last argument tells QCustomPlot that the times are already sorted, so it does not
        // sort them; they must arrive in ascending order. Row i, graph i and direction i belong
        // together.
        m_graphs.at(i)->setData(readings.times(), readings.values(m_rowDirections.at(i)), true);
        m_graphs.at(i)->setScatterStyle(dot);
    }
    m_failureGraph->setData(readings.failureTimes(),
                            QVector<double>(readings.failureTimes().size(), 0.5), true);
    if (!m_zoomed) {
        // The time range comes first because fitValues() scales each row to the values inside the
        // time now shown.
        setTimeRange(timeSpan(readings.range(span), readings.count() > 0));
        fitValues();
    }
    updateCaption();
    replot();
}

// Replots the same data and span with the zoom flag cleared, which makes plotReadings() fit both
// axes again.
void TrendPlot::restoreView()
{
    m_zoomed = false;
    if (m_data)
        plotReadings(*m_data, m_span);
}

void TrendPlot::setTimeRange(const QCPRange &range)
{
    for (QCPAxisRect *rect : m_rows)
        rect->axis(QCPAxis::atBottom)->setRange(range);
    m_failureRow->axis(QCPAxis::atBottom)->setRange(range);
}

// Values outside the visible time do not affect the scale. A row with no value in view falls back
// to 0 to 1.
void TrendPlot::fitValues()
{
    for (int i = 0; i < m_graphs.size(); ++i) {
        bool found = false;
        const QCPRange time = m_rows.at(i)->axis(QCPAxis::atBottom)->range();
        const QCPRange values = m_graphs.at(i)->getValueRange(found, QCP::sdBoth, time);
        m_rows.at(i)
            ->axis(QCPAxis::atLeft)
            ->setRange(found ? padded(values.lower, values.upper) : QCPRange(0, 1));
    }
}

QString TrendPlot::caption() const
{
    return m_caption->text();
}

// Call it after the ranges and m_zoomed have been set, since the text is built from them.
void TrendPlot::updateCaption()
{
    QStringList addresses;
    QStringList types;
    if (m_data) {
        for (int address : m_data->addresses())
            addresses.append(twoDigitAddress(address));
        for (int type : m_data->instrumentTypes())
            types.append(QString::number(type));
    }
    // The failure row exists with or without data and gets the same time range as the others, so
    // it can speak for the whole chart.
    const QCPRange shown = m_failureRow->axis(QCPAxis::atBottom)->range();
    const QString span = m_zoomed ? tr("zoomed") : trendSpanText(m_span);
    m_caption->setText(
        tr("Readout %1, type %2, %3 to %4 (%5)")
            .arg(addresses.isEmpty() ? QStringLiteral("-") : addresses.join(", "),
                 types.isEmpty() ? QStringLiteral("-") : types.join(", "),
                 QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(shown.lower * 1000))
                     .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                 QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(shown.upper * 1000))
                     .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                 span));
}

QString TrendPlot::savePicture(const QString &path)
{
    // A side that has no size yet falls back on its own, to 900 wide or 600 high.
    const QSize size(width() > 0 ? width() : 900, height() > 0 ? height() : 600);
    return writeChartPicture(*this, path, pictureFormatFor(path, true), QString(), size);
}

// Takes the nearest reading however far away it lies, and returns an empty text when there is
// none. Directions whose value is NaN are left out; if that leaves nothing, the reading is a gap.
QString TrendPlot::pointText(double time) const
{
    if (!m_data)
        return {};
    const int i = m_data->nearest(time);
    if (i < 0)
        return {};
    QString text = timeText(m_data->times().at(i));
    if (m_data->address(i) > 0)
        text += tr("  Readout %1").arg(twoDigitAddress(m_data->address(i)));
    bool any = false;
    for (TrendDirection direction : m_rowDirections) {
        const double value = m_data->values(direction).at(i);
        if (std::isnan(value))
            continue;
        text += QStringLiteral("  %1: %2").arg(trendDirectionText(direction)).arg(value, 0, 'f', 3);
        any = true;
    }
    if (!any) {
        // A gap: a failed reading, or a boundary missed while a window held the readings.
        const QVector<double> &failures = m_data->failureTimes();
        // The search compares doubles exactly, so a failure must be stored under the very same
        // time value in both lists, and the failure times must be ascending.
        const bool failed =
            std::binary_search(failures.begin(), failures.end(), m_data->times().at(i));
        text += failed ? tr("  failed") : tr("  missed");
    }
    return text;
}

// Tests the inner area of each row, without its margins, so a press on the caption, tick labels or
// axis labels gives null and starts in no row.
QCPAxisRect *TrendPlot::rectAt(const QPoint &at) const
{
    for (QCPAxisRect *rect : m_rows) {
        if (rect->rect().contains(at))
            return rect;
    }
    return m_failureRow && m_failureRow->rect().contains(at) ? m_failureRow : nullptr;
}

void TrendPlot::mousePressEvent(QMouseEvent *event)
{
    m_drag.press(*event);
}

void TrendPlot::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    // The drag goes first: a pan moves the time axis at once, and the hover text below is then
    // read from the moved axis.
    m_drag.move(at);
    QCPAxisRect *rect = rectAt(at);
    if (rect)
        emit pointed(pointText(rect->axis(QCPAxis::atBottom)->pixelToCoord(at.x())));
    else
        emit pointed(QString());
}

void TrendPlot::mouseReleaseEvent(QMouseEvent *event)
{
    m_drag.release(*event);
}

// What was under the mouse stays under it: the time of every row, the values of the row
// dragged in.
void TrendPlot::pan(const QPoint &from, const QPoint &to)
{
    if (!m_dragRect)
        return;
    setTimeRange(pannedRange(*m_dragRect->axis(QCPAxis::atBottom), from, to));
    // The failure row keeps its value range, or its crosses would drift out of sight.
    if (m_dragRect != m_failureRow) {
        QCPAxis *value = m_dragRect->axis(QCPAxis::atLeft);
        value->setRange(pannedRange(*value, from, to));
    }
    m_zoomed = true;
    updateCaption();
    // A queued replot lets a burst of mouse moves share one drawing.
    replot(rpQueuedReplot);
}

void TrendPlot::zoom(const QPoint &topLeft, const QPoint &bottomRight)
{
    if (!m_dragRect)
        return;
    setTimeRange(bandRange(*m_dragRect->axis(QCPAxis::atBottom), topLeft, bottomRight));
    if (m_dragRect != m_failureRow) {
        QCPAxis *value = m_dragRect->axis(QCPAxis::atLeft);
        value->setRange(bandRange(*value, topLeft, bottomRight));
    }
    m_zoomed = true;
    updateCaption();
    replot();
}

void TrendPlot::changeEvent(QEvent *event)
{
    QCustomPlot::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    m_failureRow->axis(QCPAxis::atLeft)->setLabel(tr("failed"));
    updateCaption();
    replot(rpQueuedReplot);
}

void TrendPlot::leaveEvent(QEvent *event)
{
    QCustomPlot::leaveEvent(event);
    // No more mouse moves arrive once the pointer is outside, so the hover text is cleared here.
    emit pointed(QString());
}

} // namespace velmora
