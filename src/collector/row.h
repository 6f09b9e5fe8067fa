#pragma once

// One row of the station's data: a live reading, a downloaded record, a clock check or an
// event, with where it came from, when (in UTC, beside the PC's offset then), the values as the
// readout sent them and how it ended. The same row goes to every sink.
#include <QDateTime>
#include <QString>

#include <optional>

namespace velmora::collector {

enum class RowKind { Reading, Record, Clock, Event };

// "reading", "record", "clock", "event": as the rows' kind column holds them.
QString rowKindText(RowKind kind);
std::optional<RowKind> rowKindFromText(const QString &text);

struct Row
{
    // Local to the station's SQLite file; 0 before it is stored.
    qint64 id = 0;
    // The unique key every sink stores the row under: the same reading sent twice is one row.
    QString key;
    RowKind kind = RowKind::Reading;
    QString station;
    QString bus;
    // 0 for an event of the whole bus.
    int address = 0;
    QString readout;
    int instrumentType = 0;
    // When the reading was taken (a record: when the readout stored it), in UTC.
    QDateTime timeUtc;
    // The PC's offset from UTC at that moment, in seconds.
    int utcOffsetSeconds = 0;
    // The 8-character fields as sent; empty where none came. A clock check keeps the readout's
    // date and time in x ("YYMMDDHHMMSS").
    QString x, y, z1, z2;
    // "ok", "CommError", "Z failed", "line disturbed", an event's name.
    QString status;
    // Words for people: an event's reason, a clock check's outcome.
    QString detail;
    // A clock check: the readout's clock minus the PC's, in seconds.
    std::optional<qint64> driftSeconds;
};

// The time as every sink writes it: ISO 8601 in UTC with milliseconds ("2027-01-03T08:30:00.120Z").
QString utcText(const QDateTime &time);
QDateTime utcFromText(const QString &text);

} // namespace velmora::collector
