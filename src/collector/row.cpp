// The texts of a row's kind and time.
#include "collector/row.h"

#include <QTimeZone>

namespace velmora::collector {

// Turns a row's kind and time into the texts the sinks store, and back. Both directions share one
// spelling: the kind lookup compares against rowKindText, and the time pair uses one format.
QString rowKindText(RowKind kind)
{
    switch (kind) {
    case RowKind::Reading:
        return QStringLiteral("reading");
    case RowKind::Record:
        return QStringLiteral("record");
    case RowKind::Clock:
        return QStringLiteral("clock");
    case RowKind::Event:
        return QStringLiteral("event");
    }
    return {};
}

std::optional<RowKind> rowKindFromText(const QString &text)
{
    // A new kind must be added to this list too, or its text reads back as nullopt.
    for (RowKind kind : {RowKind::Reading, RowKind::Record, RowKind::Clock, RowKind::Event}) {
        if (rowKindText(kind) == text)
            return kind;
    }
    return std::nullopt;
}

QString utcText(const QDateTime &time)
{
    return time.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'"));
}

QDateTime utcFromText(const QString &text)
{
    QDateTime time = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'"));
    // The quoted Z is parsed as a plain letter, giving local time; this keeps the digits and makes
    // them UTC.
    time.setTimeZone(QTimeZone::utc());
    return time;
}

} // namespace velmora::collector
