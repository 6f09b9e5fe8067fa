#pragma once

// The automatic-reading setting of a readout: the eight intervals the tool offers, the
// description of the setting a readout reports, setting an interval and deleting the stored
// records. No widgets: the window and velmora-cli share these.
#include <QString>
#include <QStringList>

namespace velmora {

class Link;
class Prompter;

inline const QString kChangeAutoReadingQuestion = QStringLiteral("Change AutoReading Mode?");
inline const QString kAutoSetOkText = QStringLiteral("Set OK");
inline const QString kAutoSetErrorText = QStringLiteral("Set Error");
inline const QString kDeleteQuestion =
    QStringLiteral("Are you sure to delete data saved in Pendulum Readout");
inline const QString kDataDeletedText = QStringLiteral("Data Deleted");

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
// The entries' texts, in list order.
QStringList intervalTexts();
// The position of an entry's text in the list, -1 for none.
int intervalIndex(const QString &text);

// The description of the setting in a reply to the mode query; what did not arrive reads 0.
QString autoReadingDescription(const QString &reply);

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
