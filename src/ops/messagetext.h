#pragma once

// Line breaks of message texts: a message of several lines carries CR LF between them, as the
// message boxes show it; velmora-cli prints each CR LF (or lone CR) as one line break.
#include <QString>
#include <QStringList>

namespace velmora {

inline const QString kMessageLineBreak = QStringLiteral("\r\n");

// The lines joined with CR LF.
inline QString joinLines(const QStringList &lines)
{
    return lines.join(kMessageLineBreak);
}

// A message as a terminal prints it: CR LF, and a CR alone, become one line feed.
inline QString terminalLines(const QString &text)
{
    QString result = text;
    result.replace(kMessageLineBreak, QStringLiteral("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

} // namespace velmora
