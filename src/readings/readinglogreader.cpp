// Reading the CSV log of live readings back.
#include "readings/readinglogreader.h"

#include "link/printable.h"
#include "link/regularfile.h"
#include "readings/readinglog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QStringList>

namespace velmora {

namespace {

// One CSV record's fields: a field in double quotes may hold commas, quotes (doubled) and line
// breaks; `pos` moves past the record and its line break.
QStringList nextRecord(const QString &text, int &pos)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    while (pos < text.size()) {
        const QChar c = text.at(pos++);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (pos < text.size() && text.at(pos) == QLatin1Char('"')) {
                    field += c;
                    ++pos;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            fields << field;
            field.clear();
        } else if (c == QLatin1Char('\n')) {
            break;
        } else if (c != QLatin1Char('\r')) {
            field += c;
        }
    }
    fields << field;
    return fields;
}

LiveReading::Status statusOf(const QString &text)
{
    for (LiveReading::Status status :
         {LiveReading::Status::Ok, LiveReading::Status::CommError, LiveReading::Status::ZFailed,
          LiveReading::Status::AddressError, LiveReading::Status::NotANumber,
          LiveReading::Status::Missed}) {
        if (liveReadingStatusText(status) == text)
            return status;
    }
    return LiveReading::Status::CommError;
}

} // namespace

ReadingLogContent parseReadingLog(const QString &text, const QString &name)
{
    ReadingLogContent content;
    int pos = 0;
    if (nextRecord(text, pos).join(QLatin1Char(',')) != readingLogHeader()) {
        content.problem = QCoreApplication::translate(
                              "ReadingLog", "%1 is not a log of readings (its first line is not "
                                            "\"%2\")")
                              .arg(name, readingLogHeader());
        return content;
    }
    QList<LiveReading> readings;
    int lineNumber = 1;
    while (pos < text.size()) {
        ++lineNumber;
        const QStringList fields = nextRecord(text, pos);
        if (fields.size() == 1 && fields.first().isEmpty())
            continue;
        const QDateTime time =
            fields.size() == 8 ? QDateTime::fromString(fields.at(0), Qt::ISODate) : QDateTime();
        if (!time.isValid()) {
            content.problem =
                QCoreApplication::translate("ReadingLog", "%1, line %2: not a reading of the log")
                    .arg(name)
                    .arg(lineNumber);
            return content;
        }
        LiveReading reading;
        reading.time = time;
        reading.address = fields.at(1).toInt();
        reading.instrumentType = fields.at(2).toInt();
        reading.hasZ = reading.instrumentType == 3;
        reading.x = fields.at(3);
        reading.y = fields.at(4);
        reading.z1 = fields.at(5);
        reading.z2 = fields.at(6);
        reading.status = statusOf(fields.at(7));
        readings.append(reading);
    }
    content.readings = readings;
    return content;
}

ReadingLogContent readReadingLogFile(const QString &path)
{
    const QString name = printableFileText(QDir::toNativeSeparators(path));
    QByteArray bytes;
    QString reason;
    if (!readBoundedFile(path, kLargestReadingLog, &bytes, &reason)) {
        ReadingLogContent content;
        content.problem =
            QCoreApplication::translate("ReadingLog", "Cannot read %1: %2").arg(name, reason);
        return content;
    }
    return parseReadingLog(QString::fromUtf8(bytes), name);
}

} // namespace velmora
