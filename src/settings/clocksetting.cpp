// Reading and setting the readout's clock.
#include "settings/clocksetting.h"

#include "link/printable.h"
#include "link/prompter.h"
#include "link/translated.h"
#include "ops/commands.h"
#include "ops/messagetext.h"
#include "settings/readouttarget.h"

namespace velmora {

namespace {

// Reads a readout's clock and sets it to the computer's time once the user agrees. clockReading
// turns a raw reply into a ClockReading, which the question, the callback and the later re-read
// all work from. setReadoutClock runs the whole sequence of check, read, report, ask and set, and
// a failure at one step ends it before the next.
QString replyDate(const QString &reply)
{
    const QStringList parts = commands::readClock(reply);
    // The fields come in the order year, month, day, hour, minute, second, so "24", "03", "05"
    // gives "2024-03-05"; the list must hold all of them, as at() needs a valid index.
    return QStringLiteral("20") + parts.at(0) + QStringLiteral("-") + parts.at(1) +
           QStringLiteral("-") + parts.at(2);
}

QString replyTime(const QString &reply)
{
    const QStringList parts = commands::readClock(reply);
    return parts.at(3) + QStringLiteral(":") + parts.at(4) + QStringLiteral(":") + parts.at(5);
}

QString shownTime(const QString &reply)
{
    return printableReplyText(replyDate(reply)) + QStringLiteral("  ") +
           printableReplyText(replyTime(reply));
}

} // namespace

// Fills `shown` and `pcTime` whatever the digits are, then adds the parsed time and the difference
// only when the fields form a real date and time; those two are set together or both left empty.
ClockReading clockReading(const QString &reply, const QDateTime &pcTime)
{
    ClockReading reading;
    reading.shown = shownTime(reply);
    reading.pcTime = pcTime;
    // Twelve digits exactly: a sign or a blank inside a field is no date.
    const QString digits = commands::readClock(reply).join(QString());
    bool allDigits = digits.size() == 12;
    for (QChar c : digits)
        allDigits = allDigits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (!allDigits)
        return reading;
    // Built with the PC time's spec so that both times are read on the same basis when they are
    // subtracted.
    const QDateTime time(QDate::fromString(replyDate(reply), QStringLiteral("yyyy-MM-dd")),
                         QTime::fromString(replyTime(reply), QStringLiteral("HH:mm:ss")),
                         pcTime.timeSpec());
    // Twelve digits can still name no real moment, such as month 13 or hour 25.
    if (!time.isValid())
        return reading;
    reading.readoutTime = time;
    // The readout counts whole seconds: the PC's time is cut to its second as well.
    QDateTime pcSecond = pcTime;
    // For example, 14:07:09.800 on the PC against 14:07:10 on the readout gives 1 s, where the
    // uncut 200 ms would count as 0.
    pcSecond.setTime(QTime(pcTime.time().hour(), pcTime.time().minute(), pcTime.time().second()));
    reading.differenceSeconds = pcSecond.secsTo(time);
    return reading;
}

QString clockDifferenceText(qint64 seconds)
{
    if (seconds < 0)
        return QCoreApplication::translate("SettingsMessages", "%1 s behind this computer")
            .arg(-seconds);
    if (seconds > 0)
        return QCoreApplication::translate("SettingsMessages", "%1 s ahead of this computer")
            .arg(seconds);
    return QCoreApplication::translate("SettingsMessages", "in step with this computer");
}

QString clockQuestion(const ClockReading &reading)
{
    return QCoreApplication::translate("SettingsMessages", "Current time is %1.")
               .arg(reading.shown) +
           kMessageLineBreak +
           QCoreApplication::translate(
               "SettingsMessages", "Are you sure to change Pendulum's RTC time same as PC'time?");
}

std::optional<ClockReading> readClockAgain(const ReadoutTarget &target)
{
    // Uses runFrame directly instead of target.query, so a missing reply leads to an empty result
    // and no message from here.
    const Exchange read = runFrame(target.link(), target.address(), commands::queryClock());
    if (!read.replied())
        return std::nullopt;
    return clockReading(read.reply, QDateTime::currentDateTime());
}

QString clockQuestion(const QString &reply)
{
    // The time passed here does not reach the text, which uses only `shown`.
    return clockQuestion(clockReading(reply, QDateTime::currentDateTime()));
}

std::optional<ClockReading> queryReadoutClock(const ReadoutTarget &target)
{
    if (!target.ready())
        return std::nullopt;
    const std::optional<QString> reply = target.query(commands::queryClock());
    if (!reply)
        return std::nullopt;
    return clockReading(*reply, QDateTime::currentDateTime());
}

ClockOutcome setReadoutClock(const ReadoutTarget &target, const std::function<QDateTime()> &clock,
                             const ClockShown &shown)
{
    // queryReadoutClock also returns nothing when a check refuses, so checking first keeps NotSent
    // apart from CommError.
    if (!target.ready())
        return ClockOutcome::NotSent;
    const std::optional<ClockReading> reading = queryReadoutClock(target);
    if (!reading)
        return ClockOutcome::CommError;
    if (shown)
        shown(*reading);
    Prompter &prompter = target.prompter();
    if (!prompter.ask(clockQuestion(*reading)))
        return ClockOutcome::Declined;
    // The time is taken when the frame goes out, after the answer.
    const std::optional<Exchange> set = target.run(commands::setClock(clock));
    if (!set)
        return ClockOutcome::NotSent;
    if (!set->replied()) {
        prompter.message(translated("SettingsMessages", kClockSetErrorText));
        return ClockOutcome::SetError;
    }
    prompter.message(translated("SettingsMessages", kClockSetOkText));
    return ClockOutcome::Done;
}

} // namespace velmora
