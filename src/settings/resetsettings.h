#pragma once

// The reset of all settings: a fixed set of wire, offset, switch, invert, swap, clock and
// interval settings and the deletion of stored readings, in one run of up to twelve commands.
#include "link/instrument.h"
#include "link/translated.h"
#include "ops/exchange.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

namespace velmora {

class Link;
class Prompter;

inline const QString kResetPortClosedText = QStringLiteral(
    QT_TRANSLATE_NOOP("ResetSettings", "Please open the com port and search CCD first!"));
// In the language chosen.
inline QString resetPortClosedText()
{
    return translated("ResetSettings", kResetPortClosedText);
}
inline const QString kResetQuestion = QStringLiteral(QT_TRANSLATE_NOOP(
    "ResetSettings",
    "Do you want to reset all settings (set diameter as 1.5mm, set permitted error as 0.3mm, "
    "turn off the offset, turn off the reference, turn off the invert, turn off the swap, set "
    "clock the same as computer's time, set interval as 1 hour) and delete all data of "
    "pendulum cann't be recover?"));
// In the language chosen.
inline QString resetQuestion()
{
    return translated("ResetSettings", kResetQuestion);
}
inline const QString kResetSureQuestion =
    QStringLiteral(QT_TRANSLATE_NOOP("ResetSettings", "Are you sure?"));
// In the language chosen.
inline QString resetSureQuestion()
{
    return translated("ResetSettings", kResetSureQuestion);
}
inline const QString kResetFailedText =
    QStringLiteral(QT_TRANSLATE_NOOP("ResetSettings", "Reset Failed!"));
// In the language chosen.
inline QString resetFailedText()
{
    return translated("ResetSettings", kResetFailedText);
}
inline const QString kResetOkText = QStringLiteral(QT_TRANSLATE_NOOP("ResetSettings", "Reset OK!"));
// In the language chosen.
inline QString resetOkText()
{
    return translated("ResetSettings", kResetOkText);
}

// The frames of the run for an instrument type, in the order sent. The clock frame carries
// the clock's time at the moment it is sent.
QList<SettingFrame> resetFrames(Instrument instrument, const std::function<QDateTime()> &clock);

enum class ResetOutcome {
    PortClosed,   // "Please open the com port and search CCD first!"
    AddressError, // "Address Error": the address text is outside 1..249; nothing sent
    Declined,     // a question answered No; nothing sent
    Failed,       // "Reset Failed!": a reply missing, short or not echoing the frame
    Done          // "Reset OK!"
};

// Runs the reset on the readout at addressText: checks the port and the address, asks both
// questions, sends the steps of the instrument type and shows the outcome's message. The
// clock (default the PC's) is read when the clock command is built.
ResetOutcome resetAllSettings(Link &link, const Instrument &instrument, const QString &addressText,
                              Prompter &prompter, const std::function<QDateTime()> &clock = {});

} // namespace velmora
