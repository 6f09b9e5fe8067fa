#pragma once

// One setting's entry in a settings file. Format version 2 holds values and codes: numbers
// for the wire, true or false for the lists, the signed value field of an offset, the
// reference's offset, current value and difference, the automatic-reading mode and code, the
// clock's times; a "text" beside them says it as the window does, for a person. Version 1
// held every value as the window shows it and the reply beside it; it is still read.
#include "snapshot/snapshot.h"

#include <QJsonObject>
#include <QJsonValue>

#include <optional>

namespace velmora {

// The entry of version 2.
QJsonObject entryObject(const SnapshotEntry &entry);

// The entry of a file of the given format version, or the problem with it (naming the entry).
std::optional<SnapshotEntry> readEntry(const QJsonObject &object, int formatVersion,
                                       const Instrument &instrument, QString *problem);

// A time as a file holds it: ISO 8601 text with its offset from UTC, or null.
QJsonValue timeValue(const std::optional<QDateTime> &time);
// Reads such a time; false when the value is neither null nor ISO 8601 text.
bool readTime(const QJsonValue &value, std::optional<QDateTime> *time);
// A whole number held by a JSON value, or nothing.
std::optional<qint64> wholeJsonNumber(const QJsonValue &value);

// The setting an automatic-reading description of a version 1 file says, or nothing.
std::optional<AutoReadingSetting> settingOfDescription(const QString &description);

// "Entry \"offsetX\": the value ... would be refused".
QString entryProblem(const QString &name, const QString &problem);

} // namespace velmora
