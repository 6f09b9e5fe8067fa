// Reading and setting the readout's clock.
#include "settings/clocksetting.h"

#include "link/printable.h"
#include "link/prompter.h"
#include "ops/commands.h"
#include "ops/messagetext.h"
#include "settings/readouttarget.h"

namespace velmora {

QString clockQuestion(const QString &reply)
{
    const QString date = QStringLiteral("20") + replyField(reply, 6, 2) + QStringLiteral("-") +
                         replyField(reply, 8, 2) + QStringLiteral("-") + replyField(reply, 10, 2);
    const QString time = replyField(reply, 12, 2) + QStringLiteral(":") + replyField(reply, 14, 2) +
                         QStringLiteral(":") + replyField(reply, 16, 2);
    return QStringLiteral("Current time is ") + printableReplyText(date) + QStringLiteral("  ") +
           printableReplyText(time) + QStringLiteral(".") + kMessageLineBreak +
           QStringLiteral("Are you sure to change Pendulum's RTC time same as PC'time?");
}

ClockOutcome setReadoutClock(const ReadoutTarget &target, const std::function<QDateTime()> &clock)
{
    if (!target.ready())
        return ClockOutcome::NotSent;
    const std::optional<QString> reply = target.query(commands::queryClock());
    if (!reply)
        return ClockOutcome::CommError;
    Prompter &prompter = target.prompter();
    if (!prompter.ask(clockQuestion(*reply)))
        return ClockOutcome::Declined;
    // The time is taken when the frame goes out, after the answer.
    const std::optional<Exchange> set = target.run(commands::setClock(clock).withoutDiscard());
    if (!set)
        return ClockOutcome::NotSent;
    if (!set->replied()) {
        prompter.message(kClockSetErrorText);
        return ClockOutcome::SetError;
    }
    prompter.message(kClockSetOkText);
    return ClockOutcome::Done;
}

} // namespace velmora
