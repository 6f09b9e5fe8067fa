// The one mask for reply bytes on their way to the screen or the terminal.
#include "link/printable.h"

namespace velmora {

QString printableReplyText(const QString &text)
{
    QString shown = text;
    // Replacing in place, one for one, keeps column positions: ESC "[2J" becomes "?[2J".
    for (QChar &c : shown) {
        if (!isPrintableAscii(c))
            c = QLatin1Char('?');
    }
    return shown;
}

QString printableFileText(const QString &text)
{
    QString shown = text;
    for (QChar &c : shown) {
        // The loop sees single UTF-16 units, and surrogate halves (Other_Surrogate) are not
        // masked: a character beyond U+FFFF passes as its intact pair.
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Other_Format ||
            category == QChar::Separator_Line || category == QChar::Separator_Paragraph ||
            category == QChar::Other_NotAssigned || category == QChar::Other_PrivateUse)
            c = QLatin1Char('?');
    }
    return shown;
}

QString trimBlanks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == QLatin1Char(' '))
        ++begin;
    // Stopping at `begin` makes a text of blanks only come out empty: for three spaces both ends
    // are 3 and the length taken is 0.
    while (end > begin && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

// "<" takes the hex branch too, so a "<CR>" that arrived as four characters reads "<3C>CR>" and
// cannot be mistaken for a real carriage return.
QString visibleLineText(const QString &text)
{
    QString shown;
    shown.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        if (c == QLatin1Char('\r'))
            shown += QLatin1String("<CR>");
        else if (c == QLatin1Char('\n'))
            shown += QLatin1String("<LF>");
        else if (isPrintableAscii(c) && c != QLatin1Char('<'))
            shown += c;
        else
            shown += QStringLiteral("<%1>").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
    }
    return shown;
}

} // namespace velmora
