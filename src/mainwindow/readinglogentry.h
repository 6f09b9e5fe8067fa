#pragma once

// "Log Readings to File..." in the Readings menu: while it is checked every live reading goes
// to the log's file as it comes.
#include "mainwindow/dialogfolder.h"
#include "readings/readinglog.h"

#include <QObject>

class QAction;
class QMenu;
class QWidget;

namespace velmora {

struct LiveReading;
class Prompter;

class ReadingLogEntry : public QObject
{
    Q_OBJECT
public:
    // Adds the entry to `menu`. The file question and the messages go through `prompter`; the
    // message of a log that had to stop stands over `window`.
    ReadingLogEntry(QMenu &menu, Prompter &prompter, DialogFolder folder, QWidget &window);

    QAction *entry() const { return m_entry; }
    const ReadingLog &log() const { return m_log; }
    // Appends the reading while the log is open. A log that cannot be written stops, with a
    // message that leaves the readings going.
    void append(const LiveReading &reading);

signals:
    // The log opened or closed.
    void changed();
    // The technician closed the log: the file it wrote.
    void fileWritten(const QString &path);

public:
    // Sets the entry's caption in the language chosen (the main window tells it).
    void retranslate();

private:
    void toggled(bool on);
    void uncheck();

    Prompter &m_prompter;
    DialogFolder m_folder;
    QWidget &m_window;
    ReadingLog m_log;
    QAction *m_entry;
};

} // namespace velmora
