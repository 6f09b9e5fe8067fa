#pragma once

// The mouse on a chart, the same on every chart: a left drag down and to the right zooms into
// the rectangle it draws (a band shows it while the button is down), a left drag up and to the
// left restores the full view, and a right drag moves the view with the mouse. The chart says
// where a drag may start and what each gesture does to its axes.
#include <QPoint>

#include <functional>

class QCPAxis;
class QCPRange;
class QMouseEvent;
class QRubberBand;
class QWidget;

namespace velmora {

class ChartDrag
{
public:
    struct Gestures
    {
        // Whether a drag may start here; unset: anywhere.
        std::function<bool(const QPoint &at)> startsAt;
        // The right button moved from `from` to `to`: what was under it stays under it.
        std::function<void(const QPoint &from, const QPoint &to)> pan;
        // The band from its top left to its bottom right corner.
        std::function<void(const QPoint &topLeft, const QPoint &bottomRight)> zoom;
        std::function<void()> restore;
    };

    ChartDrag(QWidget *chart, Gestures gestures);

    // The chart's mouse events, passed on.
    void press(const QMouseEvent &event);
    void move(const QPoint &at);
    void release(const QMouseEvent &event);

private:
    Gestures m_gestures;
    QRubberBand *m_band;
    Qt::MouseButton m_dragging = Qt::NoButton;
    QPoint m_start;
    QPoint m_last;
};

// The range of `axis` moved so that the value under `from` comes under `to`.
QCPRange pannedRange(const QCPAxis &axis, const QPoint &from, const QPoint &to);
// The values of `axis` between two points of a band.
QCPRange bandRange(const QCPAxis &axis, const QPoint &corner, const QPoint &opposite);

} // namespace velmora
