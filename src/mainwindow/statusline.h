#pragma once

// The status line along the bottom of the main window: the port, the address, the instrument
// type, the readings' state and the log, and beside them the file a window opened from the main
// window wrote last.
#include <QObject>
#include <QString>

class QFrame;
class QLabel;
class QStatusBar;

namespace velmora {

class WrittenFileLine;

// What the status line shows of the main window, as it is now.
struct StatusFacts
{
    enum class Readings { Stopped, Running, Paused };

    QString port;
    bool portOpen = false;
    QString address;
    int instrumentType = 1;
    Readings readings = Readings::Stopped;
    // The log's file, or "" while there is no log.
    QString logPath;
};

class StatusLine : public QObject
{
    Q_OBJECT
public:
    // Puts its texts into the bar (which then shows no size grip).
    explicit StatusLine(QStatusBar &bar);

    void show(const StatusFacts &facts);
    // Shows the last facts again in the language chosen (the main window tells it).
    void retranslate();
    // "Wrote" and the file; an empty path leaves the line as it is. Hidden until the first.
    void showWritten(const QString &path);

    QLabel *label() const { return m_label; }
    WrittenFileLine *writtenLine() const { return m_written; }

private:
    QLabel *m_label;
    WrittenFileLine *m_written;
    QFrame *m_writtenRule;
    StatusFacts m_facts;
};

} // namespace velmora
