// Command names from frame bodies: fixed bodies compared whole, the setting frames by the code
// in front of their fields. The longest code is tried first, so "7805" is not taken for "78".
#include "ops/commandnames.h"

#include "link/frame.h"
#include "link/readvalues.h"
#include "ops/commands.h"

#include <QList>
#include <algorithm>

namespace velmora::commands {

namespace {

// "77" and the sub-code in front of an invert or swap set's state.
constexpr int kInvertCodeLength = 4;

// One row of the lookup table: a command's code, the name shown for it, and how the code is
// compared with a body.
struct Named
{
    QString code;
    QString name;
    // The body is the code alone; otherwise the code leads fields.
    bool whole;
};

// Fixed bodies are taken from the catalogue's own builders, so a change there carries over to the
// names. The codes given to `lead` are literals and have to be changed here by hand when their
// builder changes.
QList<Named> makeTable()
{
    const auto q = [](const SettingFrame &frame, const char *name) {
        return Named{frame.body, QString::fromLatin1(name), true};
    };
    const auto lead = [](const char *code, const char *name) {
        return Named{QString::fromLatin1(code), QString::fromLatin1(name), false};
    };
    // The state passed to setInvert() doesn't matter: the body is cut after four characters, in
    // front of the state, so one row names both the "on" and the "off" frame.
    const auto setCode = [](InvertTarget target, const char *name) {
        return Named{setInvert(target, false).body.left(kInvertCodeLength),
                     QString::fromLatin1(name), false};
    };
    // The 0 given to search() is only its collecting time; just the body is used here.
    QList<Named> table{
        {search(0).body, QStringLiteral("search"), true},
        {kReadXYBody, QStringLiteral("value query X/Y"), true},
        {kReadZBody, QStringLiteral("value query Z"), true},
        q(queryWire(), "wire query"),
        q(querySwitch(), "switch query"),
        q(queryOffset(Axis::X), "offset query X"),
        q(queryOffset(Axis::Y), "offset query Y"),
        q(queryOffset(Axis::Z), "offset query Z"),
        q(queryInvert(InvertTarget::Swap), "swap query"),
        q(queryInvert(InvertTarget::X), "invert query X"),
        q(queryInvert(InvertTarget::Y), "invert query Y"),
        q(queryInvert(InvertTarget::Z), "invert query Z"),
        q(queryClock(), "clock query"),
        q(queryStitching(), "stitching query"),
        q(queryAutoReading(), "auto reading query"),
        q(queryRecordCounters(), "record counters"),
        q(deleteRecords(), "delete records"),
        lead("02", "address change"),
        lead("67", "wire set"),
        lead("75", "switch set"),
        lead("71", "offset set X"),
        lead("73", "offset set Y"),
        lead("7805", "offset set Z"),
        // "77" and the set's own sub-code lead the state.
        setCode(InvertTarget::Swap, "swap set"),
        setCode(InvertTarget::X, "invert set X"),
        setCode(InvertTarget::Y, "invert set Y"),
        setCode(InvertTarget::Z, "invert set Z"),
        lead("03", "clock set"),
        lead("7821", "stitching set"),
        lead("0501", "auto reading set"),
        lead("6111", "calibration points X"),
        lead("6311", "calibration points Y"),
        lead("780111", "calibration points Z1"),
        lead("781111", "calibration points Z2"),
    };
    // Appended before the sort, so that these rows are placed by code length too.
    for (const GrayReader &reader : grayReaders())
        table.append({reader.body, QStringLiteral("gray line ") + reader.direction, true});
    // commandName() takes the first match, so it relies on this order: "780111" (6 characters)
    // comes before "7805" (4), and that before "02" (2). Codes of equal length stay as listed
    // above.
    std::stable_sort(table.begin(), table.end(),
                     [](const Named &a, const Named &b) { return a.code.size() > b.code.size(); });
    return table;
}

} // namespace

QString commandName(const QString &body)
{
    // Built on the first call and kept for later ones; it is const, so calls only read it.
    static const QList<Named> table = makeTable();
    for (const Named &named : table) {
        if (named.whole ? body == named.code : body.startsWith(named.code))
            return named.name;
    }
    // A record fetch carries its slot inside the body, so it has no row of its own: "240012FF"
    // matches none, recordSlotText() gives "0012", and the name becomes "record 0012".
    const QString slot = recordSlotText(body);
    if (!slot.isEmpty())
        return QStringLiteral("record ") + slot;
    return {};
}

// The address plays no part in the name; a frame whose body is unknown gives "" as in
// commandName().
QString frameCommandName(const QString &frame)
{
    return commandName(Frame::parse(frame).body());
}

} // namespace velmora::commands
