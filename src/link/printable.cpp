// The one mask for reply bytes on their way to the screen or the terminal.
#include "link/printable.h"

namespace velmora {

QString printableReplyText(const QString &text)
{
    QString shown = text;
    for (QChar &c : shown) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            c = QLatin1Char('?');
    }
    return shown;
}

} // namespace velmora
