#pragma once

// Setting a readout's real-time clock to the PC's time after showing its own and asking.
#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

namespace velmora {

class ReadoutTarget;

inline const QString kClockSetOkText =
    QStringLiteral(QT_TRANSLATE_NOOP("SettingsMessages", "Set OK"));
inline const QString kClockSetErrorText =
    QStringLiteral(QT_TRANSLATE_NOOP("SettingsMessages", "Set Error"));
// The clock window's time line when the clock could not be read after a set.
inline const QString kClockNotReadAgainText =
    QStringLiteral(QT_TRANSLATE_NOOP("SettingsMessages", "not read after the set"));

enum class ClockOutcome {
    NotSent,   // a check refused ("CommPort not Opened", "Address Error")
    CommError, // the clock could not be read; nothing set
    Declined,  // the question was answered No
    SetError,  // the set frame's reply did not arrive in full
    Done
};

// The readout's clock as a read reply gives it, beside the PC's time when the reply came.
struct ClockReading
{
    // Date and time as the question shows them: "2024-03-05  14:07:09".
    QString shown;
    // The reply's date and time, when its fields make one (the century taken as 20).
    std::optional<QDateTime> readoutTime;
    QDateTime pcTime;
    // Readout's time minus the PC's, in whole seconds; negative when the readout is behind.
    std::optional<qint64> differenceSeconds;
};

// The reading of a clock reply taken at `pcTime`.
ClockReading clockReading(const QString &reply, const QDateTime &pcTime);

// The difference as the clock window shows it beside the readout's time: "12 s behind this
// computer", "3 s ahead of this computer", "in step with this computer".
QString clockDifferenceText(qint64 seconds);

// The question for a clock read: the readout's date and time, then whether to set it.
QString clockQuestion(const ClockReading &reading);
QString clockQuestion(const QString &reply);

// Reads the readout's clock and shows nothing; what it read, or nothing after "Comm Error" (or
// a check's message).
std::optional<ClockReading> queryReadoutClock(const ReadoutTarget &target);

// Called with the clock just read, before the question is asked.
using ClockShown = std::function<void(const ClockReading &reading)>;

// Reads the clock once more without a message, as the clock window does after a set to show
// the drift that is left; nothing when the reply did not arrive in full.
std::optional<ClockReading> readClockAgain(const ReadoutTarget &target);

// Reads the clock, tells `shown` what it read, asks, and sets it to `clock()` taken after the
// answer (the PC's time when no clock is given).
ClockOutcome setReadoutClock(const ReadoutTarget &target,
                             const std::function<QDateTime()> &clock = {},
                             const ClockShown &shown = {});

} // namespace velmora
