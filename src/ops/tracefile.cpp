// Writes the decoded bus traffic line by line, within the trace's bound.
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

QString TraceFile::boundLine(qint64 bound)
{
    return QStringLiteral("The trace stops here: it has reached its bound of %1 bytes.").arg(bound);
}

bool TraceFile::writeWhole(const QByteArray &bytes)
{
    if (m_file.write(bytes) == bytes.size() && m_file.flush()) {
        m_written += bytes.size();
        return true;
    }
    m_failure = m_file.errorString();
    m_file.close();
    if (m_onWriteFailure)
        m_onWriteFailure(m_failure);
    return false;
}

void TraceFile::write(const TrafficLine &line)
{
    if (!m_file.isOpen())
        return;
    // Every character is printable ASCII after formatting, so Latin-1 is the file's bytes.
    const QByteArray bytes = traffic::formatLine(line, true).toLatin1() + '\n';
    const QByteArray last = boundLine(m_bound).toLatin1() + '\n';
    if (m_written + bytes.size() + last.size() <= m_bound) {
        writeWhole(bytes);
        return;
    }
    if (writeWhole(last))
        m_file.close();
}

} // namespace velmora
