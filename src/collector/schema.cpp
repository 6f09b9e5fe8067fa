// The tables of the station database, version by version.
#include "collector/schema.h"

namespace velmora::collector {

// Keeps the database tables and the rows' way in and out of them. migrateSchema reads the stored
// version and runs the statements of each further step in one transaction; afterwards
// insertRowStatement, bindRow and rowFromQuery carry the rows. They work by position, not by name,
// so rowColumns, the binding and the reading must keep the same order, and a new column has to be
// entered in each of them. Both dialects share the readings table but for the types of id and
// drift; the outbox is SQLite's alone.
QStringList schemaStep(int from, SqlDialect dialect)
{
    const bool pg = dialect == SqlDialect::Postgres;
    const QString id = pg ? QStringLiteral("id BIGSERIAL PRIMARY KEY")
                          : QStringLiteral("id INTEGER PRIMARY KEY AUTOINCREMENT");
    // PostgreSQL's INTEGER has 32 bits, SQLite's holds up to 64; drift is a qint64, so the
    // server's column needs BIGINT.
    const QString integer = pg ? QStringLiteral("BIGINT") : QStringLiteral("INTEGER");
    switch (from) {
    case 1: {
        QStringList step{
            QStringLiteral("CREATE TABLE readings ("
                           "%1, "
                           "row_key TEXT NOT NULL UNIQUE, "
                           "kind TEXT NOT NULL, "
                           "station TEXT NOT NULL, "
                           "bus TEXT NOT NULL, "
                           "address INTEGER NOT NULL, "
                           "readout TEXT NOT NULL, "
                           "instrument_type INTEGER NOT NULL, "
                           "time_utc TEXT NOT NULL, "
                           "utc_offset_s INTEGER NOT NULL, "
                           "x TEXT, y TEXT, z1 TEXT, z2 TEXT, "
                           "status TEXT NOT NULL, "
                           "detail TEXT, "
                           "drift_s %2)")
                .arg(id, integer),
            QStringLiteral("CREATE INDEX readings_readout_time ON readings "
                           "(station, bus, address, time_utc)"),
        };
        // The outbox lives only in the station's own file: the remote sinks are what it
        // feeds. Its key sorts each sink's rows in time order.
        if (!pg)
            step << QStringLiteral("CREATE TABLE outbox (sink TEXT NOT NULL, time_utc TEXT NOT "
                                   "NULL, reading_id INTEGER NOT NULL, "
                                   "PRIMARY KEY (sink, time_utc, reading_id)) WITHOUT ROWID");
        return step;
    }
    // An unknown step gives no statements, and migrateSchema would still write the new version;
    // raising kSchemaVersion needs a case here.
    default:
        return {};
    }
}

QStringList rowColumns()
{
    return {QStringLiteral("row_key"),
            QStringLiteral("kind"),
            QStringLiteral("station"),
            QStringLiteral("bus"),
            QStringLiteral("address"),
            QStringLiteral("readout"),
            QStringLiteral("instrument_type"),
            QStringLiteral("time_utc"),
            QStringLiteral("utc_offset_s"),
            QStringLiteral("x"),
            QStringLiteral("y"),
            QStringLiteral("z1"),
            QStringLiteral("z2"),
            QStringLiteral("status"),
            QStringLiteral("detail"),
            QStringLiteral("drift_s")};
}

QString insertRowStatement()
{
    const QStringList columns = rowColumns();
    // One mark per column, so the statement follows rowColumns() in length: its 16 names give 16
    // marks, which bindRow fills from 0 to 15.
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    const QString values =
        QStringLiteral("(%1) VALUES (%2)")
            .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    // Only a row whose key is there already is left out: any other refusal (a missing value)
    // stays an error. SQLite and PostgreSQL write it alike.
    return QStringLiteral("INSERT INTO readings ") + values +
           QStringLiteral(" ON CONFLICT (row_key) DO NOTHING");
}

} // namespace velmora::collector

#include "collector/row.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace velmora::collector {

namespace {

bool run(QSqlQuery &query, const QString &statement, QString *problem)
{
    if (query.exec(statement))
        return true;
    *problem = statement.left(60) + QStringLiteral("...: ") + query.lastError().text();
    return false;
}

// A null string becomes a typed NULL, while an empty one that is not null stays an empty text, so
// the two remain distinct in the column.
QVariant textOrNull(const QString &text)
{
    return text.isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(text);
}

} // namespace

bool migrateSchema(QSqlDatabase &database, SqlDialect dialect, QString *problem)
{
    QSqlQuery query(database);
    // SQLite and PostgreSQL both roll back CREATE TABLE, so a step that fails halfway leaves
    // neither tables nor a raised version behind.
    if (!database.transaction()) {
        *problem = database.lastError().text();
        return false;
    }
    const auto fail = [&] {
        database.rollback();
        return false;
    };
    if (!run(query,
             QStringLiteral("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER "
                            "NOT NULL)"),
             problem))
        return fail();
    if (!run(query, QStringLiteral("SELECT version FROM schema_version"), problem))
        return fail();
    // 0 stands for a database without a version row, which a new one is: every step from 1 then
    // runs.
    int version = 0;
    bool hasRow = false;
    if (query.next()) {
        version = query.value(0).toInt();
        hasRow = true;
    }
    if (version > kSchemaVersion) {
        *problem = QStringLiteral("the database has schema version %1; this collector knows up to "
                                  "%2 (it was written by a newer collector)")
                       .arg(version)
                       .arg(kSchemaVersion);
        return fail();
    }
    // With kSchemaVersion 1, a new database (version 0) runs step 1, and one at version 1 runs
    // nothing and skips the write below. Steps go in ascending order because each starts from the
    // tables the one before left.
    for (int step = version + 1; step <= kSchemaVersion; ++step) {
        for (const QString &statement : schemaStep(step, dialect)) {
            if (!run(query, statement, problem))
                return fail();
        }
    }
    if (version != kSchemaVersion) {
        // The version table holds one row: inserted the first time, updated later, as a second
        // insert would leave it open which version the SELECT finds first.
        const QString write = hasRow ? QStringLiteral("UPDATE schema_version SET version = %1")
                                     : QStringLiteral("INSERT INTO schema_version VALUES (%1)");
        if (!run(query, write.arg(kSchemaVersion), problem))
            return fail();
    }
    if (!database.commit()) {
        *problem = database.lastError().text();
        return fail();
    }
    return true;
}

void bindRow(QSqlQuery &query, const Row &row)
{
    // Positions count from 0 in rowColumns() order; changing the order of these lines alone would
    // put values in the wrong columns, without an error where the types agree.
    int i = 0;
    query.bindValue(i++, row.key);
    query.bindValue(i++, rowKindText(row.kind));
    query.bindValue(i++, row.station);
    query.bindValue(i++, row.bus);
    query.bindValue(i++, row.address);
    // The readout column is NOT NULL, and a null QString would be bound as NULL, so a missing name
    // is stored as empty text.
    query.bindValue(i++, row.readout.isNull() ? QStringLiteral("") : row.readout);
    query.bindValue(i++, row.instrumentType);
    query.bindValue(i++, utcText(row.timeUtc));
    query.bindValue(i++, row.utcOffsetSeconds);
    query.bindValue(i++, textOrNull(row.x));
    query.bindValue(i++, textOrNull(row.y));
    query.bindValue(i++, textOrNull(row.z1));
    query.bindValue(i++, textOrNull(row.z2));
    query.bindValue(i++, row.status);
    query.bindValue(i++, textOrNull(row.detail));
    query.bindValue(i++, row.driftSeconds ? QVariant(*row.driftSeconds)
                                          : QVariant(QMetaType(QMetaType::LongLong)));
}

Row rowFromQuery(const QSqlQuery &query, int first)
{
    Row row;
    int i = first;
    row.id = query.value(i++).toLongLong();
    row.key = query.value(i++).toString();
    // A kind text this collector does not know is read as an event rather than dropping the row.
    row.kind = rowKindFromText(query.value(i++).toString()).value_or(RowKind::Event);
    row.station = query.value(i++).toString();
    row.bus = query.value(i++).toString();
    row.address = query.value(i++).toInt();
    row.readout = query.value(i++).toString();
    row.instrumentType = query.value(i++).toInt();
    row.timeUtc = utcFromText(query.value(i++).toString());
    row.utcOffsetSeconds = query.value(i++).toInt();
    row.x = query.value(i++).toString();
    row.y = query.value(i++).toString();
    row.z1 = query.value(i++).toString();
    row.z2 = query.value(i++).toString();
    row.status = query.value(i++).toString();
    row.detail = query.value(i++).toString();
    // Checked for NULL first, since toLongLong() gives 0 for it and a drift of 0 seconds is a real
    // result.
    const QVariant drift = query.value(i++);
    if (!drift.isNull())
        row.driftSeconds = drift.toLongLong();
    return row;
}

} // namespace velmora::collector
