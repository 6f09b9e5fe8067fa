// The CSV log of live readings.
#include "mainwindow/readinglog.h"

#include "link/instrument.h"
#include "link/printable.h"
#include "link/regularfile.h"

#include <QStringList>

namespace velmora {

namespace {

// Fields are the readout's own bytes: a byte outside space to "~" is written as the traffic
// shows it ("<1B>", "<CR>"), and a field holding a separator or a quote is quoted so the line
// stays one record.
QString csvField(const QString &reply)
{
    const QString text = visibleLineText(reply);
    static const QString kSpecial = QStringLiteral(",\"\r\n");
    bool special = false;
    for (const QChar c : text)
        special = special || kSpecial.contains(c);
    if (!special)
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString isoTimeWithOffset(const QDateTime &time)
{
    const int offset = time.offsetFromUtc();
    // The sign is taken off first and written separately. An offset of -12600 seconds gives 210
    // minutes and "-03:30"; for -1800 the hours alone would be 0 and lose the minus.
    const int minutes = (offset < 0 ? -offset : offset) / 60;
    return time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) +
           QLatin1Char(offset < 0 ? '-' : '+') +
           QStringLiteral("%1:%2")
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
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
    return QStringLiteral("It is not a readings log (its first line is not \"%1\"); it is left "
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
    // Values of an axis the instrument type lacks are left empty but keep their commas, so each
    // line has the header's eight columns.
    const bool y = Instrument{reading.instrumentType}.hasY();
    const QStringList fields = {
        isoTimeWithOffset(reading.time),
        reading.address > 0 ? QString::number(reading.address) : QString(),
        QString::number(reading.instrumentType),
        csvField(reading.x),
        csvField(y ? reading.y : QString()),
        csvField(z ? reading.z1 : QString()),
        csvField(z ? reading.z2 : QString()),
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
    return QStringLiteral("Log stopped: cannot write %1: %2")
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
