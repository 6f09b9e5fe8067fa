// The CSV log of live readings.
#include "mainwindow/readinglog.h"

#include "link/csvfield.h"
#include "link/instrument.h"

#include <QStringList>

namespace velmora {

namespace {

// ISO 8601 with the offset from UTC, as QDateTime writes it, except that the log has always
// written UTC itself as "+00:00" where QDateTime writes "Z".
QString isoTimeWithOffset(const QDateTime &time)
{
    const QString text = time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODate);
    if (time.offsetFromUtc() == 0 && text.endsWith(QLatin1Char('Z')))
        return text.chopped(1) + QStringLiteral("+00:00");
    return text;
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
    return QStringLiteral("Log stopped: cannot write %1: %2").arg(m_path, m_reason);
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
