// Lines of the collector's log.
#include "collector/eventlog.h"

#include <QMutexLocker>

namespace velmora::collector {

void EventLog::line(const QString &text)
{
    const QByteArray bytes = text.toUtf8() + '\n';
    QMutexLocker lock(&m_mutex);
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), m_stream);
    std::fflush(m_stream);
}

} // namespace velmora::collector
