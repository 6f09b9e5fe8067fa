#pragma once

// The trend window: stays open beside the main window and plots the live readings as they
// come, with the span to show, the reading under the mouse and Save Graph. The file a save wrote
// is named in the main window's status line, where the window has one to tell, or else on a
// line of its own under the plot.
#include "readings/trenddata.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

namespace velmora {

class Prompter;
class TrendPlot;
class WrittenFileLine;

class TrendWindow : public QWidget
{
    Q_OBJECT
public:
    TrendWindow(const TrendData &readings, Prompter &prompter, QWidget *parent = nullptr);

    // Draws the data again: after every reading.
    void refresh();
    // Shows a collector's readings of one readout in place of the live ones (the live ones go
    // on being kept and come back with the Live Readings button).
    void showStationReadings(const TrendData &readings, const QString &title);
    QPushButton *stationButton() const { return m_stationButton; }
    QPushButton *liveButton() const { return m_liveButton; }
    bool showsStation() const { return m_shown == &m_station; }
    TrendPlot *plot() const { return m_plot; }
    QComboBox *spanBox() const { return m_span; }
    QPushButton *saveButton() const { return m_save; }
    QLabel *pointLabel() const { return m_point; }
    // Why the trend starts where it does (the address changed); hidden while there is none.
    QLabel *noteLabel() const { return m_note; }
    WrittenFileLine *writtenLine() const { return m_written; }
    // The folder Save Graph opens in, and where it tells of the one it used.
    void setSaveFolder(const QString &folder) { m_folder = folder; }
    void setOnFolderUsed(std::function<void(const QString &)> told)
    {
        m_folderUsed = std::move(told);
    }
    // Told of each picture written, in place of the window's own line.
    void setOnFileWritten(std::function<void(const QString &)> told)
    {
        m_fileWritten = std::move(told);
    }

protected:
    void changeEvent(QEvent *event) override;

private:
    // Sets every fixed text of the window in the language chosen.
    void retranslate();
    void saveGraph();
    void openStation();
    void showLive();

    const TrendData &m_data;
    TrendData m_station;
    const TrendData *m_shown;
    Prompter &m_prompter;
    TrendPlot *m_plot;
    QComboBox *m_span;
    QPushButton *m_save;
    QPushButton *m_stationButton;
    QPushButton *m_liveButton;
    QLabel *m_point;
    QLabel *m_note;
    WrittenFileLine *m_written;
    QLabel *m_hint;
    // What the station readings shown are called.
    QString m_stationTitle;
    QString m_folder;
    std::function<void(const QString &)> m_folderUsed;
    std::function<void(const QString &)> m_fileWritten;
};

} // namespace velmora
