// Writes the decoded bus traffic line by line.
#include "ops/tracefile.h"

#include <cstdio>

namespace velmora {

TraceFile::~TraceFile()
{
    m_log.flush();
}

bool TraceFile::open(const QString &path, QString *reason)
{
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
