#pragma once

// A trace of the bus traffic: every decoded line written whole to a file (or to standard error)
// as soon as it is complete, so a trace of a run that is killed holds all it saw.
#include "ops/trafficlog.h"

#include <QFile>
#include <QString>

#include <memory>

namespace velmora {

class TraceFile
{
public:
    TraceFile() = default;
    ~TraceFile();
    TraceFile(const TraceFile &) = delete;
    TraceFile &operator=(const TraceFile &) = delete;

    // Opens `path` for writing ("-": standard error); false with the system's reason.
    bool open(const QString &path, QString *reason);
    // Writes one decoded line.
    void write(const TrafficLine &line);
    // The decoder that writes here: give it to the link as its traffic observer.
    TrafficLog &log() { return m_log; }

private:
    QFile m_file;
    TrafficLog m_log{[this](const TrafficLine &line) { write(line); }};
};

} // namespace velmora
