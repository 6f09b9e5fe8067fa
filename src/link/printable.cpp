// The one mask for reply bytes on their way to the screen or the terminal.
#include "link/printable.h"

namespace velmora {

QString printableReplyText(const QString &text)
{
    QString shown = text;
    for (QChar &c : shown) {
        if (!isPrintableAscii(c))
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
    while (end > begin && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

} // namespace velmora
