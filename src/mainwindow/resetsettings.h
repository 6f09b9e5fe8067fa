#pragma once

// The reset of all settings: a fixed set of wire, offset, switch, invert, swap, clock and
// interval settings and the deletion of stored readings, in one run of up to twelve commands.
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

namespace velmora {

class Link;
class Prompter;

inline const QString kResetPortClosedText =
    QStringLiteral("Please open the com port and search CCD first!");
inline const QString kResetQuestion = QStringLiteral(
    "Do you want to reset all settings (set diameter as 1.5mm, set permitted error as 0.3mm, "
    "turn off the offset, turn off the reference, turn off the invert, turn off the swap, set "
    "clock the same as computer's time, set interval as 1 hour) and delete all data of "
    "pendulum cann't be recover?");
inline const QString kResetSureQuestion = QStringLiteral("Are you sure?");
inline const QString kResetFailedText = QStringLiteral("Reset Failed!");
inline const QString kResetOkText = QStringLiteral("Reset OK!");

// One command of the run. echoLength 0 means the reply only has to arrive in full.
struct ResetStep
{
    QString body;
    int replyLength = 0;
    int echoLength = 0;
    // The reply is stripped of leading and trailing spaces before the echo test.
    bool trimmed = false;
    // The clock command: its body is made from the clock when the step is sent.
    bool setsClock = false;
};

// The commands for an instrument type, in the order sent. The clock command's body holds the
// given time as "03" + YYMMDD + HHMMSS + "FF".
QList<ResetStep> resetSteps(int instrumentType, const QDateTime &now);

enum class ResetOutcome {
    PortClosed,   // "Please open the com port and search CCD first!"
    AddressError, // "Address Error": the address text is outside 1..249; nothing sent
    Declined,     // a question answered No; nothing sent
    Failed,       // "Reset Failed!": a reply missing, short or not echoing the frame
    Done          // "Reset OK!"
};

// Runs the reset on the readout at addressText: checks the port and the address, asks both
// questions, sends the steps of link.InstrumentType and shows the outcome's message. The
// clock (default the PC's) is read when the clock command is built.
ResetOutcome resetAllSettings(Link &link, const QString &addressText, Prompter &prompter,
                              const std::function<QDateTime()> &clock = {});

} // namespace velmora
