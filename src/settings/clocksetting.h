#pragma once

// Setting a readout's real-time clock to the PC's time after showing its own and asking.
#include <QDateTime>
#include <QString>

#include <functional>

namespace velmora {

class ReadoutTarget;

inline const QString kClockSetOkText = QStringLiteral("Set OK");
inline const QString kClockSetErrorText = QStringLiteral("Set Error");

enum class ClockOutcome {
    NotSent,   // a check refused ("CommPort not Opened", "Address Error")
    CommError, // the clock could not be read; nothing set
    Declined,  // the question was answered No
    SetError,  // the set frame's reply did not arrive in full
    Done
};

// The question for a clock reply: the readout's date and time, then whether to set it.
QString clockQuestion(const QString &reply);

// Reads the clock, asks, and sets it to `clock()` taken after the answer (the PC's time when
// no clock is given).
ClockOutcome setReadoutClock(const ReadoutTarget &target,
                             const std::function<QDateTime()> &clock = {});

} // namespace velmora
