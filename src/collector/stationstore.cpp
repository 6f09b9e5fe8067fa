// The station's SQLite file and its outbox.
#include "collector/stationstore.h"

#include "collector/outbox.h"
#include "collector/schema.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

namespace velmora::collector {

namespace {

// Another thread's transaction holds the file for a few milliseconds at most; a wait this
// long means something else holds it.
constexpr int kBusyTimeoutMs = 10000;

// Gives the select list with the id first and then rowColumns(), the order rowFromQuery expects.
// Every column is prefixed `r.`, because time_utc exists in the outbox too, so a statement built
// on it must name readings `r`.
QString selectRows()
{
    return QStringLiteral("SELECT r.id, r.") + rowColumns().join(QStringLiteral(", r."));
}

} // namespace

struct StationStore::Statements
{
    explicit Statements(const QSqlDatabase &db)
        : insert(db), queue(db), pending(db), acknowledge(db), waiting(db)
    {
    }
    QSqlQuery insert;
    QSqlQuery queue;
    QSqlQuery pending;
    QSqlQuery acknowledge;
    QSqlQuery waiting;
};

// Opens in a fixed order: connection, write-ahead log, schema, then the statements, which can be
// prepared only once their tables exist. On a failure the early return destroys the half-made
// store, and its destructor closes and removes the connection.
std::unique_ptr<StationStore> StationStore::open(const QString &path, QString *problem)
{
    std::unique_ptr<StationStore> store(new StationStore);
    store->m_connection =
        QStringLiteral("velmora-station-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    store->m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), store->m_connection);
    store->m_db.setDatabaseName(path);
    store->m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    if (!store->m_db.open()) {
        *problem = QStringLiteral("cannot open %1: %2").arg(path, store->m_db.lastError().text());
        return nullptr;
    }
    QSqlQuery pragma(store->m_db);
    // The write-ahead log lets the sinks read while a bus writes; FULL puts every commit on
    // the disk before it returns, so a pulled plug keeps it too.
    if (!pragma.exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !pragma.next() ||
        pragma.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0 ||
        !pragma.exec(QStringLiteral("PRAGMA synchronous=FULL"))) {
        *problem = QStringLiteral("cannot use %1 with a write-ahead log: %2")
                       .arg(path, pragma.lastError().text());
        return nullptr;
    }
    QString why;
    if (!migrateSchema(store->m_db, SqlDialect::Sqlite, &why)) {
        *problem = QStringLiteral("%1: %2").arg(path, why);
        return nullptr;
    }
    if (!store->prepare()) {
        *problem = QStringLiteral("%1: %2").arg(path, store->m_lastError);
        return nullptr;
    }
    return store;
}

StationStore::~StationStore()
{
    // Qt wants no query or handle left when a connection is removed: the statements go first, then
    // m_db is replaced by an empty handle, then the name is removed.
    m_statements.reset();
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
}

bool StationStore::prepare()
{
    m_statements = std::make_unique<Statements>(m_db);
    Statements &s = *m_statements;
    const bool ok =
        s.insert.prepare(insertRowStatement()) &&
        s.queue.prepare(QStringLiteral("INSERT INTO outbox (sink, time_utc, reading_id) "
                                       "VALUES (?, ?, ?)")) &&
        s.pending.prepare(selectRows() + QStringLiteral(" FROM outbox o JOIN readings r ON r.id = "
                                                        "o.reading_id WHERE o.sink = ? ORDER BY "
                                                        "o.time_utc, o.reading_id LIMIT ?")) &&
        s.acknowledge.prepare(QStringLiteral(
            "DELETE FROM outbox WHERE sink = ? AND time_utc = ? AND reading_id = ?")) &&
        s.waiting.prepare(QStringLiteral("SELECT count(*) FROM outbox WHERE sink = ?"));
    if (!ok)
        m_lastError = m_db.lastError().text();
    return ok;
}

// Stores the row and its outbox entries in one transaction, so no row is kept without the entries
// it was given room for. A key stored before gives Known and queues nothing again.
StationStore::Added StationStore::add(Row &row, OutboxGauge *gauge, QStringList *refused)
{
    Statements &s = *m_statements;
    if (!m_db.transaction()) {
        m_lastError = m_db.lastError().text();
        return Added::Failed;
    }
    // The gauge is not part of the transaction: places taken for this row are noted here and given
    // back by hand on each failing path.
    QStringList reserved;
    const auto fail = [&](const QSqlQuery &query) {
        m_lastError = query.lastError().text();
        m_db.rollback();
        for (const QString &sink : reserved)
            gauge->release(sink, 1);
        return Added::Failed;
    };
    bindRow(s.insert, row);
    if (!s.insert.exec())
        return fail(s.insert);
    // ON CONFLICT DO NOTHING is no error; zero affected rows is the only sign that the key was
    // there.
    if (s.insert.numRowsAffected() == 0) {
        m_db.rollback();
        return Added::Known;
    }
    row.id = s.insert.lastInsertId().toLongLong();
    if (gauge) {
        for (const QString &sink : gauge->sinks()) {
            // A full outbox costs only that sink's copy: with one sink full and another not, the
            // row is stored and queued for the second, and the first is named in `refused`.
            if (!gauge->reserve(sink)) {
                if (refused)
                    refused->append(sink);
                continue;
            }
            reserved << sink;
            s.queue.bindValue(0, sink);
            s.queue.bindValue(1, utcText(row.timeUtc));
            s.queue.bindValue(2, row.id);
            if (!s.queue.exec())
                return fail(s.queue);
        }
    }
    if (!m_db.commit()) {
        m_lastError = m_db.lastError().text();
        m_db.rollback();
        for (const QString &sink : reserved)
            gauge->release(sink, 1);
        return Added::Failed;
    }
    return Added::New;
}

QList<Row> StationStore::pending(const QString &sink, int limit)
{
    QList<Row> rows;
    QSqlQuery &query = m_statements->pending;
    query.bindValue(0, sink);
    query.bindValue(1, limit);
    if (!query.exec()) {
        m_lastError = query.lastError().text();
        return rows;
    }
    while (query.next())
        rows.append(rowFromQuery(query));
    // Ends the read, so the statement kept for the next call does not hold the database's read
    // snapshot open meanwhile.
    query.finish();
    return rows;
}

// Deletes all the given entries or none, so the caller may lower the gauge by their number after
// true. The rows have to come from pending(): the id and the time text are part of the key, and
// utcText must give back the text that add() queued.
bool StationStore::acknowledge(const QString &sink, const QList<Row> &rows)
{
    if (!m_db.transaction()) {
        m_lastError = m_db.lastError().text();
        return false;
    }
    QSqlQuery &query = m_statements->acknowledge;
    for (const Row &row : rows) {
        query.bindValue(0, sink);
        query.bindValue(1, utcText(row.timeUtc));
        query.bindValue(2, row.id);
        if (!query.exec()) {
            m_lastError = query.lastError().text();
            m_db.rollback();
            return false;
        }
    }
    if (!m_db.commit()) {
        m_lastError = m_db.lastError().text();
        m_db.rollback();
        return false;
    }
    return true;
}

qint64 StationStore::waiting(const QString &sink)
{
    QSqlQuery &query = m_statements->waiting;
    query.bindValue(0, sink);
    if (!query.exec() || !query.next())
        return 0;
    const qint64 count = query.value(0).toLongLong();
    query.finish();
    return count;
}

// Gives the first row of a statement that begins with selectRows(), its marks filled from `values`
// in order; nullopt means no row or a failed query.
std::optional<Row> StationStore::one(const QString &statement, const QVariantList &values)
{
    QSqlQuery query(m_db);
    query.prepare(statement);
    for (qsizetype i = 0; i < values.size(); ++i)
        query.bindValue(int(i), values.at(i));
    if (!query.exec() || !query.next())
        return std::nullopt;
    return rowFromQuery(query);
}

// Sorting the text sorts by time, as utcText writes UTC in a fixed width.
std::optional<Row> StationStore::latest(const QString &bus, int address, const QString &kind)
{
    return one(selectRows() + QStringLiteral(" FROM readings r WHERE r.bus = ? AND r.address = ? "
                                             "AND r.kind = ? ORDER BY r.time_utc DESC LIMIT 1"),
               {bus, address, kind});
}

// Events are left out because their status holds the event's name, so each would count as a
// failure.
std::optional<Row> StationStore::latestFailure(const QString &bus, int address)
{
    return one(selectRows() + QStringLiteral(" FROM readings r WHERE r.bus = ? AND r.address = ? "
                                             "AND r.status <> 'ok' AND r.kind <> 'event' "
                                             "ORDER BY r.time_utc DESC LIMIT 1"),
               {bus, address});
}

qint64 StationStore::count(const QString &kind)
{
    QSqlQuery query(m_db);
    if (kind.isEmpty()) {
        query.exec(QStringLiteral("SELECT count(*) FROM readings"));
    } else {
        query.prepare(QStringLiteral("SELECT count(*) FROM readings WHERE kind = ?"));
        query.bindValue(0, kind);
        query.exec();
    }
    // A query that failed has no row to step to, so it counts as 0.
    return query.next() ? query.value(0).toLongLong() : 0;
}

} // namespace velmora::collector
