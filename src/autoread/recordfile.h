#pragma once

// The file a download writes its records into: a database (table "data" with "time", "x",
// "y" and, for the three-direction instrument, "z1" and "z2"), or CSV for a name ending in
// ".csv". Each record is on disk once add() returns.
#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>

namespace velmora {

class RecordFile
{
public:
    virtual ~RecordFile() = default;
    // Creates the new file with its table or header; false with reason() set on failure.
    virtual bool create(const QString &path, bool withZ) = 0;
    // Adds one record (x, y, and z1, z2 with Z) and commits or flushes it.
    virtual bool add(const QDateTime &time, const QList<float> &values) = 0;
    // Releases the file.
    virtual void close() = 0;
    // The system's reason for the last failure.
    virtual QString reason() const = 0;
};

// A CSV file for a name ending in ".csv" (any case), otherwise a database.
std::unique_ptr<RecordFile> makeRecordFile(const QString &path);

// The field names of the records, in table order.
QStringList recordFieldNames(bool withZ);

// A value as the shortest text that reads back as the same single-precision number, with "."
// as decimal separator ("-1.25", "0.1", "1e-07").
QString shortestFloatText(float value);

} // namespace velmora
