#pragma once

// What the main window keeps for a technician around its own controls: the log of live
// readings to a file, the trend window, the reading list's Copy and Save as CSV, the status
// line along the bottom (with the file the main window's windows wrote last) and the memory
// between starts. It hooks onto the main window's signals and controls, so the main window's
// own layout and handlers stay as they are.
#include "mainwindow/trendwindow.h"
#include "ops/livereading.h"
#include "readings/readinglog.h"
#include "readings/trenddata.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QSettings;

namespace velmora {

class Form1;
class WindowMemory;
class WrittenFileLine;

class Form1Additions : public QObject
{
    Q_OBJECT
public:
    explicit Form1Additions(Form1 &form);
    ~Form1Additions() override;

    // Remembers in these settings from now on, and restores what they hold: the port (when
    // it is still listed), the instrument type, the address and the window positions.
    void rememberIn(std::unique_ptr<QSettings> settings);
    // The folder last chosen for a dialog or a kind of file ("" when nothing is remembered),
    // and the note of a folder chosen for it: the file dialogs of every window open there.
    QString folder(const QString &dialog) const;
    void keepFolder(const QString &dialog, const QString &folder);

    QAction *logEntry() const { return m_logEntry; }
    QAction *trendEntry() const { return m_trendEntry; }
    const ReadingLog &log() const { return m_log; }
    const TrendData &trend() const { return m_trend; }
    TrendWindow *trendWindow() const { return m_trendWindow; }
    // The readings of the list, in its order (the list shows their lines).
    const QList<LiveReading> &listed() const { return m_listed; }
    QLabel *statusLine() const { return m_status; }
    // In the status line: "Wrote" and the file a window opened from here wrote last, or the
    // log once it is closed; hidden until then.
    WrittenFileLine *writtenLine() const { return m_written; }
    // The reading list's context menu, as it is built for a right click.
    QMenu *listMenu();

    // The selected lines of the list, in list order, one per line.
    QString selectedLines() const;
    void copySelected() const;
    // Writes the list's readings as the log's CSV lines; "" or the reason.
    QString saveListAsCsv(const QString &path) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void addEntries();
    void logEntryToggled(bool on);
    void stopLog(const QString &message);
    void onReading(const LiveReading &reading);
    void onRunning(bool running);
    void openTrend();
    void placeTraffic(QWidget *window);
    void saveListEntry();
    void showStatus();
    void showWritten(const QString &path);
    void followPortEcho(bool chosenFromList);
    void restore();
    void rememberGeometry(QWidget *window, const QString &name);
    void setFolder(const QString &dialog, const QString &path);

    Form1 &m_form;
    ReadingLog m_log;
    TrendData m_trend;
    QList<LiveReading> m_listed;
    bool m_running = false;
    // A window opened from the main window holds the readings.
    bool m_held = false;
    QAction *m_logEntry = nullptr;
    QAction *m_trendEntry = nullptr;
    QPointer<TrendWindow> m_trendWindow;
    QPointer<QWidget> m_trafficWindow;
    QLabel *m_status = nullptr;
    WrittenFileLine *m_written = nullptr;
    QFrame *m_writtenRule = nullptr;
    QMenu *m_listMenu = nullptr;
    std::unique_ptr<WindowMemory> m_memory;
};

} // namespace velmora
