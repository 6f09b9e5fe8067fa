#pragma once

// The settings file: one JSON object with the format version, the tool's version and edition,
// the address, the instrument type and the PC's time of the read, then one entry per setting
// with its name, its value as the window shows it and the reply as received. Reading a file
// checks all of it before anything may be written from it.
#include "snapshot/snapshot.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace velmora {

// The reply as printable ASCII: "\r", "\n", "\\" and "\xHH" for every other byte outside space
// to "~"; the reverse gives the reply back, or nothing for a text that is not such an escape.
QString escapedReplyText(const QString &reply);
std::optional<QString> unescapedReplyText(const QString &text);

// The file's text of a snapshot (indented JSON).
QByteArray snapshotJson(const Snapshot &snapshot);

struct SnapshotLoad
{
    std::optional<Snapshot> snapshot;
    // Why the file is refused, naming the entry where one is at fault.
    QString problem;
};

// Reads a file's text: refused when it is not JSON, of another format version, of an
// instrument type this tool does not know, or when an entry is malformed, belongs to no
// setting of its type, or holds a value that the setting's set operation would refuse.
SnapshotLoad parseSnapshot(const QByteArray &json);

// Writes the file (replacing it only once it is complete); false with the system's reason.
bool writeSnapshotFile(const QString &path, const Snapshot &snapshot, QString *reason);
// Reads and checks a file; the problem names the file.
SnapshotLoad loadSnapshotFile(const QString &path);

// Whether a value is one the setting's set operation takes; the set's own message otherwise.
std::optional<QString> refusedValue(SettingId id, const QString &value);

// The list entry of the interval the automatic-reading description shows, or -1 when the list
// offers none (fixed daily times, another interval).
int intervalOfDescription(const QString &description);

} // namespace velmora
