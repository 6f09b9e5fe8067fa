#pragma once

// Live readings of the main window and of velmora-cli's read command: one reading at every
// ten-second boundary of the PC's clock, each listed as the time and the value line.
#include "link/translated.h"
#include "ops/livereading.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

namespace velmora {

class Link;
class Prompter;

// The checks before readings start: "CommPort not Opened" when the port is closed, "Address
// Error" when the address text is outside 1..249. Shows the message and returns false.
bool checkLiveReadingStart(Link &link, const QString &addressText, Prompter &prompter);

// Time format of the reading lines: the system's short time format with seconds added where it
// has none ("HH:mm" -> "HH:mm:ss", "h:mm AP" -> "h:mm:ss AP"). The long format is not used as
// it carries the time zone's name on many systems.
QString liveTimeFormat(const QLocale &locale = QLocale::system());

// The reading loop. It does not check the start conditions (see checkLiveReadingStart).
//
// Readings are due when the clock crosses a ten-second boundary (seconds 00, 10, ... 50); the
// loop sleeps until the next one in slices of at most one second that let user input through,
// so stop() from a Stop button or the menu is seen within a second. A reading that starts
// while the clock is still in the boundary's first second is taken at once. If the clock
// jumps over several boundaries (the PC clock set forward), one reading is taken, not a burst;
// boundaries that pass while a window holds the loop are missed, not caught up (setHeld).
//
// The address is read through the callback at every reading, so the address box stays live;
// while it holds no address of 1..249 the line shows "Address Error" and nothing is sent, as a
// wrapped address (300 -> readout 44) would list another readout's values.
//
// When the port closes (a pulled adapter) the loop ends with End::PortLost after listing the
// reading that failed; run() shows "The Commport is error,please change!" and the reason
// through the prompter. The caller then shows its port as closed.
inline const QString kPortLostLineText =
    QStringLiteral(QT_TRANSLATE_NOOP("LiveReadings", "The port was lost: "));
// In the language chosen.
inline QString portLostLineText()
{
    return translated("LiveReadings", kPortLostLineText);
}
inline const QString kWaitingForPortText = QStringLiteral(
    QT_TRANSLATE_NOOP("LiveReadings", "The port was lost: the readings wait for it to come back"));
// In the language chosen.
inline QString waitingForPortText()
{
    return translated("LiveReadings", kWaitingForPortText);
}

class LiveReadings
{
public:
    using Clock = std::function<QDateTime()>;
    using AddressSource = std::function<QString()>;
    using LineSink = std::function<void(const QString &line)>;
    // Runs one reading's exchange; the window marks the line busy around it, the waits
    // between two readings stay free.
    using ReadingScope = std::function<void(const std::function<void()> &reading)>;
    // The state the window shows beside the list while it waits for a lost port ("" once the
    // wait is over).
    using StatusSink = std::function<void(const QString &status)>;
    using ReadingSink = std::function<void(const LiveReading &reading)>;

    enum class End { Stopped, CountReached, PortLost };

    // An empty clock means the PC's (QDateTime::currentDateTime).
    // The instrument type is looked at for every reading: the main window's may change between
    // two of them.
    LiveReadings(Link &link, const Instrument &instrument, AddressSource address,
                 Prompter &prompter, Clock clock = {});

    void setOnLine(LineSink sink) { m_onLine = std::move(sink); }
    void setReadingScope(ReadingScope scope) { m_readingScope = std::move(scope); }
    // A port lost while readings run (a cable pulled) is waited for instead of ending them:
    // one line says it was lost, the status says the readings wait, and once the same device
    // is there again it is opened and the readings go on at the next boundary. stop() ends
    // the wait; the end is then End::PortLost.
    void setWaitForLostPort(bool wait, StatusSink status = {})
    {
        m_waitForLostPort = wait;
        m_onStatus = std::move(status);
    }
    // Told of every reading, with its fields, after its line.
    void setOnReading(ReadingSink sink) { m_onReading = std::move(sink); }
    // Told of what the line showed about a failed reading (an echo that nobody takes off),
    // before its line; without it the note stands in the reading's line after the failure.
    using NoteSink = std::function<void(const QString &note)>;
    void setOnNote(NoteSink sink) { m_onNote = std::move(sink); }
    // Several readouts in turn: at every boundary each address of the list is read, one line
    // each, the line led by the address in two digits and a blank. The count then counts
    // passes. An empty list reads the address source's one address.
    void setAddresses(const QStringList &addresses) { m_addresses = addresses; }
    // Ends after this many readings; 0 (the default) reads until stop().
    void setMaxCount(int count) { m_maxCount = count; }
    void setTimeFormat(const QString &format) { m_timeFormat = format; }
    // Longest sleep between two looks at the clock and the stop flag (one second): how soon
    // stop() is seen. A test whose clock runs fast shortens it to match.
    void setLongestWait(int ms) { m_longestWaitMs = ms > 0 ? ms : 1; }

    // A window opened from inside a wait (a dialog, a message box, a file dialog) holds the loop
    // until it closes. The boundaries that pass while a window holds it are not read late once
    // it has closed: the next reading waits for the next boundary, and the ones missed are told
    // once, as a reading with Status::Missed at the first of them (to setOnReading, not as a
    // line). The window says when such a window opens and closes.
    void setHeld(bool held)
    {
        m_held = held;
        m_heldInWait = m_heldInWait || held;
    }
    bool isHeld() const { return m_held; }

    // Runs until stopped, the count is reached or the port is lost.
    End run();
    // May be called from inside a wait of run() (a click, velmora-cli's Ctrl+C).
    void stop() { m_stopRequested.store(true); }
    bool isRunning() const { return m_running; }
    int count() const { return m_count; }
    // Readings of the last run that failed: " CommError", a failed Z value, "Address Error".
    int failures() const { return m_failures; }

    // One line as the list shows it: time text, two spaces, the reading's result.
    static QString line(const QString &timeText, const QString &result)
    {
        return timeText + QStringLiteral("  ") + result;
    }

private:
    QString takeReading(const QDateTime &time);
    // True when the lost port is open again, false when it cannot come back or stop() came.
    bool waitForLostPort(const QString &reason);
    LiveReading takeReading(const QDateTime &time, const QString &addressText);
    void takePass(const QDateTime &time);
    void tellMissed(const QDateTime &now, qint64 firstBoundaryMs);

    Link &m_link;
    const Instrument &m_instrument;
    AddressSource m_address;
    Prompter &m_prompter;
    Clock m_clock;
    LineSink m_onLine;
    ReadingScope m_readingScope;
    StatusSink m_onStatus;
    bool m_waitForLostPort = false;
    ReadingSink m_onReading;
    NoteSink m_onNote;
    QStringList m_addresses;
    QString m_timeFormat;
    int m_maxCount = 0;
    int m_longestWaitMs = 1000;
    int m_count = 0;
    int m_failures = 0;
    bool m_running = false;
    bool m_held = false;
    // A window held the loop at some time during the wait in progress.
    bool m_heldInWait = false;
    std::atomic<bool> m_stopRequested{false};
};

} // namespace velmora
