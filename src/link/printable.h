#pragma once

#include <QString>

namespace velmora {

// Reply bytes are the readout's, not the tool's: before reply text reaches a list, a message box
// or a terminal, every character that is not printable ASCII (space to "~") becomes "?", so a
// line feed, a carriage return or an escape sequence cannot break a line or drive a terminal.
// Every other character and the length stay as they are.
QString printableReplyText(const QString &text);

// A file name, or text a file holds (a settings file's entries, a table's cell), on its way to
// a list, a message box or a terminal: every control character (CR, LF, ESC, BEL, NUL, DEL, the
// C1 range, and the invisible marks that turn text around) becomes "?", as in reply text, so it
// cannot break a line or drive a terminal. Printable characters of every script stay: a file
// name is the technician's own and often Chinese.
QString printableFileText(const QString &text);

// Text of the line as the bus traffic shows it, so nothing raw reaches a screen or a terminal
// and every byte can be read back: CR and LF as "<CR>" and "<LF>", every other byte outside
// space to "~" as its two hex digits in angle brackets ("<1B>"), and "<" itself as "<3C>".
QString visibleLineText(const QString &text);

// Space to "~": a character that is one byte on the line and shows as itself.
inline bool isPrintableAscii(QChar c)
{
    return c.unicode() >= 0x20 && c.unicode() <= 0x7E;
}

// The text without the blanks (spaces only) before and after it: a CR or LF stays, as it is
// part of what arrived.
QString trimBlanks(const QString &text);

} // namespace velmora
