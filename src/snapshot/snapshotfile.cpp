// Writing and reading the settings file.
#include "snapshot/snapshotfile.h"

#include "autoread/autoreading.h"
#include "link/hextext.h"
#include "link/printable.h"
#include "link/regularfile.h"
#include "link/translated.h"
#include "settings/offsets.h"
#include "settings/stitching.h"
#include "settings/wireparameters.h"
#include "snapshot/duplicatekeys.h"
#include "snapshot/snapshotentries.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace velmora {

namespace {

// Writes a snapshot as JSON and reads it back, refusing a file at its first problem.
// loadSnapshotFile reads a bounded number of bytes and hands them to parseSnapshot, which checks
// the head of the file before it passes each item of the list to readEntry; writeSnapshotFile
// saves what snapshotJson builds. A load without a snapshot has failed and carries the problem as
// text. refusedValue holds the rule for each setting's value, which the entry readers call back
// into, and the reply functions turn control characters into visible escapes and back.
const QString kFormatName = QStringLiteral("VELMORA readout settings");

// Upper-case and padded with zeros, so 7 with two digits gives "07". The fixed width matters
// because unescapedReplyText reads exactly two or four digits. A longer number is not cut, so the
// code must fit the width.
QString hexText(ushort code, int digits)
{
    return QString::number(code, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

SnapshotLoad refused(const QString &problem)
{
    return {std::nullopt, problem};
}

} // namespace

QString escapedReplyText(const QString &reply)
{
    QString text;
    for (QChar c : reply) {
        // The backslash needs its own case ahead of the printable characters. Copied as it is, it
        // would read back as the start of an escape.
        if (c == QLatin1Char('\\'))
            text += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\r'))
            text += QStringLiteral("\\r");
        else if (c == QLatin1Char('\n'))
            text += QStringLiteral("\\n");
        else if (isPrintableAscii(c))
            text += c;
        else if (c.unicode() <= 0xFF)
            text += QStringLiteral("\\x") + hexText(c.unicode(), 2);
        else
            text += QStringLiteral("\\u") + hexText(c.unicode(), 4);
    }
    return text;
}

std::optional<QString> unescapedReplyText(const QString &text)
{
    QString reply;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Escaped text holds printable ASCII only, so a raw line break or accented letter shows
        // that the text was not escaped.
        if (!isPrintableAscii(c))
            return std::nullopt;
        if (c != QLatin1Char('\\')) {
            reply += c;
            continue;
        }
        // Steps on to the letter after the backslash; a text that ends in a lone backslash is
        // refused.
        if (++i >= text.size())
            return std::nullopt;
        const QChar kind = text.at(i);
        if (kind == QLatin1Char('\\')) {
            reply += kind;
        } else if (kind == QLatin1Char('r')) {
            reply += QLatin1Char('\r');
        } else if (kind == QLatin1Char('n')) {
            reply += QLatin1Char('\n');
        } else if (kind == QLatin1Char('x') || kind == QLatin1Char('u')) {
            const int digits = kind == QLatin1Char('x') ? 2 : 4;
            int code = 0;
            for (int d = 1; d <= digits; ++d) {
                // A digit beyond the end of the text counts as a bad digit, so a cut-off escape
                // such as \x1 is refused and nothing is read past the end. For \x1B the code goes
                // from 0 to 1 and then to 1 * 16 + 11 = 27.
                const int digit = i + d < text.size() ? hexDigitValue(text.at(i + d)) : -1;
                if (digit < 0)
                    return std::nullopt;
                code = code * 16 + digit;
            }
            // Leaves i on the last digit; the loop's own step then moves past it.
            i += digits;
            reply += QChar(static_cast<ushort>(code));
        } else {
            return std::nullopt;
        }
    }
    return reply;
}

QByteArray snapshotJson(const Snapshot &snapshot)
{
    QJsonObject root;
    root.insert(QStringLiteral("format"), kFormatName);
    // The latest version is written even when the snapshot was read from an older file, because
    // entryObject builds only that form.
    root.insert(QStringLiteral("formatVersion"), Snapshot::kFormatVersion);
    root.insert(QStringLiteral("toolVersion"), snapshot.toolVersion);
    root.insert(QStringLiteral("edition"), snapshot.edition);
    root.insert(QStringLiteral("address"), snapshot.address);
    root.insert(QStringLiteral("instrumentType"), snapshot.instrumentType);
    root.insert(QStringLiteral("readAt"), timeValue(snapshot.readAt));
    QJsonArray entries;
    // The entries keep the order of the snapshot, failed ones included.
    for (const SnapshotEntry &entry : snapshot.entries)
        entries.append(entryObject(entry));
    root.insert(QStringLiteral("settings"), entries);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

SnapshotLoad parseSnapshot(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        return refused(QCoreApplication::translate("SnapshotMessages",
                                                   "Not a settings file: %1 at character %2")
                           .arg(error.errorString())
                           .arg(error.offset));
    }
    // The JSON reader keeps the last of two equal keys; a file that says a thing twice is
    // refused instead of having one of its sayings dropped.
    if (const std::optional<DuplicateKey> twice = firstDuplicateKey(json)) {
        return refused(
            QCoreApplication::translate("SnapshotMessages",
                                        "Not a settings file: the key \"%1\" is given twice in "
                                        "one object, at character %2")
                .arg(twice->key, QString::number(twice->offset)));
    }
    if (!document.isObject())
        return refused(QCoreApplication::translate("SnapshotMessages",
                                                   "Not a settings file: it holds no JSON object"));
    const QJsonObject root = document.object();
    const QJsonValue version = root.value(QStringLiteral("formatVersion"));
    // The version is settled before anything else in the object because it decides which reader
    // the entries get. A fraction or a number given as text counts as unknown.
    const std::optional<qint64> versionNumber = wholeJsonNumber(version);
    if (!versionNumber || *versionNumber < 1 || *versionNumber > Snapshot::kFormatVersion) {
        // A JSON document holds only an object or an array, so the value is wrapped in an array to
        // be printed and the two brackets are then cut off. The text "2" is shown with its quotes,
        // which sets it apart from the number 2.
        const QString shown =
            version.isUndefined()
                ? QCoreApplication::translate("SnapshotMessages", "none")
                : QString::fromUtf8(
                      QJsonDocument(QJsonArray{version}).toJson(QJsonDocument::Compact))
                      .mid(1)
                      .chopped(1);
        return refused(
            QCoreApplication::translate("SnapshotMessages",
                                        "Entry \"formatVersion\": format version %1 is unknown; "
                                        "this tool reads versions 1 to %2")
                .arg(shown, QString::number(Snapshot::kFormatVersion)));
    }
    // The version of the file as read; a snapshot written again is written in the latest.
    const int formatVersion = static_cast<int>(*versionNumber);
    Snapshot snapshot;
    snapshot.formatVersion = formatVersion;
    const std::optional<qint64> type =
        wholeJsonNumber(root.value(QStringLiteral("instrumentType")));
    // The range is checked before the number is narrowed to int, and before the type is used to
    // judge which settings the file may hold.
    if (!type || *type < 1 || *type > 4) {
        return refused(QCoreApplication::translate(
            "SnapshotMessages", "Entry \"instrumentType\": not an instrument type of this "
                                "tool (1 to 4)"));
    }
    snapshot.instrumentType = static_cast<int>(*type);
    const std::optional<qint64> address = wholeJsonNumber(root.value(QStringLiteral("address")));
    if (!address || *address < 1 || *address > 249)
        return refused(QCoreApplication::translate(
            "SnapshotMessages", "Entry \"address\": not an address from 1 to 249"));
    snapshot.address = static_cast<int>(*address);
    // A missing or non-text tool version or edition becomes an empty string and does not refuse
    // the file.
    snapshot.toolVersion = root.value(QStringLiteral("toolVersion")).toString();
    snapshot.edition = root.value(QStringLiteral("edition")).toString();
    std::optional<QDateTime> readAt;
    if (!readTime(root.value(QStringLiteral("readAt")), &readAt))
        return refused(
            QCoreApplication::translate("SnapshotMessages", "Entry \"readAt\": not ISO 8601 text"));
    // A file without a reading time gives an invalid QDateTime, which snapshotJson writes as null.
    snapshot.readAt = readAt.value_or(QDateTime());
    const QJsonValue settings = root.value(QStringLiteral("settings"));
    if (!settings.isArray())
        return refused(QCoreApplication::translate("SnapshotMessages",
                                                   "Entry \"settings\": not a list of settings"));
    // Entries are judged by the instrument type that the file itself names.
    const Instrument instrument{snapshot.instrumentType};
    for (const QJsonValue &value : settings.toArray()) {
        if (!value.isObject())
            return refused(QCoreApplication::translate(
                "SnapshotMessages", "Entry \"settings\": an item is not an object"));
        QString problem;
        const std::optional<SnapshotEntry> entry =
            readEntry(value.toObject(), formatVersion, instrument, &problem);
        // One bad entry refuses the whole file, so a caller does not get a snapshot with that
        // entry silently left out. A setting the file does not list is no problem; the snapshot
        // simply has no entry for it.
        if (!entry)
            return refused(problem);
        // The search for repeated keys looks within one object. Two items of the list that name
        // the same setting are separate objects and are caught only here.
        if (snapshot.entry(entry->id)) {
            return refused(
                entryProblem(settingInfo(entry->id).name,
                             QCoreApplication::translate("SnapshotMessages", "given twice")));
        }
        snapshot.entries.append(*entry);
    }
    return {snapshot, QString()};
}

bool writeSnapshotFile(const QString &path, const Snapshot &snapshot, QString *reason)
{
    // The new file takes the old one's place by its name: never a device's or a FIFO's.
    *reason = writableTargetProblem(path);
    if (!reason->isEmpty())
        return false;
    QSaveFile file(path);
    // QSaveFile writes to a temporary file, and commit puts it in the place of the old one. When a
    // step fails, the later ones are skipped and the file at the path keeps its former content.
    if (!file.open(QIODevice::WriteOnly) || file.write(snapshotJson(snapshot)) < 0 ||
        !file.commit()) {
        *reason = file.errorString();
        return false;
    }
    return true;
}

SnapshotLoad loadSnapshotFile(const QString &path)
{
    // A settings file is a few kilobytes; a larger file is not one and is not read whole.
    constexpr qint64 kLargestFile = 1024 * 1024;
    QByteArray bytes;
    QString reason;
    // This message already has the path in printable form, so it returns before the escaping
    // further down.
    if (!readBoundedFile(path, kLargestFile, &bytes, &reason))
        return refused(QCoreApplication::translate("SnapshotMessages", "Cannot read %1: %2")
                           .arg(printableFileText(path), reason));
    SnapshotLoad load = parseSnapshot(bytes);
    // The problem may quote the file's names and values: what is printed of them is escaped.
    if (!load.snapshot)
        load.problem = printableFileText(path + QStringLiteral(": ") + load.problem);
    return load;
}

std::optional<QString> refusedValue(SettingId id, const QString &value)
{
    // The comparison is exact, including upper and lower case. Nothing means accepted; otherwise
    // the reason names both texts of the list.
    auto oneOf = [&value](const QString &a, const QString &b) -> std::optional<QString> {
        if (value == a || value == b)
            return std::nullopt;
        return QCoreApplication::translate("SnapshotMessages", "the list holds \"%1\" and \"%2\"")
            .arg(a, b);
    };
    switch (id) {
    case SettingId::Diameter:
        if (wireTenthsField(value).isEmpty())
            return translated("SettingsMessages", kDiameterInputErrorText);
        return std::nullopt;
    case SettingId::PermittedError:
        // The permitted error must fit the same field as the diameter; only the message differs.
        if (wireTenthsField(value).isEmpty())
            return translated("SettingsMessages", kPermittedErrorInputErrorText);
        return std::nullopt;
    case SettingId::SelfCalibration:
        return oneOf(kYesText, kNoText);
    case SettingId::CorrectionSwitch:
    case SettingId::InvertX:
    case SettingId::InvertY:
    case SettingId::InvertZ:
    case SettingId::Swap:
        return oneOf(kTrueText, kFalseText);
    case SettingId::OffsetX:
    case SettingId::OffsetY:
    case SettingId::OffsetZ:
        // This is the field readEntry later stores, so an offset accepted here has a field to
        // store.
        if (fittingField(value).isEmpty())
            return translated("SettingsMessages", kOffsetInputErrorText);
        return std::nullopt;
    case SettingId::AutoReading: {
        if (!settingOfDescription(value))
            return QCoreApplication::translate("SnapshotMessages",
                                               "not a description of an automatic-reading setting");
        return std::nullopt;
    }
    case SettingId::Stitching:
        // An empty location from stitchingLocation is what marks the text as unusable.
        if (stitchingLocation(value).isEmpty())
            return translated("SettingsMessages", kLocationInputErrorText);
        return std::nullopt;
    case SettingId::ReferenceX:
    case SettingId::ReferenceY:
    case SettingId::ReferenceZ:
    case SettingId::Clock:
        // Never written.
        return std::nullopt;
    }
    return std::nullopt;
}

int intervalOfDescription(const QString &description)
{
    const std::optional<AutoReadingSetting> setting = settingOfDescription(description);
    // A text that is no description gives -1; otherwise intervalOfSetting decides from the parsed
    // mode and fields.
    return setting ? intervalOfSetting(*setting) : -1;
}

} // namespace velmora
