// The trend chart.
#include "mainwindow/trendplot.h"

#include <QDateTime>
#include <QRubberBand>

#include <cmath>

namespace velmora {

namespace {

// Movement below this many pixels is a click, not a drag.
constexpr int kDragSlack = 4;
constexpr char kTimeFormat[] = "HH:mm:ss";
// The rows the chart can show at most: one per direction, then the failures.
constexpr int kMaxRows = 4;

// Rounds to the nearest millisecond, so 12.3456 s becomes 12346 ms, and shows the time in the
// local zone.
QString timeText(double seconds)
{
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(std::llround(seconds * 1000)))
        .toString(QLatin1String(kTimeFormat));
}

// Widens a range by 5% of its length at each end: 0 to 100 becomes -5 to 105.
QCPRange padded(double low, double high)
{
    // An axis needs a range with some length, so a single value gets a span around it: 20 becomes
    // 19.799 to 20.201, and 0, which has no size to take a share of, becomes -1 to 1.
    if (!(high > low)) {
        const double half = std::abs(low) > 0 ? std::abs(low) * 0.01 + 0.001 : 1;
        return {low - half, high + half};
    }
    const double margin = (high - low) * 0.05;
    return {low - margin, high + margin};
}

} // namespace

TrendPlot::TrendPlot(QWidget *parent)
    : QCustomPlot(parent), m_caption(new QCPTextElement(this)),
      m_band(new QRubberBand(QRubberBand::Rectangle, this))
{
    setObjectName(QStringLiteral("TrendPlot"));
    // Large data: the curve is drawn with adaptive sampling and without antialiasing.
    setNotAntialiasedElements(QCP::aeAll);
    setPlottingHints(QCP::phFastPolylines | QCP::phCacheLabels);
    // The layout QCustomPlot starts with holds an axis rect of its own. It is cleared so that the
    // caption takes row 0 and buildRows() can treat every row below as its own.
    plotLayout()->clear();
    plotLayout()->addElement(0, 0, m_caption);
    buildRows();
}

// Replaces every row below the caption. m_rowDirections, m_rows and m_graphs are filled in the
// same order, so one index means the same direction in all three; draw() and fitValues() rely on
// that.
void TrendPlot::buildRows()
{
    for (QCPGraph *graph : m_graphs)
        removeGraph(graph);
    m_graphs.clear();
    if (m_failureGraph)
        removeGraph(m_failureGraph);
    m_failureGraph = nullptr;
    // remove() leaves an empty cell behind; simplify() drops it, so rowCount() falls and the loop
    // ends.
    while (plotLayout()->rowCount() > 1) {
        plotLayout()->remove(plotLayout()->element(plotLayout()->rowCount() - 1, 0));
        plotLayout()->simplify();
    }
    m_rows.clear();

    m_rowDirections.clear();
    // Before the first draw() there is no data to ask, so X alone gets a row.
    for (TrendDirection direction : kTrendDirections) {
        if (!m_data ? direction == TrendDirection::X : m_data->has(direction))
            m_rowDirections.append(direction);
    }
    // The shared margins line up the left and right edges, so one time stands at the same x in
    // every row, however wide its value labels are.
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
        // The colour goes by the direction, not by the row's position, so a direction keeps it
        // whichever others are present.
        graph->setPen(QPen(colours[static_cast<int>(direction)]));
        graph->setAdaptiveSampling(true);
        m_rows.append(rect);
        m_graphs.append(graph);
    }
    m_failureRow = addRow(QStringLiteral("failed"));
    m_failureRow->setMaximumSize(QWIDGETSIZE_MAX, 60);
    m_failureRow->axis(QCPAxis::atLeft)->setTickLabels(false);
    m_failureRow->axis(QCPAxis::atLeft)->setTicks(false);
    // The height means nothing in this row: draw() puts each cross at 0.5, the middle of this
    // fixed range.
    m_failureRow->axis(QCPAxis::atLeft)->setRange(0, 1);
    m_failureGraph =
        addGraph(m_failureRow->axis(QCPAxis::atBottom), m_failureRow->axis(QCPAxis::atLeft));
    m_failureGraph->setLineStyle(QCPGraph::lsNone);
    m_failureGraph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCross, Qt::red, 9));
}

void TrendPlot::draw(const TrendData &readings, TrendSpan span)
{
    // The address alone does not settle it: the same object may have gained or lost a direction
    // since the last call.
    const bool newRows = m_data != &readings || [&] {
        for (TrendDirection direction : kTrendDirections) {
            if (readings.has(direction) != m_rowDirections.contains(direction))
                return true;
        }
        return false;
    }();
    // Set before buildRows(), which reads the directions from it.
    m_data = &readings;
    if (span != m_span)
        m_zoomed = false;
    m_span = span;
    if (newRows)
        buildRows();
    // The last argument promises times in ascending order, so QCustomPlot skips its own sort.
    for (int i = 0; i < m_graphs.size(); ++i)
        m_graphs.at(i)->setData(readings.times(), readings.values(m_rowDirections.at(i)), true);
    m_failureGraph->setData(readings.failureTimes(),
                            QVector<double>(readings.failureTimes().size(), 0.5), true);
    // While zoomed, new readings are drawn but the ranges are not fitted to them. The time range
    // comes first, since fitValues() looks only at the values inside it.
    if (!m_zoomed) {
        const TrendData::Range range = readings.range(span);
        setTimeRange(padded(range.lower, range.upper));
        fitValues();
    }
    updateCaption();
    replot();
}

// Clearing the flag is enough: draw() then fits the ranges to the span again. Before the first
// draw() there is nothing to fit.
void TrendPlot::restoreView()
{
    m_zoomed = false;
    if (m_data)
        draw(*m_data, m_span);
}

// Gives all rows the same time, the failures included; updateCaption() reads it back from the
// failure row.
void TrendPlot::setTimeRange(const QCPRange &range)
{
    for (QCPAxisRect *rect : m_rows)
        rect->axis(QCPAxis::atBottom)->setRange(range);
    m_failureRow->axis(QCPAxis::atBottom)->setRange(range);
}

void TrendPlot::fitValues()
{
    for (int i = 0; i < m_graphs.size(); ++i) {
        bool found = false;
        const QCPRange time = m_rows.at(i)->axis(QCPAxis::atBottom)->range();
        const QCPRange values = m_graphs.at(i)->getValueRange(found, QCP::sdBoth, time);
        // A row without a value in the time shown gets 0 to 1 in place of a fitted range.
        m_rows.at(i)
            ->axis(QCPAxis::atLeft)
            ->setRange(found ? padded(values.lower, values.upper) : QCPRange(0, 1));
    }
}

QString TrendPlot::caption() const
{
    return m_caption->text();
}

// Call it after the ranges or m_zoomed change: the times named are those on the axis, margins
// included, not those of the first and last reading.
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
    const QCPRange shown = m_failureRow->axis(QCPAxis::atBottom)->range();
    const QString span = m_zoomed ? QStringLiteral("zoomed") : trendSpanText(m_span);
    m_caption->setText(
        QStringLiteral("Readout %1, type %2, %3 to %4 (%5)")
            .arg(addresses.isEmpty() ? QStringLiteral("-") : addresses.join(", "),
                 types.isEmpty() ? QStringLiteral("-") : types.join(", "),
                 QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(shown.lower * 1000))
                     .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                 QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(shown.upper * 1000))
                     .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                 span));
}

// Returns an empty string on success, or else the reason. The ending picks the format in either
// case of letters; whatever is neither .pdf nor .png is written as JPEG.
QString TrendPlot::savePicture(const QString &path)
{
    const int w = width() > 0 ? width() : 900;
    const int h = height() > 0 ? height() : 600;
    bool saved = false;
    if (path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        saved = savePdf(path, w, h);
    else if (path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        saved = savePng(path, w, h);
    else
        saved = saveJpg(path, w, h, 1.0, 90);
    if (saved)
        return {};
    // The save functions return only a bool, so the file is opened once more to get the system's
    // reason. Append leaves what the file already holds untouched.
    QFile probe(path);
    if (!probe.open(QIODevice::WriteOnly | QIODevice::Append))
        return probe.errorString();
    return QStringLiteral("the picture could not be written");
}

QString TrendPlot::pointText(double time) const
{
    if (!m_data)
        return {};
    // The index of the reading nearest in time, negative when there is none; it counts alike in
    // times() and in the values of each direction.
    const int i = m_data->nearest(time);
    if (i < 0)
        return {};
    QString text = timeText(m_data->times().at(i));
    bool any = false;
    for (TrendDirection direction : m_rowDirections) {
        // NaN marks a direction without a value at this time. A reading with no value in any row
        // is named as failed.
        const double value = m_data->values(direction).at(i);
        if (std::isnan(value))
            continue;
        text += QStringLiteral("  %1: %2").arg(trendDirectionText(direction)).arg(value, 0, 'f', 3);
        any = true;
    }
    if (!any)
        text += QStringLiteral("  failed");
    return text;
}

// Null over the caption and the margins with the axis labels, so no drag starts there and no
// reading is named.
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
    // One drag at a time: a second button pressed meanwhile is ignored until the first is
    // released.
    if (m_dragging != Qt::NoButton)
        return;
    QCPAxisRect *rect = rectAt(event->position().toPoint());
    if (rect && (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)) {
        m_dragging = event->button();
        m_dragRect = rect;
        m_dragStart = m_dragLast = event->position().toPoint();
    }
}

void TrendPlot::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (m_dragging == Qt::LeftButton) {
        // Normalized because the drag to restore runs up and left, which would give a negative
        // width and height.
        m_band->setGeometry(QRect(m_dragStart, at).normalized());
        m_band->show();
    } else if (m_dragging == Qt::RightButton) {
        // What was under the mouse stays under it: the time of every row, the values of the
        // row dragged in.
        QCPAxis *time = m_dragRect->axis(QCPAxis::atBottom);
        QCPAxis *value = m_dragRect->axis(QCPAxis::atLeft);
        // Both ends are converted before any range moves. At one second per pixel, a move from x
        // 100 to 110 gives -10, and the axis goes back ten seconds with the mouse.
        const double dt = time->pixelToCoord(m_dragLast.x()) - time->pixelToCoord(at.x());
        const double dv = value->pixelToCoord(m_dragLast.y()) - value->pixelToCoord(at.y());
        QCPRange range = time->range();
        setTimeRange(QCPRange(range.lower + dt, range.upper + dt));
        if (m_dragRect != m_failureRow)
            value->moveRange(dv);
        m_dragLast = at;
        m_zoomed = true;
        updateCaption();
        // Queued, so several moves in quick succession can share one replot.
        replot(rpQueuedReplot);
    }
    QCPAxisRect *rect = rectAt(at);
    if (rect)
        emit pointed(pointText(rect->axis(QCPAxis::atBottom)->pixelToCoord(at.x())));
    else
        emit pointed(QString());
}

void TrendPlot::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != m_dragging)
        return;
    const QPoint end = event->position().toPoint();
    if (m_dragging == Qt::LeftButton) {
        m_band->hide();
        const QPoint d = end - m_dragStart;
        // Both directions must pass the slack: 4 pixels right and 40 down does nothing, 5 and 40
        // zooms. A drag up-right or down-left does nothing either.
        if (d.x() > kDragSlack && d.y() > kDragSlack) {
            QCPAxis *time = m_dragRect->axis(QCPAxis::atBottom);
            QCPAxis *value = m_dragRect->axis(QCPAxis::atLeft);
            setTimeRange(
                QCPRange(time->pixelToCoord(m_dragStart.x()), time->pixelToCoord(end.x())));
            // Pixels count downwards and values upwards, so the end of the drag is the lower
            // value. The failure row keeps its 0 to 1.
            if (m_dragRect != m_failureRow)
                value->setRange(value->pixelToCoord(end.y()), value->pixelToCoord(m_dragStart.y()));
            m_zoomed = true;
            updateCaption();
            replot();
        } else if (d.x() < -kDragSlack && d.y() < -kDragSlack) {
            restoreView();
        }
    }
    m_dragging = Qt::NoButton;
    m_dragRect = nullptr;
}

void TrendPlot::leaveEvent(QEvent *event)
{
    QCustomPlot::leaveEvent(event);
    emit pointed(QString());
}

} // namespace velmora
