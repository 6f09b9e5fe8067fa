#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

namespace velmora {

// Field type codes of the tables the tool writes.
enum class FieldType { Integer16 = 3, Float32 = 6, DateTime = 8 };

struct FieldDef
{
    QString name;
    FieldType type;
};

// The database files the tool writes and reads: SQLite 3 through QtSql, one file per object.
// Every added row is committed at once, so a pulled cable keeps every row stored before it.
// Dates and times are stored as ISO 8601 text ("2024-03-15 08:30:00").
class Database
{
public:
    Database();
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // Creates a new, empty file and opens it; fails when a file of that name exists.
    bool create(const QString &path);
    // Opens an existing file for reading and writing.
    bool open(const QString &path);
    bool isOpen() const;
    void close();
    QString lastError() const { return m_error; }

    // Defines a table with the fields in the order given; no key, no index.
    bool defineTable(const QString &table, const QList<FieldDef> &fields);
    // Adds one row (values in field order, a null QVariant for an empty field) and commits it.
    bool addRow(const QString &table, const QVariantList &values);

    // Rows of a query, or of a whole table when given a table name, in the query's order.
    // Each row is the field values by position; field names are in `names`.
    struct RecordSet
    {
        QStringList names;
        QList<QVariantList> rows;
        QList<qint64> rowIds; // where the set came from one table, for writing back
        QString table;
        bool ok = false;
        int indexOf(const QString &field) const;
        QVariant value(int row, const QString &field) const;
    };
    RecordSet openRecordset(const QString &sqlOrTable);
    // Writes one field of a row of a record set back to its table and commits it.
    bool setField(RecordSet &set, int row, const QString &field, const QVariant &value);

private:
    QSqlDatabase connection() const;
    QString m_name;
    QString m_error;
    QString m_preparedTable;
    QSqlQuery *m_insert = nullptr;
};

} // namespace velmora
