#pragma once

// The collector's log on standard error, for journald: one line per event (a line per reading
// only when asked), written whole by whichever thread has it.
#include <QMutex>
#include <QString>

#include <cstdio>

namespace velmora::collector {

class EventLog
{
public:
    explicit EventLog(std::FILE *stream = stderr) : m_stream(stream) {}
    void setVerbose(bool verbose) { m_verbose = verbose; }
    bool verbose() const { return m_verbose; }

    void line(const QString &text);
    // Written only with verbose on.
    void detail(const QString &text)
    {
        if (m_verbose)
            line(text);
    }

private:
    std::FILE *m_stream;
    bool m_verbose = false;
    QMutex m_mutex;
};

} // namespace velmora::collector
