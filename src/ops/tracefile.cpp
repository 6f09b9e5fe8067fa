// Writes the decoded bus traffic line by line.
#include "ops/tracefile.h"

#include "link/regularfile.h"

#include <cstdio>

namespace velmora {

TraceFile::~TraceFile()
{
    m_log.flush();
}

bool TraceFile::open(const QString &path, QString *reason)
{
    // A trace is a file of its own (or standard error): a device, a FIFO or a socket at the
    // name is refused, never written.
    if (path != QLatin1String("-")) {
        const QString problem = writableTargetProblem(path);
        if (!problem.isEmpty()) {
            if (reason)
                *reason = problem;
            return false;
        }
    }
    const bool opened =
        path == QLatin1String("-")
            ? m_file.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered)
            : (m_file.setFileName(path), m_file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    if (!opened && reason)
        *reason = m_file.errorString();
    return opened;
}

void TraceFile::write(const TrafficLine &line)
{
    if (!m_file.isOpen())
        return;
    // Every character is printable ASCII after formatting, so Latin-1 is the file's bytes.
    m_file.write(traffic::formatLine(line, true).toLatin1() + '\n');
    m_file.flush();
}

} // namespace velmora
