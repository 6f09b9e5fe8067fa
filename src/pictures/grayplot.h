#pragma once

// The grayscale chart: the pixel curve against the position along the sensor, the red
// boundary lines of the measuring range, the fixed axes with their labels and the header; the
// mouse zooms, restores and pans as the window's hint says and tells which pixel it is over.
// The window shows it; velmora-cli's picture writer draws it off screen.
#include "grayscale/graydata.h"
#include "pictures/chartdrag.h"

#include <qcustomplot.h>

#include <QCoreApplication>
#include <QPoint>
#include <QString>

namespace velmora {

// As it stands; the chart shows it translated (context "GrayPlot").
inline const QString kReadingHeaderText =
    QStringLiteral(QT_TRANSLATE_NOOP("GrayPlot", "Reading grayscale data .... Please wait!"));

// "Grayscale Graph of CCD's Pixels (X-direction)".
QString grayChartTitle(const QString &direction);

class GrayPlot : public QCustomPlot
{
    Q_OBJECT
public:
    explicit GrayPlot(QWidget *parent = nullptr);

    // Empties the chart and puts the reading header up.
    void showReading();
    // Puts the chart's title for the sensor up.
    void showTitle(const QString &direction);
    // Draws pixels 1 to N of `data` for the sensor and instrument type, with their axes,
    // labels and boundary lines, and shows the full view.
    void plotLine(const GrayData &data, const QString &direction, int instrumentType);
    QString header() const;
    void setHeader(const QString &text);

    // The whole curve, its boundary lines and labels.
    void restoreFullView();
    QCPRange fullXRange() const { return m_fullX; }

    // Writes the chart as drawn to a picture file: PNG when the name ends in ".png", JPEG
    // otherwise, as writeChartPicture writes it: an existing file is replaced only by a
    // picture written whole, a file that cannot be written is left as it was. `note`, when given,
    // goes in small type into the picture's top left corner (the chart on screen is left without
    // it). "" on success, else the system's reason.
    QString savePicture(const QString &path, const QString &note = {});

signals:
    // The pixel under the mouse: its number, position and gray value, or "" off the curve.
    void pointed(const QString &text);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    // A language change puts the reading header or the title up again in the new language.
    void changeEvent(QEvent *event) override;
    // Lays the chart out (for the screen and for a picture alike), then moves the "(mm)"
    // caption clear of the last number by the pixels this layout gives the axis.
    void updateLayout() override;

private:
    void point(const QPoint &at);
    // Before each drawing: the full view's labels, or for a zoomed or panned view numbers that
    // fit it and both captions at the visible ends.
    void updateTicks();
    // The full view's millimetre numbers and the caption with `blanks` before it.
    QSharedPointer<QCPAxisTickerText> fullMmTicks(int blanks) const;
    // The blanks the caption needs on the axis as laid out now.
    int captionBlanks() const;

    // What the header shows: the reading header, the title of this sensor, or a text of the
    // caller's own.
    enum class HeaderKind { Text, Reading, Title };
    HeaderKind m_headerKind = HeaderKind::Text;
    QString m_titleDirection;
    double m_range = 50;
    bool m_drawn = false;
    QCPTextElement *m_header;
    ChartDrag m_drag;
    QCPRange m_fullX{-2, 53};
    const GrayData *m_data = nullptr;
    int m_type = 1;
    // The full view's ticks are on the axis, with this many blanks before the caption.
    bool m_fullTicks = false;
    int m_captionBlanks = 0;
};

} // namespace velmora
