// The CSV log of live readings.
#include "readings/readinglog.h"

#include "link/csvfield.h"
#include "link/instrument.h"
#include "link/printable.h"
#include "link/regularfile.h"

#include <QCoreApplication>
#include <QStringList>

namespace velmora {

namespace {

// A field of the readout's own bytes: a byte outside space to "~" is written as the traffic
// shows it ("<1B>", "<CR>"), then quoted as every CSV field is where it must be.
QString replyField(const QString &reply)
{
    return csvField(visibleLineText(reply));
}

// ISO 8601 with the offset from UTC, as QDateTime writes it, except that the log has always
// written UTC itself as "+00:00" where QDateTime writes "Z".
QString isoTimeWithOffset(const QDateTime &time)
{
    const QString text = time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODate);
    if (time.offsetFromUtc() == 0 && text.endsWith(QLatin1Char('Z')))
        return text.chopped(1) + QStringLiteral("+00:00");
    return text;
}

// A file that is there and not empty is continued only when it is a log of these lines: one
// that begins with another line (a database, a list of something else) is not appended to.
QString notALogProblem(const QString &path)
{
    QFile file(path);
    if (!file.exists() || file.size() == 0 || !file.open(QIODevice::ReadOnly))
        return QString();
    QByteArray first = file.readLine(readingLogHeader().size() + 3);
    while (first.endsWith('\n') || first.endsWith('\r'))
        first.chop(1);
    if (first == readingLogHeader().toLatin1())
        return QString();
    return QCoreApplication::translate(
               "ReadingLog", "It is not a readings log (its first line is not \"%1\"); it is left "
                             "as it is.")
        .arg(readingLogHeader());
}

} // namespace

QString readingLogHeader()
{
    return QStringLiteral("time,address,type,x,y,z1,z2,status");
}

QString readingLogLine(const LiveReading &reading)
{
    const bool z = reading.hasZ;
    const bool y = Instrument{reading.instrumentType}.hasY();
    const QStringList fields = {
        isoTimeWithOffset(reading.time),
        reading.address > 0 ? QString::number(reading.address) : QString(),
        QString::number(reading.instrumentType),
        replyField(reading.x),
        replyField(y ? reading.y : QString()),
        replyField(z ? reading.z1 : QString()),
        replyField(z ? reading.z2 : QString()),
        liveReadingStatusText(reading.status),
    };
    return fields.join(QLatin1Char(','));
}

bool ReadingLog::open(const QString &path)
{
    close();
    m_path = path;
    m_reason.clear();
    // A FIFO would hold the open, a device swallows the log: only a regular file or a new one.
    m_reason = writableTargetProblem(path);
    if (m_reason.isEmpty())
        m_reason = notALogProblem(path);
    if (!m_reason.isEmpty())
        return false;
    // Append only: an existing log is continued, never truncated.
    if (!m_file.open(path, true)) {
        m_reason = m_file.reason();
        return false;
    }
    if (m_file.size() == 0 && !writeLine(readingLogHeader()))
        return false;
    return true;
}

bool ReadingLog::append(const LiveReading &reading)
{
    if (!m_file.isOpen())
        return false;
    return writeLine(readingLogLine(reading));
}

void ReadingLog::close()
{
    if (m_file.isOpen())
        m_file.close();
}

QString ReadingLog::failureMessage() const
{
    return QCoreApplication::translate("ReadingLog", "Log stopped: cannot write %1: %2")
        .arg(printableFileText(m_path), m_reason);
}

bool ReadingLog::writeLine(const QString &line)
{
    if (m_file.writeLine(line))
        return true;
    m_reason = m_file.reason();
    close();
    return false;
}

} // namespace velmora
