#pragma once

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

class QSqlError;

namespace velmora {

// The database's reason and the driver's, one per line (CR LF between them), each once.
QString sqlErrorText(const QSqlError &error);

// Field type codes of the tables the tool writes.
enum class FieldType { Integer16 = 3, Float32 = 6, DateTime = 8 };

struct FieldDef
{
    QString name;
    FieldType type;
};

// The database files the tool writes and reads: SQLite 3 through QtSql, one file and one
// connection per object. Every added or written-back row is committed at once, on a rollback
// journal with synchronous=FULL, so a pulled cable keeps every row stored before it and the
// file alone holds them all. Fields: Integer16 as SMALLINT, Float32 as REAL holding the value
// rounded to single precision, DateTime as ISO 8601 text "yyyy-MM-dd HH:mm:ss" (so "order by
// time" sorts). An empty field reads as a null QVariant; text or a blob in a number field (a
// file from elsewhere) reads as that QString or QByteArray, never as a number.
//
// DateTime values are zone-less wall-clock times, as a readout's clock keeps them (it knows no
// daylight saving): a QDateTime of any Qt::TimeSpec is stored as its own date and time fields,
// even one that local time skips and so reports invalid; a QDate as that day at 00:00; a
// QString already in the "yyyy-MM-dd HH:mm:ss" form, once checked, as it is. They read back as
// a QDateTime with the Qt::UTC TimeSpec whose date() and time() are the stored wall-clock time
// (not a moment in UTC: convert nothing, just take the fields); it is valid for every valid
// stored text.
class Database
{
public:
    Database();
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // Creates a new, empty file and opens it; fails when a file of that name exists. A file
    // that could not be made whole is not left behind.
    bool create(const QString &path);
    // Closes and deletes a file this store created (with its journal), after a later step of
    // making it failed. True when no such file is left.
    bool removeCreated(const QString &path);
    // Opens an existing database file for reading and writing; fails on a missing file or one
    // that is not a database.
    bool open(const QString &path);
    // Opens an existing database file for reading only: nothing of it is changed, not even
    // its journal.
    bool openReadOnly(const QString &path);
    bool isOpen() const;
    // Releases the file, which may then be copied or deleted. Models built on connection()
    // must be gone by then.
    void close();
    QString path() const { return m_path; }
    QString lastError() const { return m_error; }
    // The open connection, for a table model that shows and edits a table.
    QSqlDatabase connection() const;

    // Defines a table with the fields in the order given; no key, no index.
    bool defineTable(const QString &table, const QList<FieldDef> &fields);
    // Adds one row and commits it. Values go in field order; missing trailing values and null
    // QVariants leave the field empty. A value that does not fit its field (text in a number
    // field, a whole number outside 16 bits, an invalid date or a date text in another form)
    // fails and adds nothing.
    bool addRow(const QString &table, const QVariantList &values);

    // Rows of a query, or of a whole table when given a table name, in the query's order,
    // read by field position or name. A set of one table ("select * from T ...", or a table
    // name) can be written back; rowIds is then filled.
    struct RecordSet
    {
        QStringList names;
        QList<QVariantList> rows;
        QList<qint64> rowIds;
        QString table;
        bool ok = false;
        int indexOf(const QString &field) const;
        QVariant value(int row, const QString &field) const;
        QVariant value(int row, int position) const;
    };
    RecordSet openRecordset(const QString &sqlOrTable);
    // Writes one field of a row of a record set back to its table, commits it, and updates the
    // set with the value as stored. Fails when the row does not hold the value afterwards.
    bool setField(RecordSet &set, int row, const QString &field, const QVariant &value);
    bool setField(RecordSet &set, int row, int position, const QVariant &value);

private:
    struct Column
    {
        QString name;
        QString declaredType;
    };
    bool openConnection(const QString &path, bool readOnly);
    bool fail(const QString &message);
    QList<Column> columns(const QString &table);
    bool toStored(const QString &declaredType, const QVariant &value, QVariant &stored);

    QString m_name;
    QString m_path;
    QString m_error;
    QHash<QString, QSqlQuery> m_inserts;
    QHash<QString, QList<Column>> m_columns;
};

} // namespace velmora
