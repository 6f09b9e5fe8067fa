#pragma once

// One decoded line of the bus traffic (a frame sent, a reply, input discarded, the port opened,
// closed or lost, a verdict with no reply to attach to) and the one place that formats it: as a
// line of text, as table cells and as CSV.
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace velmora {

enum class TrafficKind { Sent, Received, Discarded, Port, Note };

struct TrafficLine
{
    // Milliseconds since the epoch: the first character of a frame or of a reply.
    qint64 timeMs = 0;
    TrafficKind kind = TrafficKind::Note;
    // The readout's address, kBroadcastAddress for a frame to every readout, -1 when none.
    int address = -1;
    // The command's name from the catalogue ("value query X/Y"), "" when none is known.
    QString command;
    // The characters as they went, kept whole up to kTrafficTextBound.
    QString text;
    // Characters of the frame or reply in all (more than `text` holds after a flood).
    qint64 length = 0;
    // "echo as expected", "timed out after 2000 ms", "short reply: 18 of 29 characters"
    QString verdict;
    bool failure = false;
};

inline constexpr int kBroadcastAddress = 255;
// The most characters one line holds: above the longest reply (40015), so every reply is kept
// whole; a flood without a line feed continues on the next line.
inline constexpr int kTrafficTextBound = 65536;
// Characters of the text a table or a screen line shows of a long reply.
inline constexpr int kTrafficShownText = 120;

namespace traffic {

// Columns of the table and the CSV file, in order.
enum Column { Time, Direction, Address, Command, Text, Length, Verdict, ColumnCount };
QStringList columnTitles();

// "08:30:00.123" in local time.
QString timeOfDay(qint64 timeMs);
// "sent", "received", "discarded", "port", "note".
QString directionText(TrafficKind kind);
// "05", "200", "all", or "".
QString addressText(int address);
// The text with CR LF and every byte outside printable ASCII shown visibly; shortened to its
// first characters and "... (N characters)" unless `whole`.
QString shownText(const TrafficLine &line, bool whole);
QString lengthText(const TrafficLine &line);
// One cell; the text cell shortened. Every cell is printable ASCII: the texts of the owner and
// of the catalogue pass the same mask as a reply's.
QString cell(const TrafficLine &line, Column column);

// The line as text: the cells separated by two blanks, the leading ones padded. `whole` keeps a
// long reply's text whole (the saved file), otherwise it is shortened (a screen).
QString formatLine(const TrafficLine &line, bool whole);
// The CSV header and one CSV record (text whole, quoted where needed).
QString csvHeader();
QString csvLine(const TrafficLine &line);

} // namespace traffic

} // namespace velmora
