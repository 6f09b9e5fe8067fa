#pragma once

// A trace of the bus traffic: every decoded line written whole to a file (or to standard error)
// as soon as it is complete, so a trace of a run that is killed holds all it saw. The trace has
// a bound: the line that would pass it is not written, a last line says the trace stopped
// there. A trace that cannot be written (a full disk) stops at the first line that fails and
// says so once; the run that it watches goes on undisturbed.
#include "ops/trafficlog.h"

#include <QFile>
#include <QString>

#include <functional>

namespace velmora {

// The largest trace file, its last line included.
inline constexpr qint64 kTraceBound = 100 * 1024 * 1024;

class TraceFile
{
public:
    TraceFile() = default;
    ~TraceFile();
    TraceFile(const TraceFile &) = delete;
    TraceFile &operator=(const TraceFile &) = delete;

    // Opens `path` for writing ("-": standard error); false with the system's reason.
    bool open(const QString &path, QString *reason);
    // Bytes the trace may take, kTraceBound unless set (before the first line).
    void setBound(qint64 bytes) { m_bound = bytes; }
    // Told once, with the system's reason, when a line could not be written.
    void setOnWriteFailure(std::function<void(const QString &reason)> told)
    {
        m_onWriteFailure = std::move(told);
    }
    // Writes one decoded line.
    void write(const TrafficLine &line);
    // A line could not be written: the trace stopped before it.
    bool failed() const { return !m_failure.isEmpty(); }
    QString failure() const { return m_failure; }
    // The decoder that writes here: give it to the link as its traffic observer.
    TrafficLog &log() { return m_log; }

    // The last line of a trace that reached its bound.
    static QString boundLine(qint64 bound);

private:
    // Writes the bytes whole; on failure stops the trace and says why.
    bool writeWhole(const QByteArray &bytes);

    QFile m_file;
    qint64 m_bound = kTraceBound;
    qint64 m_written = 0;
    QString m_failure;
    std::function<void(const QString &reason)> m_onWriteFailure;
    TrafficLog m_log{[this](const TrafficLine &line) { write(line); }};
};

} // namespace velmora
