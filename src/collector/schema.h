#pragma once

// The station database's tables, the same in SQLite and PostgreSQL, and their versions. A
// database made by an older collector is brought forward step by step when it is opened; one
// made by a newer collector is refused.
#include <QList>
#include <QString>
#include <QStringList>

namespace velmora::collector {

enum class SqlDialect { Sqlite, Postgres };

// The version this collector writes.
constexpr int kSchemaVersion = 1;

// The statements that take a database from version `from` - 1 to `from`, for 1..kSchemaVersion.
QStringList schemaStep(int from, SqlDialect dialect);

// The columns of the rows table after the id, in the order the inserts give them.
QStringList rowColumns();

// The statement that inserts one row and leaves a row whose key is stored already as it is.
QString insertRowStatement();

} // namespace velmora::collector

class QSqlDatabase;
class QSqlQuery;

namespace velmora::collector {

struct Row;

// Brings the database to kSchemaVersion inside one transaction; false with the reason when it
// cannot, or when the database is newer than this collector.
bool migrateSchema(QSqlDatabase &database, SqlDialect dialect, QString *problem);

// Binds the row's values, in rowColumns() order, to a prepared insertRowStatement().
void bindRow(QSqlQuery &query, const Row &row);
// The row whose columns (id first, then rowColumns()) start at `first` in the query's record.
Row rowFromQuery(const QSqlQuery &query, int first = 0);

} // namespace velmora::collector
