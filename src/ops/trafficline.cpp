// Formats of a decoded traffic line: the table's cells, the text line of a trace, CSV. The words
// are kept as they are here (traces and saved files hold them so); the Bus Traffic window shows
// them in the language chosen ("TrafficLine").
#include "ops/trafficline.h"

#include "link/csvfield.h"
#include "link/printable.h"

#include <QDateTime>

namespace velmora::traffic {

QStringList columnTitles()
{
    return {QStringLiteral(QT_TRANSLATE_NOOP("TrafficLine", "Time")),
            QStringLiteral(QT_TRANSLATE_NOOP("TrafficLine", "Direction")),
            QStringLiteral(QT_TRANSLATE_NOOP("TrafficLine", "Address")),
            QStringLiteral(QT_TRANSLATE_NOOP("TrafficLine", "Command")),
            QStringLiteral(QT_TRANSLATE_NOOP("TrafficLine", "Text")),
            QStringLiteral(QT_TRANSLATE_NOOP("TrafficLine", "Length")),
            QStringLiteral(QT_TRANSLATE_NOOP("TrafficLine", "Verdict"))};
}

QString timeOfDay(qint64 timeMs)
{
    // fromMSecsSinceEpoch() gives local time, and the date is dropped, so lines from either side
    // of midnight cannot be told apart by this text.
    return QDateTime::fromMSecsSinceEpoch(timeMs).time().toString(QStringLiteral("HH:mm:ss.zzz"));
}

QString directionText(TrafficKind kind)
{
    switch (kind) {
    case TrafficKind::Sent:
        return QStringLiteral(QT_TRANSLATE_NOOP("TrafficLine", "sent"));
    case TrafficKind::Received:
        return QStringLiteral(QT_TRANSLATE_NOOP("TrafficLine", "received"));
    case TrafficKind::Discarded:
        return QStringLiteral(QT_TRANSLATE_NOOP("TrafficLine", "discarded"));
    case TrafficKind::Port:
        return QStringLiteral(QT_TRANSLATE_NOOP("TrafficLine", "port"));
    case TrafficKind::Note:
        break;
    }
    return QStringLiteral(QT_TRANSLATE_NOOP("TrafficLine", "note"));
}

QString addressText(int address)
{
    if (address == kBroadcastAddress)
        return QStringLiteral(QT_TRANSLATE_NOOP("TrafficLine", "all"));
    if (address < 0)
        return {};
    return QStringLiteral("%1").arg(address, 2, 10, QLatin1Char('0'));
}

QString shownText(const TrafficLine &line, bool whole)
{
    if (line.kind == TrafficKind::Port || line.kind == TrafficKind::Note)
        return printableReplyText(line.text);
    // The limit is measured and cut on the stored text, before visibleLineText() converts it; the
    // count added after the dots is line.length, so the reader still learns the full size.
    if (whole || line.text.size() <= kTrafficShownText)
        return visibleLineText(line.text);
    return visibleLineText(line.text.left(kTrafficShownText)) +
           QStringLiteral("... (%1 characters)").arg(line.length);
}

QString lengthText(const TrafficLine &line)
{
    if (line.kind == TrafficKind::Port || line.kind == TrafficKind::Note)
        return {};
    return QString::number(line.length);
}

QString cell(const TrafficLine &line, Column column)
{
    switch (column) {
    case Time:
        return timeOfDay(line.timeMs);
    case Direction:
        return directionText(line.kind);
    case Address:
        return addressText(line.address);
    case Command:
        return printableReplyText(line.command);
    case Text:
        return shownText(line, false);
    case Length:
        return lengthText(line);
    case Verdict:
        return printableReplyText(line.verdict);
    case ColumnCount:
        break;
    }
    return {};
}

QString formatLine(const TrafficLine &line, bool whole)
{
    // The leading columns are padded so the texts of a trace line up.
    QString text =
        timeOfDay(line.timeMs) + QStringLiteral("  ") + directionText(line.kind).leftJustified(9) +
        QStringLiteral("  ") + addressText(line.address).leftJustified(3) + QStringLiteral("  ") +
        cell(line, Command).leftJustified(21) + QStringLiteral("  ") + shownText(line, whole);
    const QString length = lengthText(line);
    if (!length.isEmpty())
        text += QStringLiteral("  ") + length + QStringLiteral(" characters");
    if (!line.verdict.isEmpty())
        text += QStringLiteral("  ") + cell(line, Verdict);
    return text;
}

QString csvHeader()
{
    // The titles go out without csvField(), so a title with a comma or quote would break the
    // header.
    return columnTitles().join(QLatin1Char(','));
}

QString csvLine(const TrafficLine &line)
{
    QStringList fields;
    // Fields follow the numbers of Column, so columnTitles() must list its titles in that order.
    // Text bypasses cell(), which would shorten it, and is written whole.
    for (int c = 0; c < ColumnCount; ++c)
        fields.append(csvField(c == Text ? shownText(line, true) : cell(line, Column(c))));
    return fields.join(QLatin1Char(','));
}

} // namespace velmora::traffic
