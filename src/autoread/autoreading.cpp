// Reading and setting the automatic-reading mode, and deleting the stored records.
#include "autoread/autoreading.h"

#include "link/numbers.h"
#include "link/prompter.h"
#include "link/translated.h"
#include "ops/commands.h"
#include "ops/exchange.h"
#include "ops/messagetext.h"
#include "ops/portcheck.h"

namespace velmora {

namespace {

// Looks the text up in the "AutoReading" context, the one the QT_TRANSLATE_NOOP marks in this code
// file it under; a text marked under another context would not be found here.
QString shown(const QString &text)
{
    return translated("AutoReading", text);
}

// A two-character field of the mode reply as a whole number; missing characters read 0.
int pairValue(const QString &field)
{
    return static_cast<int>(roundHalfEven(leadingNumber(field)));
}

} // namespace

const QList<IntervalEntry> &intervalEntries()
{
    // Built once, on the first call, and kept until the program ends, so callers may hold
    // references into it. The order matters: kDefaultIntervalIndex is 7, the place of "01 hour",
    // and has to follow if entries are added or moved.
    static const QList<IntervalEntry> entries{
        {QStringLiteral(QT_TRANSLATE_NOOP("AutoReading", "20 seconds")),
         QStringLiteral("00002000")},
        {QStringLiteral(QT_TRANSLATE_NOOP("AutoReading", "01 minute")), QStringLiteral("00010000")},
        {QStringLiteral(QT_TRANSLATE_NOOP("AutoReading", "02 minutes")),
         QStringLiteral("00020000")},
        {QStringLiteral(QT_TRANSLATE_NOOP("AutoReading", "05 minutes")),
         QStringLiteral("00050000")},
        {QStringLiteral(QT_TRANSLATE_NOOP("AutoReading", "10 minutes")),
         QStringLiteral("00100000")},
        {QStringLiteral(QT_TRANSLATE_NOOP("AutoReading", "20 minutes")),
         QStringLiteral("00200000")},
        {QStringLiteral(QT_TRANSLATE_NOOP("AutoReading", "30 minutes")),
         QStringLiteral("00300000")},
        {QStringLiteral(QT_TRANSLATE_NOOP("AutoReading", "01 hour")), QStringLiteral("01000000")},
    };
    return entries;
}

// Untranslated on purpose: intervalIndex() searches these, so a text finds its entry whatever
// language is shown.
QStringList intervalTexts()
{
    QStringList texts;
    for (const IntervalEntry &entry : intervalEntries())
        texts << entry.text;
    return texts;
}

QStringList shownIntervalTexts()
{
    QStringList texts;
    for (const IntervalEntry &entry : intervalEntries())
        texts << shown(entry.text);
    return texts;
}

// The match is exact, including case and the leading zero: "01 hour" gives 7, "1 hour" gives -1,
// and so does a translated text.
int intervalIndex(const QString &text)
{
    return intervalTexts().indexOf(text);
}

QString AutoReadingSetting::code() const
{
    QString text;
    // Two is a minimum width, not a limit: 5 becomes "05" and -5 stays "-5", but 100 takes three
    // characters and makes the code longer than eight.
    for (int field : fields)
        text += QStringLiteral("%1").arg(field, 2, 10, QLatin1Char('0'));
    return text;
}

AutoReadingSetting autoReadingSettingOf(const QString &reply)
{
    const QStringList fields = commands::readAutoReading(reply);
    AutoReadingSetting setting;
    // The reply splits into the mode first and the four fields after it, hence the shift by one
    // below. At least five items are needed, since at() does not accept an index past the end.
    setting.mode = pairValue(fields.at(0));
    for (int i = 0; i < setting.fields.size(); ++i)
        setting.fields[i] = pairValue(fields.at(i + 1));
    return setting;
}

std::optional<AutoReadingSetting> autoReadingSettingOf(int mode, const QString &code)
{
    constexpr int kFieldWidth = 2;
    AutoReadingSetting setting;
    // Checked first, so that each mid() below yields a full pair: "01000000" is cut into 01, 00,
    // 00, 00 and gives the fields 1, 0, 0, 0. The mode is taken as given.
    if (code.size() != setting.fields.size() * kFieldWidth)
        return std::nullopt;
    setting.mode = mode;
    for (int i = 0; i < setting.fields.size(); ++i)
        setting.fields[i] = pairValue(code.mid(i * kFieldWidth, kFieldWidth));
    // Only the fields code() writes: two digits, or "-" and a digit.
    if (setting.code() != code)
        return std::nullopt;
    return setting;
}

int intervalOfSetting(const AutoReadingSetting &setting)
{
    // In the other modes the fields are hours of the day, and daily times 1, 0, 0, 0 would give
    // "01000000", the same code as "01 hour".
    if (setting.mode != 1)
        return -1;
    const QList<IntervalEntry> &entries = intervalEntries();
    for (int i = 0; i < entries.size(); ++i) {
        // All four fields count, so 1, 0, 0 with a fourth field of 5 matches no entry.
        if (entries.at(i).code == setting.code())
            return i;
    }
    return -1;
}

QString autoReadingDescription(const AutoReadingSetting &setting)
{
    const QList<int> &f = setting.fields;
    // Every mode except 1 is described as fixed daily times, including the 0 of a reply that did
    // not arrive. The interval text leaves out the fourth field.
    if (setting.mode == 1) {
        return QCoreApplication::translate("AutoReading",
                                           "Current Interval is %1 hours %2 minutes %3 seconds")
            .arg(f.at(0))
            .arg(f.at(1))
            .arg(f.at(2));
    }
    return QCoreApplication::translate("AutoReading",
                                       "Current AutoReading Mode is fixed time every day at "
                                       "%1,%2,%3,%4 o'clock.")
        .arg(f.at(0))
        .arg(f.at(1))
        .arg(f.at(2))
        .arg(f.at(3));
}

QString autoReadingDescription(const QString &reply)
{
    return autoReadingDescription(autoReadingSettingOf(reply));
}

std::optional<AutoReadingSetting> queryAutoReading(Link &link, const QString &addressText,
                                                   Prompter &prompter)
{
    if (!requireAddress(addressText, prompter))
        return std::nullopt;
    const Exchange query = runFrame(link, addressText, commands::queryAutoReading());
    // Ends here without a full reply, whereas setAutoReadingMode() carries on, so a caller of this
    // function never gets a setting filled up with zeros.
    if (!requireReply(query, prompter))
        return std::nullopt;
    return autoReadingSettingOf(query.reply);
}

AutoSetOutcome setAutoReadingMode(Link &link, const QString &addressText, int interval,
                                  Prompter &prompter)
{
    // An address outside 1..249 would wrap onto another readout (300 -> 44).
    if (!requireAddress(addressText, prompter))
        return AutoSetOutcome::AddressError;
    const Exchange query = runFrame(link, addressText, commands::queryAutoReading());
    // Called for its message alone. With nothing received, the question below describes mode 0
    // with the hours 0,0,0,0.
    requireReply(query, prompter);
    const AutoReadingSetting current = autoReadingSettingOf(query.reply);
    if (!prompter.ask(
            joinLines({autoReadingDescription(current), shown(kChangeAutoReadingQuestion)})))
        return AutoSetOutcome::Declined;

    const QList<IntervalEntry> &entries = intervalEntries();
    // A position outside the list, such as the -1 of intervalIndex() or intervalOfSetting(),
    // selects entry 7, "01 hour", instead of reading past the list.
    const IntervalEntry &entry =
        entries.at(interval >= 0 && interval < entries.size() ? interval : kDefaultIntervalIndex);
    const Exchange set = runFrame(link, addressText, commands::setAutoReading(entry.code));
    // Success rests on the reply to the set frame; the setting is not queried again.
    if (!set.ok()) {
        prompter.message(shown(kAutoSetErrorText));
        return AutoSetOutcome::Failed;
    }
    prompter.message(shown(kAutoSetOkText));
    return AutoSetOutcome::Done;
}

DeleteOutcome deleteStoredRecords(Link &link, const QString &addressText, Prompter &prompter)
{
    // Checked before the question, so nobody confirms a deletion that cannot be sent.
    if (!requireAddress(addressText, prompter))
        return DeleteOutcome::AddressError;
    if (!prompter.askDestructive(shown(kDeleteQuestion)))
        return DeleteOutcome::Declined;
    const Exchange exchange = runFrame(link, addressText, commands::deleteRecords());
    // Failure means that no full reply came back, not that the records are still there: the
    // readout may have received the frame and its reply been lost.
    if (!exchange.ok()) {
        prompter.message(commErrorText());
        return DeleteOutcome::Failed;
    }
    prompter.message(shown(kDataDeletedText));
    return DeleteOutcome::Done;
}

} // namespace velmora
