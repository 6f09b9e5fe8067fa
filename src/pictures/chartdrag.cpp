// Zoom, restore and pan of a chart under the mouse.
#include "pictures/chartdrag.h"

#include <qcustomplot.h>

#include <QMouseEvent>
#include <QRubberBand>

#include <algorithm>

namespace velmora {

namespace {

// Movement below this many pixels is a click, not a drag.
constexpr int kDragSlack = 4;

double along(const QCPAxis &axis, const QPoint &at)
{
    return axis.pixelToCoord(axis.orientation() == Qt::Horizontal ? at.x() : at.y());
}

} // namespace

ChartDrag::ChartDrag(QWidget *chart, Gestures gestures)
    : m_gestures(std::move(gestures)), m_band(new QRubberBand(QRubberBand::Rectangle, chart))
{
}

void ChartDrag::press(const QMouseEvent &event)
{
    // A second button pressed during a drag is ignored, and only the release of the first one ends
    // it.
    if (m_dragging != Qt::NoButton)
        return;
    if (event.button() != Qt::LeftButton && event.button() != Qt::RightButton)
        return;
    const QPoint at = event.position().toPoint();
    if (m_gestures.startsAt && !m_gestures.startsAt(at))
        return;
    m_dragging = event.button();
    m_start = m_last = at;
}

void ChartDrag::move(const QPoint &at)
{
    if (m_dragging == Qt::LeftButton) {
        m_band->setGeometry(QRect(m_start, at).normalized());
        m_band->show();
    } else if (m_dragging == Qt::RightButton) {
        // Passes on just the step since the last move, because the view has already followed the
        // earlier ones.
        m_gestures.pan(m_last, at);
        m_last = at;
    }
}

void ChartDrag::release(const QMouseEvent &event)
{
    if (event.button() != m_dragging)
        return;
    const QPoint end = event.position().toPoint();
    if (m_dragging == Qt::LeftButton) {
        m_band->hide();
        const QPoint d = end - m_start;
        // Both directions must pass the slack: (5, 5) zooms and (-5, -5) restores, while (50, -50)
        // does nothing.
        if (d.x() > kDragSlack && d.y() > kDragSlack)
            m_gestures.zoom(m_start, end);
        else if (d.x() < -kDragSlack && d.y() < -kDragSlack)
            m_gestures.restore();
    }
    m_dragging = Qt::NoButton;
}

QCPRange pannedRange(const QCPAxis &axis, const QPoint &from, const QPoint &to)
{
    // On a linear axis showing 0 to 10 over 100 pixels, a move of 20 pixels to the right shifts by
    // -2 and gives -2 to 8.
    const double shift = along(axis, from) - along(axis, to);
    return QCPRange(axis.range().lower + shift, axis.range().upper + shift);
}

QCPRange bandRange(const QCPAxis &axis, const QPoint &corner, const QPoint &opposite)
{
    const double a = along(axis, corner);
    const double b = along(axis, opposite);
    // Sorted because pixel y grows downwards, so the upper corner usually has the larger value.
    return QCPRange(std::min(a, b), std::max(a, b));
}

} // namespace velmora
