#pragma once

// The grayscale chart window (caption "Gray Scale Graph"): on opening it reads the pixel line
// of the sensor its menu entry named, shows its progress, draws the chart and offers saving
// the chart as a picture and the values as a data file.
#include "grayscale/graydata.h"
#include "windowkit/longwork.h"
#include "windowkit/menuwindows.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace velmora {

class GrayPlot;
class WrittenFileLine;
struct GrayProgress;

class GrayScaleChart : public QDialog
{
    Q_OBJECT
public:
    GrayScaleChart(WindowContext &context, QWidget *parent = nullptr);

    // The opening sequence: hint, reading header, the read, the chart and its title. Runs
    // once, when the window is first shown.
    void Form_Activate();
    const GrayData &grayData() const { return m_data; }
    // Shows the read's progress: the bar, and beside it the count and the time left.
    void showProgress(const GrayProgress &progress);

    QLabel *Label1;
    QPushButton *Command1;
    QPushButton *Command2;
    // Cancel of the read, shown while the line arrives.
    QPushButton *Command3;
    GrayPlot *TChart1;
    // The line's progress while it arrives, its count and time left beside the bar; the
    // pixel under the mouse after.
    QProgressBar *Progress;
    QLabel *ProgressText;
    QLabel *PixelReadout;
    // Under the hint, once a save has written its file.
    WrittenFileLine *FileLine;

    // Closing the window while the read runs ends the read at once.
    void reject() override;

    // The window's fixed texts in the language installed now.
    void retranslate();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Form_Resize();
    // The hint above the chart: how the mouse zooms and pans.
    static QString hintText();
    // Shows the file's line and moves the chart's top under it; the main window, where the
    // window was opened from it, names the file as well.
    void showWrittenFile(const QString &path);

    WindowContext &m_context;
    GrayData m_data;
    bool m_activated = false;
    // The read of the line: a close ends it without waiting for the rest of the line (the
    // link's next text waits for it), and the window goes at once.
    LongWork m_read;
    // What the pixel readout shows off the curve: the read's outcome ("" after a stored line).
    QString m_outcome;
    // What a saved picture says of the last stored read.
    QString m_pictureNote;
};

} // namespace velmora
