// The clock window.
#include "settingswindow/settime.h"

#include "settings/clocksetting.h"
#include "windowkit/tooltips.h"

#include <QLabel>
#include <QLineEdit>

namespace velmora {

SetTime::SetTime(WindowContext &context, QWidget *parent)
    : SettingsDialog(context, parent, "SetTime", QStringLiteral("Set Clock"))
{
    m_rows.row().label(Label1, "Label1", QStringLiteral("Pendulum Addr:")).box(Text1, "Text1");
    m_rows.row()
        .label(Label2, "Label2", QStringLiteral("Readout's time:"))
        .make(Label3, "Label3", 2);
    m_rows.row()
        .button(Command1, "Command1", QStringLiteral("Set"), &SetTime::Command1_Click,
                Qt::AlignLeft)
        .button(Command2, "Command2", QStringLiteral("Exit"), &SetTime::Command2_Click,
                Qt::AlignRight);
    giveTooltips(
        this, {
                  {"Text1", addressBoxTip()},
                  {"Command1",
                   QStringLiteral("Read the readout's clock, then set it to this computer's time")},
                  {"Command2", QStringLiteral("Close the window")},
              });
    Form_Load();
}

void SetTime::Form_Load()
{
    Text1->setText(m_context.mainAddress());
}

void SetTime::Command1_Click()
{
    // The readout's time and its difference stand beside each other before the question.
    const ClockShown shown = [this](const ClockReading &reading) {
        QString text = reading.shown;
        if (reading.differenceSeconds)
            text += QStringLiteral("  (") + clockDifferenceText(*reading.differenceSeconds) +
                    QStringLiteral(")");
        Label3->setText(text);
    };
    runOperation([this, &shown] {
        const ReadoutTarget target = targetOf(Text1);
        if (setReadoutClock(target, {}, shown) != ClockOutcome::Done)
            return;
        // The line shows the clock as the set left it, not the drift it was set from.
        if (const std::optional<ClockReading> after = readClockAgain(target))
            shown(*after);
        else
            Label3->setText(kClockNotReadAgainText);
    });
}

void SetTime::Command2_Click()
{
    close();
}

} // namespace velmora
