// The clock window.
#include "settingswindow/settime.h"

#include "link/translated.h"
#include "settings/clocksetting.h"
#include "windowkit/tooltips.h"

#include <QLabel>
#include <QLineEdit>

namespace velmora {

// Shows a readout's clock beside its difference and sets it, for the address typed in the box. A
// click runs setReadoutClock() inside runOperation() with a callback that fills Label3, and after
// a completed set the clock is read again and shown through the same callback.
SetTime::SetTime(WindowContext &context, QWidget *parent)
    : SettingsDialog(context, parent, "SetTime", QString())
{
    m_rows.row().label(Label1, "Label1", QString()).box(Text1, "Text1");
    m_rows.row().label(Label2, "Label2", QString()).make(Label3, "Label3", 2);
    m_rows.row()
        .button(Command1, "Command1", QString(), &SetTime::Command1_Click, Qt::AlignLeft)
        .button(Command2, "Command2", QString(), &SetTime::Command2_Click, Qt::AlignRight);
    retranslate();
    Form_Load();
}

void SetTime::retranslate()
{
    setWindowTitle(tr("Set Clock"));
    Label1->setText(tr("Pendulum Addr:"));
    Label2->setText(tr("Readout's time:"));
    Command1->setText(tr("Set"));
    Command2->setText(tr("Exit"));
    giveTooltips(
        this, {
                  {"Text1", addressBoxTip()},
                  {"Command1", tr("Read the readout's clock, then set it to this computer's time")},
                  {"Command2", tr("Close the window")},
              });
}

void SetTime::Form_Load()
{
    // The main address is only a starting value; the click uses whatever the box holds then.
    Text1->setText(m_context.mainAddress());
}

void SetTime::Command1_Click()
{
    // The readout's time and its difference stand beside each other before the question.
    const ClockShown shown = [this](const ClockReading &reading) {
        // The difference is optional, so a reading without one is shown as the bare time, with no
        // parentheses.
        if (reading.differenceSeconds)
            Label3->setText(
                tr("%1  (%2)").arg(reading.shown, clockDifferenceText(*reading.differenceSeconds)));
        else
            Label3->setText(reading.shown);
    };
    // The callback is a local captured by reference, so the operation must run before this method
    // returns.
    runOperation([this, &shown] {
        // The target is taken once, so the set and the second reading go to the same address even
        // if the box is edited in between.
        const ReadoutTarget target = targetOf(Text1);
        // Any outcome but Done ends here, and the label keeps what the callback last put there.
        if (setReadoutClock(target, {}, shown) != ClockOutcome::Done)
            return;
        // The line shows the clock as the set left it, not the drift it was set from.
        if (const std::optional<ClockReading> after = readClockAgain(target))
            shown(*after);
        else
            Label3->setText(translated("SettingsMessages", kClockNotReadAgainText));
    });
}

void SetTime::Command2_Click()
{
    close();
}

} // namespace velmora
