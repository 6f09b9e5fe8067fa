// The two kinds of file a download writes: a database through the link's store, or CSV.
#include "autoread/recordfile.h"

#include "link/database.h"
#include "link/linefile.h"

#include <QFile>
#include <QFileInfo>

#include <charconv>

namespace velmora {

namespace {

// Writes timed readings into a new file behind one interface, as a database table or as
// comma-separated text. makeRecordFile picks the writer from the name; the caller then runs
// create() once, add() for each record and close() at the end, and reads reason() after a false
// result. Both writers take their columns from recordFieldNames(), so the values given to add()
// must follow that order after the time. Neither writer replaces a file that already exists.
const QString kTable = QStringLiteral("data");
// The store's date-and-time text, so both kinds of file spell a time alike.
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// The store says little when SQLite cannot make a file; creating it first gives the system's
// own words ("Permission denied", "No such file or directory").
bool probeNewFile(const QString &path, QString *reason)
{
    QFile file(path);
    // NewOnly makes the open fail when the path exists, so an existing file is not truncated and
    // never reaches remove() below.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        *reason = file.errorString();
        return false;
    }
    file.close();
    // The probe leaves nothing behind, because the store is then asked to create the same path
    // itself.
    file.remove();
    return true;
}

class DatabaseRecordFile : public RecordFile
{
public:
    bool create(const QString &path, bool withZ) override
    {
        if (!probeNewFile(path, &m_reason))
            return false;
        QList<FieldDef> fields{{QStringLiteral("time"), FieldType::DateTime}};
        for (const QString &name : recordFieldNames(withZ).mid(1))
            fields.append({name, FieldType::Float32});
        if (!m_database.create(path) || !m_database.defineTable(kTable, fields)) {
            // The file is new (the probe made it): one without its table is taken away again.
            m_reason = m_database.lastError();
            m_database.removeCreated(path);
            return false;
        }
        return true;
    }
    bool add(const QDateTime &time, const QList<float> &values) override
    {
        QVariantList row{time};
        for (float value : values)
            row << value;
        if (m_database.addRow(kTable, row))
            return true;
        m_reason = m_database.lastError();
        return false;
    }
    void close() override { m_database.close(); }
    QString reason() const override { return m_reason; }

private:
    Database m_database;
    QString m_reason;
};

class CsvRecordFile : public RecordFile
{
public:
    bool create(const QString &path, bool withZ) override
    {
        m_file.setSystemLineEnds(true);
        if (!m_file.open(path, false)) {
            m_reason = m_file.reason();
            return false;
        }
        if (m_file.writeLine(recordFieldNames(withZ).join(QLatin1Char(','))))
            return true;
        // A file without its header is no record file: none is left behind.
        m_reason = m_file.reason();
        m_file.remove();
        return false;
    }
    bool add(const QDateTime &time, const QList<float> &values) override
    {
        QString line = time.toString(kTimeFormat);
        for (float value : values)
            line += QLatin1Char(',') + shortestFloatText(value);
        if (m_file.writeLine(line))
            return true;
        m_reason = m_file.reason();
        return false;
    }
    void close() override { m_file.close(); }
    QString reason() const override { return m_reason; }

private:
    LineFile m_file;
    QString m_reason;
};

} // namespace

std::unique_ptr<RecordFile> makeRecordFile(const QString &path)
{
    // Just the ending counts: "LOG.CSV" gives text, "log.csv.bak" a database.
    if (path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        return std::make_unique<CsvRecordFile>();
    return std::make_unique<DatabaseRecordFile>();
}

QStringList recordFieldNames(bool withZ)
{
    QStringList names{QStringLiteral("time"), QStringLiteral("x"), QStringLiteral("y")};
    if (withZ)
        names << QStringLiteral("z1") << QStringLiteral("z2");
    return names;
}

QString shortestFloatText(float value)
{
    char text[32];
    // The shortest form of a float is far below 32 characters, so the error code needs no test.
    // to_chars writes no terminating zero, which is why the length comes from end.ptr.
    const std::to_chars_result end = std::to_chars(text, text + sizeof text, value);
    return QString::fromLatin1(text, static_cast<qsizetype>(end.ptr - text));
}

} // namespace velmora
