// Reading and setting the automatic-reading mode, and deleting the stored records.
#include "autoread/autoreading.h"

#include "link/numbers.h"
#include "link/prompter.h"
#include "ops/commands.h"
#include "ops/exchange.h"
#include "ops/messagetext.h"
#include "ops/portcheck.h"

namespace velmora {

namespace {

// A two-character field of the mode reply as a whole number; missing characters read 0.
int pairValue(const QString &field)
{
    // Rounds to the nearest whole number before the cast, which alone would cut off a fraction.
    return static_cast<int>(roundHalfEven(leadingNumber(field)));
}

} // namespace

const QList<IntervalEntry> &intervalEntries()
{
    // "00002000" is 00 hours, 00 minutes, 20 seconds and the closing 00. Positions matter:
    // kDefaultIntervalIndex (7) must keep pointing at "01 hour" when entries are added or moved.
    static const QList<IntervalEntry> entries{
        {QStringLiteral("20 seconds"), QStringLiteral("00002000")},
        {QStringLiteral("01 minute"), QStringLiteral("00010000")},
        {QStringLiteral("02 minutes"), QStringLiteral("00020000")},
        {QStringLiteral("05 minutes"), QStringLiteral("00050000")},
        {QStringLiteral("10 minutes"), QStringLiteral("00100000")},
        {QStringLiteral("20 minutes"), QStringLiteral("00200000")},
        {QStringLiteral("30 minutes"), QStringLiteral("00300000")},
        {QStringLiteral("01 hour"), QStringLiteral("01000000")},
    };
    return entries;
}

QStringList intervalTexts()
{
    QStringList texts;
    for (const IntervalEntry &entry : intervalEntries())
        texts << entry.text;
    return texts;
}

// The whole text must match, leading zero included: "1 minute" gives -1, which setAutoReadingMode
// would turn into the default interval, so a caller wanting no default must check first.
int intervalIndex(const QString &text)
{
    return intervalTexts().indexOf(text);
}

QString autoReadingDescription(const QString &reply)
{
    // Five fields are read by position, the mode first, so the list must hold at least five even
    // for a short or empty reply.
    const QStringList fields = commands::readAutoReading(reply);
    const int mode = pairValue(fields.at(0));
    const int f1 = pairValue(fields.at(1));
    const int f2 = pairValue(fields.at(2));
    const int f3 = pairValue(fields.at(3));
    const int f4 = pairValue(fields.at(4));
    // Any mode but 1 is described as fixed times. An empty reply, whose fields all read 0,
    // therefore gives "fixed time every day at 0,0,0,0".
    if (mode == 1) {
        return QStringLiteral("Current Interval is %1 hours %2 minutes %3 seconds")
            .arg(f1)
            .arg(f2)
            .arg(f3);
    }
    return QStringLiteral("Current AutoReading Mode is fixed time every day at %1,%2,%3,%4 "
                          "o'clock.")
        .arg(f1)
        .arg(f2)
        .arg(f3)
        .arg(f4);
}

AutoSetOutcome setAutoReadingMode(Link &link, const QString &addressText, int interval,
                                  Prompter &prompter)
{
    // An address outside 1..249 would wrap onto another readout (300 -> 44).
    if (!requireAddress(addressText, prompter))
        return AutoSetOutcome::AddressError;
    const Exchange query = runFrame(link, addressText, commands::queryAutoReading());
    // The result is not tested, so after a failed query the question below still appears, with
    // zeros for what is missing.
    requireReply(query, prompter);
    if (!prompter.ask(joinLines({autoReadingDescription(query.reply), kChangeAutoReadingQuestion})))
        return AutoSetOutcome::Declined;

    const QList<IntervalEntry> &entries = intervalEntries();
    // Positions outside the list fall back to the default: -1 or 8 picks entry 7 and sends
    // "01000000".
    const IntervalEntry &entry =
        entries.at(interval >= 0 && interval < entries.size() ? interval : kDefaultIntervalIndex);
    const Exchange set = runFrame(link, addressText, commands::setAutoReading(entry.code));
    if (!set.ok()) {
        prompter.message(kAutoSetErrorText);
        return AutoSetOutcome::Failed;
    }
    prompter.message(kAutoSetOkText);
    return AutoSetOutcome::Done;
}

DeleteOutcome deleteStoredRecords(Link &link, const QString &addressText, Prompter &prompter)
{
    // Checked before the question, so nobody confirms a deletion for an address that is then
    // refused.
    if (!requireAddress(addressText, prompter))
        return DeleteOutcome::AddressError;
    if (!prompter.askDestructive(kDeleteQuestion))
        return DeleteOutcome::Declined;
    const Exchange exchange = runFrame(link, addressText, commands::deleteRecords());
    // Failed says only that no full reply came; the readout may have carried out the deletion all
    // the same.
    if (!exchange.ok()) {
        prompter.message(kCommErrorText);
        return DeleteOutcome::Failed;
    }
    prompter.message(kDataDeletedText);
    return DeleteOutcome::Done;
}

} // namespace velmora
