// One setting's entry in a settings file, written in version 2 and read in versions 1 and 2.
#include "snapshot/snapshotentries.h"

#include "link/numbers.h"
#include "link/translated.h"
#include "settings/offsets.h"
#include "snapshot/snapshotfile.h"

#include <QRegularExpression>

#include <cmath>

namespace velmora {

namespace {

// Turns one snapshot entry into a JSON object and back. kindOf sorts the settings by the form
// their value takes, and both entryObject, which writes, and readValue, which reads version 2,
// branch on it, so the two must stay in step. readEntry is the way in for reading: it checks the
// name, the instrument type and the failed flag, hands the object to the reader of its format
// version, and last settles an offset's text. Both readers pass values through refusedValue, and a
// problem comes back as text that names the entry.
const QString kName = QStringLiteral("name");
const QString kValue = QStringLiteral("value");
const QString kText = QStringLiteral("text");
const QString kFailed = QStringLiteral("failed");
const QString kMessage = QStringLiteral("message");
const QString kReply = QStringLiteral("reply");
const QString kOffset = QStringLiteral("offset");
const QString kCurrentValue = QStringLiteral("currentValue");
const QString kDifference = QStringLiteral("difference");
const QString kMode = QStringLiteral("mode");
const QString kCode = QStringLiteral("code");
const QString kReadoutTime = QStringLiteral("readoutTime");
const QString kPcTime = QStringLiteral("pcTime");
const QString kDifferenceSeconds = QStringLiteral("differenceSeconds");

// How a setting's value is held in a file of version 2.
enum class ValueKind {
    Millimetres, // a number: the diameter or the permitted error
    YesNo,       // true or false: the self-calibration list
    TrueFalse,   // true or false: the correction switch, an inversion, the swap
    Field,       // the text the readout holds: an offset's signed value field, the location
    Reference,   // offset, current value and difference
    AutoReading, // mode and code
    Clock,       // the readout's time, the PC's time and their difference
};

// The switch has no default and names each setting, so a compiler that checks enum switches can
// point out a new one. A setting left out would be taken for a clock, both when written and when
// read.
ValueKind kindOf(SettingId id)
{
    switch (id) {
    case SettingId::Diameter:
    case SettingId::PermittedError:
        return ValueKind::Millimetres;
    case SettingId::SelfCalibration:
        return ValueKind::YesNo;
    case SettingId::CorrectionSwitch:
    case SettingId::InvertX:
    case SettingId::InvertY:
    case SettingId::InvertZ:
    case SettingId::Swap:
        return ValueKind::TrueFalse;
    case SettingId::OffsetX:
    case SettingId::OffsetY:
    case SettingId::OffsetZ:
    case SettingId::Stitching:
        return ValueKind::Field;
    case SettingId::ReferenceX:
    case SettingId::ReferenceY:
    case SettingId::ReferenceZ:
        return ValueKind::Reference;
    case SettingId::AutoReading:
        return ValueKind::AutoReading;
    case SettingId::Clock:
        break;
    }
    return ValueKind::Clock;
}

bool isOffset(SettingId id)
{
    return id == SettingId::OffsetX || id == SettingId::OffsetY || id == SettingId::OffsetZ;
}

// The difference as a file holds it: the number its text says (15 significant digits), so the
// file shows 22.8 rather than the double's 22.799999999999997.
double writtenDifference(double difference)
{
    return leadingNumber(differenceText(difference));
}

void insertClock(QJsonObject &object, const ClockReading &clock)
{
    object.insert(kReadoutTime, timeValue(clock.readoutTime));
    object.insert(kPcTime, timeValue(clock.pcTime));
    // A difference that is not known is written as null, which readClock takes back as no
    // difference. The cast to double is exact for the whole numbers wholeJsonNumber accepts.
    object.insert(kDifferenceSeconds,
                  clock.differenceSeconds
                      ? QJsonValue(static_cast<double>(*clock.differenceSeconds))
                      : QJsonValue(QJsonValue::Null));
}

// The clock's times and difference of an entry; false when they are malformed.
bool readClock(const QJsonObject &object, ClockReading *clock)
{
    std::optional<QDateTime> pcTime;
    const QJsonValue difference = object.value(kDifferenceSeconds);
    // Null and a missing key both mean that no difference is known. Anything else must be a whole
    // number: 42 passes, 42.5 and the text "42" do not.
    const bool differenceOk =
        difference.isNull() || difference.isUndefined() || wholeJsonNumber(difference).has_value();
    // readTime leaves its target alone for null or a missing key, so the caller should pass a
    // fresh ClockReading. After a false return the reading may be half filled and must be dropped,
    // as both callers do.
    if (!readTime(object.value(kReadoutTime), &clock->readoutTime) ||
        !readTime(object.value(kPcTime), &pcTime) || !differenceOk)
        return false;
    // A PC time the file does not give becomes an invalid QDateTime, which timeValue writes as
    // null again.
    clock->pcTime = pcTime.value_or(QDateTime());
    clock->differenceSeconds = wholeJsonNumber(difference);
    return true;
}

// The constant holds the untranslated text, since it is set up before the program can install a
// translator. QT_TRANSLATE_NOOP only marks it for the translation tools; translated() looks it up
// when an entry is refused.
const QString kClockProblem = QStringLiteral(QT_TRANSLATE_NOOP(
    "SnapshotMessages", "its times are not ISO 8601 text and its difference no whole number"));

// The value of an entry of version 1: the text the window shows, the reply beside it.
bool readFirstVersionValue(const QJsonObject &object, SnapshotEntry &entry, QString *problem)
{
    const QString name = settingInfo(entry.id).name;
    const QJsonValue value = object.value(kValue);
    if (!value.isString()) {
        *problem = entryProblem(name, QCoreApplication::translate("SnapshotMessages", "no value"));
        return false;
    }
    entry.value = value.toString();
    // The shown text is the value itself in version 1, so it gets the check directly, with no
    // conversion before it.
    if (const std::optional<QString> refusal = refusedValue(entry.id, entry.value)) {
        *problem =
            entryProblem(name, QCoreApplication::translate("SnapshotMessages",
                                                           "the value \"%1\" would be refused (%2)")
                                   .arg(entry.value, *refusal));
        return false;
    }
    // refusedValue has just accepted this text through the same settingOfDescription, so a setting
    // is found here.
    if (entry.id == SettingId::AutoReading)
        entry.autoReading = settingOfDescription(entry.value);
    // The shown text comes from the value key, while the times and the difference stand under the
    // same keys as in version 2 and may be missing.
    if (entry.id == SettingId::Clock) {
        ClockReading clock;
        clock.shown = entry.value;
        if (!readClock(object, &clock)) {
            *problem = entryProblem(name, translated("SnapshotMessages", kClockProblem));
            return false;
        }
        entry.clock = clock;
    }
    return true;
}

// The value of an entry of version 2, in the form its setting holds.
bool readValue(const QJsonObject &object, SnapshotEntry &entry, QString *problem)
{
    const QString name = settingInfo(entry.id).name;
    const QJsonValue value = object.value(kValue);
    // Fills in the problem and returns false, so that each refusal below is a single return
    // statement.
    auto refuse = [&](const QString &text) {
        *problem = entryProblem(name, text);
        return false;
    };
    switch (kindOf(entry.id)) {
    case ValueKind::Millimetres:
        if (!value.isDouble())
            return refuse(QCoreApplication::translate("SnapshotMessages",
                                                      "the value is no number of millimetres"));
        // The number becomes text with one decimal before the check below the switch, so
        // refusedValue judges the text that the entry will hold and not the number in the file.
        entry.value = formatPicture(value.toDouble(), QStringLiteral("0.0"));
        break;
    case ValueKind::YesNo:
    case ValueKind::TrueFalse:
        if (!value.isBool())
            return refuse(
                QCoreApplication::translate("SnapshotMessages", "the value is not true or false"));
        // Both kinds are true or false in the file but belong to different lists of texts. The
        // wrong pair would not match the list that refusedValue holds the setting to.
        if (kindOf(entry.id) == ValueKind::YesNo)
            entry.value = value.toBool() ? kYesText : kNoText;
        else
            entry.value = value.toBool() ? kTrueText : kFalseText;
        break;
    case ValueKind::Field:
        if (!value.isString())
            return refuse(QCoreApplication::translate("SnapshotMessages", "no value"));
        entry.value = value.toString();
        break;
    case ValueKind::Reference: {
        const QJsonValue offset = object.value(kOffset);
        const QJsonValue current = object.value(kCurrentValue);
        const QJsonValue difference = object.value(kDifference);
        // All three parts are required, and entryObject writes all three even when it has no
        // reading, so its own output passes here.
        if (!offset.isString() || !current.isString() || !difference.isDouble() ||
            !std::isfinite(difference.toDouble()))
            return refuse(QCoreApplication::translate(
                "SnapshotMessages", "its offset and current value are not text and its "
                                    "difference no number"));
        entry.reference =
            ReferenceReading{offset.toString(), current.toString(), difference.toDouble()};
        // The shown text is made anew from the number. The "text" key beside it is not read, so a
        // change made only there has no effect.
        entry.value = differenceText(entry.reference->difference);
        return true;
    }
    case ValueKind::AutoReading: {
        const std::optional<qint64> mode = wholeJsonNumber(object.value(kMode));
        const QJsonValue code = object.value(kCode);
        // The mode is tested before it is dereferenced, and its range before it is narrowed to
        // int. The whole numbers from -9 to 99 are those that can be written in two characters.
        const std::optional<AutoReadingSetting> setting =
            mode && *mode >= -9 && *mode <= 99 && code.isString()
                ? autoReadingSettingOf(static_cast<int>(*mode), code.toString())
                : std::nullopt;
        if (!setting)
            return refuse(QCoreApplication::translate(
                "SnapshotMessages", "its mode and code are no automatic-reading setting "
                                    "(a mode of two digits, a code of eight)"));
        entry.autoReading = setting;
        // The description is built from the code and then goes through refusedValue below, which
        // parses it back with settingOfDescription. The wording there and here must therefore
        // agree, or valid codes would be refused.
        entry.value = autoReadingDescription(*setting);
        // A code whose description the set operation would not take ("-9 minutes") is
        // refused as it is in a file of the first format.
        break;
    }
    case ValueKind::Clock: {
        ClockReading clock;
        const QJsonValue text = object.value(kText);
        // Here the "text" key is read, unlike for the other kinds, because the clock's shown text
        // is kept nowhere else. It may be missing, but a null or a number in its place is refused.
        if ((!text.isString() && !text.isUndefined()) || !readClock(object, &clock))
            return refuse(translated("SnapshotMessages", kClockProblem));
        clock.shown = text.toString();
        // Without a text the readout's time is shown instead. When that is missing too, the value
        // stays empty and the entry is still accepted.
        if (clock.shown.isEmpty() && clock.readoutTime)
            clock.shown = clock.readoutTime->toString(QStringLiteral("yyyy-MM-dd  HH:mm:ss"));
        entry.value = clock.shown;
        entry.clock = clock;
        return true;
    }
    }
    // The kinds that leave the switch by break meet here; a reference and a clock have returned
    // already. This applies the same rule to values from both format versions.
    if (const std::optional<QString> refusal = refusedValue(entry.id, entry.value)) {
        return refuse(QCoreApplication::translate("SnapshotMessages",
                                                  "the value \"%1\" would be refused (%2)")
                          .arg(entry.value, *refusal));
    }
    return true;
}

} // namespace

QString entryProblem(const QString &name, const QString &problem)
{
    // Both texts go in with one arg call, so a name from a file that contains "%2" is not itself
    // filled in.
    return QCoreApplication::translate("SnapshotMessages", "Entry \"%1\": %2").arg(name, problem);
}

QJsonValue timeValue(const std::optional<QDateTime> &time)
{
    if (!time || !time->isValid())
        return QJsonValue::Null;
    // Qt::ISODate writes no offset for a plain local time, so the time is first changed to one
    // with a fixed offset. It stays the same instant, but parts of a second are not written.
    return time->toOffsetFromUtc(time->offsetFromUtc()).toString(Qt::ISODate);
}

bool readTime(const QJsonValue &value, std::optional<QDateTime> *time)
{
    // Null or a missing key succeeds without touching *time. Callers start with an empty optional
    // and so can tell "not given" from a time.
    if (value.isNull() || value.isUndefined())
        return true;
    if (!value.isString())
        return false;
    const QDateTime parsed = QDateTime::fromString(value.toString(), Qt::ISODate);
    if (!parsed.isValid())
        return false;
    *time = parsed;
    return true;
}

std::optional<qint64> wholeJsonNumber(const QJsonValue &value)
{
    // Only a JSON number counts; a text such as "3" is not converted.
    if (!value.isDouble())
        return std::nullopt;
    // The limit of 1e15 lies below 2^53, so each whole number inside it is exact both as a double
    // and as a qint64. The negated test also turns away NaN, for which both comparisons are false.
    const double number = value.toDouble();
    // The range first: a number beyond it has no whole-number form to compare with.
    if (!(number >= -1e15 && number <= 1e15))
        return std::nullopt;
    const auto whole = static_cast<qint64>(number);
    // The cast cuts off the fraction, so 3.5 becomes 3, differs from the original and gives
    // nothing, while 3.0 comes back as 3.
    if (static_cast<double>(whole) != number)
        return std::nullopt;
    return whole;
}

std::optional<AutoReadingSetting> settingOfDescription(const QString &description)
{
    // The two patterns are compiled once and kept. They take one or two digits and no sign, which
    // is why a description with "-9 minutes" does not match.
    static const QRegularExpression kInterval(QStringLiteral(
        "^Current Interval is (\\d{1,2}) hours (\\d{1,2}) minutes (\\d{1,2}) seconds$"));
    static const QRegularExpression kFixedTimes(
        QStringLiteral("^Current AutoReading Mode is fixed time every day at (\\d{1,2}),"
                       "(\\d{1,2}),(\\d{1,2}),(\\d{1,2}) o'clock\\.$"));
    const QRegularExpressionMatch interval = kInterval.match(description);
    const QRegularExpressionMatch fixed = kFixedTimes.match(description);
    const QRegularExpressionMatch &match = interval.hasMatch() ? interval : fixed;
    if (!match.hasMatch())
        return std::nullopt;
    AutoReadingSetting setting;
    // The description of fixed times does not say which mode other than 1 it was.
    setting.mode = interval.hasMatch() ? 1 : 0;
    // Capture 0 is the whole match, so capture i goes to field i - 1. "Current Interval is 0 hours
    // 30 minutes 0 seconds" gives mode 1 and the fields 0, 30 and 0. An interval fills three
    // fields and leaves the fourth as the setting starts out; fixed times fill four.
    for (int i = 1; i <= match.lastCapturedIndex(); ++i)
        setting.fields[i - 1] = static_cast<int>(leadingNumber(match.captured(i)));
    return setting;
}

QJsonObject entryObject(const SnapshotEntry &entry)
{
    QJsonObject object;
    object.insert(kName, settingInfo(entry.id).name);
    // A failed entry carries its message and no value keys. readEntry likewise returns before it
    // looks for a value.
    if (entry.failed) {
        object.insert(kFailed, true);
        object.insert(kMessage, entry.message);
        return object;
    }
    switch (kindOf(entry.id)) {
    case ValueKind::Millimetres:
        object.insert(kValue, leadingNumber(entry.value));
        object.insert(kText, entry.value);
        break;
    case ValueKind::YesNo:
        // A text other than kYesText is written as false. The next key keeps the shown text, but
        // readValue goes by the boolean alone.
        object.insert(kValue, entry.value == kYesText);
        object.insert(kText, entry.value);
        break;
    case ValueKind::TrueFalse:
        object.insert(kValue, entry.value == kTrueText);
        object.insert(kText, entry.value);
        break;
    case ValueKind::Field:
        object.insert(kValue, entry.value);
        break;
    case ValueKind::Reference: {
        // An entry without its parts gets empty texts for the offset and the current value, and
        // the number its shown text says for the difference.
        const ReferenceReading reading =
            entry.reference.value_or(ReferenceReading{{}, {}, leadingNumber(entry.value)});
        object.insert(kOffset, reading.offset);
        object.insert(kCurrentValue, reading.currentValue);
        object.insert(kDifference, writtenDifference(reading.difference));
        object.insert(kText, entry.value);
        break;
    }
    case ValueKind::AutoReading: {
        const AutoReadingSetting setting = entry.autoReading.value_or(AutoReadingSetting{});
        object.insert(kMode, setting.mode);
        object.insert(kCode, setting.code());
        object.insert(kText, entry.value);
        break;
    }
    case ValueKind::Clock:
        // Without a reading the times and the difference are written as null. The shown text
        // follows under its own key, from which readValue restores it.
        insertClock(object, entry.clock.value_or(ClockReading{}));
        object.insert(kText, entry.value);
        break;
    }
    return object;
}

// Gives either an entry or nothing with *problem filled in, so problem must not be null. The name
// is settled first because the later messages quote it.
std::optional<SnapshotEntry> readEntry(const QJsonObject &object, int formatVersion,
                                       const Instrument &instrument, QString *problem)
{
    const QJsonValue nameValue = object.value(kName);
    if (!nameValue.isString()) {
        *problem = QCoreApplication::translate("SnapshotMessages", "An entry has no name");
        return std::nullopt;
    }
    const QString name = nameValue.toString();
    const SettingInfo *info = settingNamed(name);
    if (!info) {
        *problem =
            entryProblem(name, QCoreApplication::translate("SnapshotMessages", "no such setting"));
        return std::nullopt;
    }
    // The same name can be valid for one instrument type and not for another, so the type must be
    // known before entries are read.
    if (!typeHas(instrument, info->id)) {
        *problem =
            entryProblem(name, QCoreApplication::translate("SnapshotMessages",
                                                           "instrument type %1 has no such setting")
                                   .arg(instrument.type));
        return std::nullopt;
    }
    SnapshotEntry entry;
    entry.id = info->id;
    // The reply of version 1 is for a person; it is checked, never read for a value.
    const QJsonValue replyValue = object.value(kReply);
    // A missing reply is fine. A present one must be text that unescapedReplyText can decode; the
    // decoded text is dropped, and an empty reply passes.
    if (formatVersion == 1 && !replyValue.isUndefined() &&
        !(replyValue.isString() && unescapedReplyText(replyValue.toString()))) {
        *problem = entryProblem(
            name, QCoreApplication::translate("SnapshotMessages", "the reply is not escaped text"));
        return std::nullopt;
    }
    const QJsonValue failed = object.value(kFailed);
    if (!failed.isUndefined() && !failed.isBool()) {
        *problem = entryProblem(name, QCoreApplication::translate(
                                          "SnapshotMessages", "\"failed\" is not true or false"));
        return std::nullopt;
    }
    // A missing flag reads as false here. For a failed entry a missing message becomes empty text,
    // and a value in the object is ignored.
    if (failed.toBool()) {
        entry.failed = true;
        entry.message = object.value(kMessage).toString();
        return entry;
    }
    const bool read = formatVersion == 1 ? readFirstVersionValue(object, entry, problem)
                                         : readValue(object, entry, problem);
    if (!read)
        return std::nullopt;
    // An offset is the field its value gives: "-0" and "0" are the offset "+0.00000". A
    // negative value too small for the field gives "-0.00000", whose own field is "+0.00000":
    // the field kept is the one that reads back as itself, so a file written again is the same.
    if (isOffset(entry.id)) {
        // Both readers have passed the text through refusedValue, which demands a fitting field,
        // so this first result is not empty. The second pass may replace it, and an empty second
        // result leaves it as it is.
        entry.value = fittingField(entry.value);
        const QString settled = fittingField(entry.value);
        if (!settled.isEmpty())
            entry.value = settled;
    }
    return entry;
}

} // namespace velmora
