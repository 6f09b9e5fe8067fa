// The messages of the collector's operations as one log text.
#include "collector/collectorprompter.h"

namespace velmora::collector {

QString CollectorPrompter::messages() const
{
    QString text = m_messages.join(QStringLiteral("; "));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("; "));
    text.replace(QLatin1Char('\n'), QStringLiteral("; "));
    return text;
}

} // namespace velmora::collector
