// Whole lines to a text file, cut back to the last whole line when one cannot be written.
#include "link/linefile.h"
#include <QCoreApplication>

namespace velmora {

bool LineFile::open(const QString &path, bool append)
{
    close();
    m_reason.clear();
    m_file.setFileName(path);
    // Unbuffered: every write reaches the system at once and its failure comes with the
    // system's reason. A buffered file reports a short write of its buffer as "Unknown error".
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Unbuffered |
                                     (append ? QIODevice::Append : QIODevice::NewOnly);
    if (!m_file.open(mode))
        return fail();
    return true;
}

bool LineFile::writeLine(const QString &line)
{
    if (!m_file.isOpen()) {
        m_reason = QCoreApplication::translate("LineFile", "The file is not open");
        return false;
    }
    QString text = line;
#ifdef Q_OS_WIN
    if (m_systemLineEnds)
        text += QLatin1Char('\r');
#endif
    text += QLatin1Char('\n');
    const QByteArray bytes = text.toUtf8();
    const qint64 start = m_file.size();
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 step = m_file.write(bytes.constData() + written, bytes.size() - written);
        if (step <= 0)
            break;
        written += step;
    }
    if (written == bytes.size())
        return true;
    m_reason = m_file.errorString();
    if (m_reason.isEmpty() || m_file.error() == QFileDevice::NoError)
        m_reason = QCoreApplication::translate("LineFile", "The line could not be written whole");
    // The part of the line that went out is taken back, so the last line stays a whole one.
    if (written > 0 && !m_file.resize(start))
        m_reason = QCoreApplication::translate("LineFile", "%1; the file ends in a part of a line")
                       .arg(m_reason);
    return false;
}

void LineFile::close()
{
    if (m_file.isOpen())
        m_file.close();
}

bool LineFile::remove()
{
    close();
    return m_file.remove();
}

bool LineFile::fail()
{
    m_reason = m_file.errorString();
    return false;
}

} // namespace velmora
