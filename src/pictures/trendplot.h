#pragma once

// The trend chart: each direction of the live readings against the time of day on its own
// value axis, one row each, the failed readings marked in a row of their own below; the mouse
// zooms, restores and pans as in the grayscale chart and tells the reading it is over.
#include "pictures/chartdrag.h"
#include "readings/trenddata.h"

#include <qcustomplot.h>

#include <QPoint>

namespace velmora {

class TrendPlot : public QCustomPlot
{
    Q_OBJECT
public:
    explicit TrendPlot(QWidget *parent = nullptr);

    // Draws the data in the span; keeps a zoomed or panned view until restoreView().
    void plotReadings(const TrendData &readings, TrendSpan span);
    void restoreView();
    TrendSpan span() const { return m_span; }
    // The caption printed on the chart: readout address, instrument type and time span shown.
    QString caption() const;
    // Writes the chart: PDF for a name ending in ".pdf", PNG for ".png", JPEG otherwise; an
    // existing file is replaced only by a picture written whole. "" on success, else the
    // reason.
    QString savePicture(const QString &path);
    // The text the hover shows for a time: the reading nearest to it.
    QString pointText(double time) const;

signals:
    void pointed(const QString &text);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    // A language change puts the failures' row label and the caption up in the new language.
    void changeEvent(QEvent *event) override;

private:
    void buildRows();
    QCPAxisRect *rectAt(const QPoint &at) const;
    void setTimeRange(const QCPRange &range);
    void fitValues();
    void updateCaption();
    void pan(const QPoint &from, const QPoint &to);
    void zoom(const QPoint &topLeft, const QPoint &bottomRight);

    const TrendData *m_data = nullptr;
    TrendSpan m_span = TrendSpan::All;
    QCPTextElement *m_caption;
    QList<TrendDirection> m_rowDirections;
    QList<QCPAxisRect *> m_rows;
    QList<QCPGraph *> m_graphs;
    QCPAxisRect *m_failureRow = nullptr;
    QCPGraph *m_failureGraph = nullptr;
    bool m_zoomed = false;
    // The row a drag started in.
    QCPAxisRect *m_dragRect = nullptr;
    ChartDrag m_drag;
};

} // namespace velmora
