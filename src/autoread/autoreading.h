#pragma once

// The automatic-reading setting of a readout: the eight intervals the tool offers, the
// description of the setting a readout reports, setting an interval and deleting the stored
// records. No widgets: the window and velmora-cli share these.
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

namespace velmora {

class Link;
class Prompter;

// The texts as they stand; what is shown is their translation (context "AutoReading").
inline const QString kChangeAutoReadingQuestion =
    QStringLiteral(QT_TRANSLATE_NOOP("AutoReading", "Change AutoReading Mode?"));
inline const QString kAutoSetOkText = QStringLiteral(QT_TRANSLATE_NOOP("AutoReading", "Set OK"));
inline const QString kAutoSetErrorText =
    QStringLiteral(QT_TRANSLATE_NOOP("AutoReading", "Set Error"));
inline const QString kDeleteQuestion = QStringLiteral(
    QT_TRANSLATE_NOOP("AutoReading", "Are you sure to delete data saved in Pendulum Readout"));
inline const QString kDataDeletedText =
    QStringLiteral(QT_TRANSLATE_NOOP("AutoReading", "Data Deleted"));

struct IntervalEntry
{
    // As the interval list shows it ("20 seconds").
    QString text;
    // Hours, minutes, seconds and "00", two digits each.
    QString code;
};

// The interval list in its order; the list opens on the last, "01 hour".
const QList<IntervalEntry> &intervalEntries();
constexpr int kDefaultIntervalIndex = 7;
// The entries' texts, in list order, as they stand (what velmora-cli takes).
QStringList intervalTexts();
// The same texts translated, as the interval list shows them.
QStringList shownIntervalTexts();
// The position of an entry's text in the list, -1 for none.
int intervalIndex(const QString &text);

// The automatic-reading setting as the mode query reads it: the mode (1: interval mode) and
// four fields; in interval mode hours, minutes, seconds and a fourth the tool writes as "00",
// otherwise the hours of the day at which the readout reads.
struct AutoReadingSetting
{
    int mode = 0;
    QList<int> fields{0, 0, 0, 0};

    // The four fields, two digits each; in interval mode the interval's code as the set frame
    // carries it ("01000000").
    QString code() const;
    bool operator==(const AutoReadingSetting &other) const
    {
        return mode == other.mode && fields == other.fields;
    }
};

// The setting of a reply to the mode query; what did not arrive reads 0.
AutoReadingSetting autoReadingSettingOf(const QString &reply);
// The setting of a mode and a code of four two-digit fields, or nothing when the code is not
// four such fields.
std::optional<AutoReadingSetting> autoReadingSettingOf(int mode, const QString &code);
// The list position of the setting's interval, -1 when the list offers none (fixed daily
// times, another interval).
int intervalOfSetting(const AutoReadingSetting &setting);

// The description of a setting, and of the setting in a reply to the mode query.
QString autoReadingDescription(const AutoReadingSetting &setting);
QString autoReadingDescription(const QString &reply);

// Reads the setting and shows nothing; nothing after "Address Error" or "Comm Error".
std::optional<AutoReadingSetting> queryAutoReading(Link &link, const QString &addressText,
                                                   Prompter &prompter);

enum class AutoSetOutcome {
    AddressError, // "Address Error": nothing sent
    Declined,     // "Change AutoReading Mode?" answered No; no set frame sent
    Failed,       // "Set Error": the set frame's reply missing or short
    Done          // "Set OK"
};

// Shows the readout's setting, asks whether to change it and sets the interval at the list
// position `interval`. A query without a full reply shows "Comm Error" and goes on with what
// arrived.
AutoSetOutcome setAutoReadingMode(Link &link, const QString &addressText, int interval,
                                  Prompter &prompter);

enum class DeleteOutcome {
    AddressError, // "Address Error": nothing asked or sent
    Declined,     // the question answered No; nothing sent
    Failed,       // "Comm Error": the reply missing or short
    Done          // "Data Deleted"
};

// Asks, then deletes the records the readout stored.
DeleteOutcome deleteStoredRecords(Link &link, const QString &addressText, Prompter &prompter);

} // namespace velmora
