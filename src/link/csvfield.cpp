/*
 * Scans text once and quotes it only when a character needs it.
 */
#include "link/csvfield.h"

namespace velmora {

QString csvField(const QString &text)
{
    static const QString kSpecial = QStringLiteral(",\"\r\n");
    bool special = false;
    for (const QChar c : text)
        special = special || kSpecial.contains(c);
    if (!special)
        return text;
    QString quoted = text;
    // Inner quotes double before the outer pair goes on, which must stay single: a"b becomes
    // "a""b".
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace velmora
