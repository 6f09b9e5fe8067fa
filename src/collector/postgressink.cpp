// Rows into a PostgreSQL server.
#include "collector/postgressink.h"

#include "collector/schema.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace velmora::collector {

namespace {

// A server that does not answer is given up after this long, so the retry pause runs.
constexpr int kConnectTimeoutSeconds = 5;

} // namespace

// The random suffix gives each sink its own entry in Qt's process-wide list of connections, so two
// sinks never replace each other's.
PostgresSink::PostgresSink(PostgresConfig config)
    : m_config(std::move(config)), m_connection(QStringLiteral("velmora-postgresql-") +
                                                QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

PostgresSink::~PostgresSink()
{
    disconnect();
}

bool PostgresSink::connect(QString *reason)
{
    // Connecting also serves as reconnecting: the old statement and connection go first, as adding
    // a connection under a name in use would replace it while the statement still refers to it.
    disconnect();
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
        *reason = QStringLiteral("Qt's PostgreSQL driver is not installed (libqt6sql6-psql)");
        return false;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_connection);
    db.setHostName(m_config.host);
    db.setPort(m_config.port);
    db.setDatabaseName(m_config.database);
    db.setUserName(m_config.user);
    db.setPassword(m_config.password);
    // The server's notices (a table that exists already) are no events of the station.
    db.setConnectOptions(QStringLiteral("connect_timeout=%1;application_name=velmora-collector;"
                                        "options=-cclient_min_messages=warning")
                             .arg(kConnectTimeoutSeconds));
    if (!db.open()) {
        *reason = db.lastError().text().trimmed();
        return false;
    }
    if (!migrateSchema(db, SqlDialect::Postgres, reason))
        return false;
    // Prepared after the migration, since the statement names the readings table, which a new
    // database gets only there.
    m_insert = std::make_unique<QSqlQuery>(db);
    if (!m_insert->prepare(insertRowStatement())) {
        *reason = m_insert->lastError().text();
        return false;
    }
    return true;
}

int PostgresSink::send(const QList<Row> &rows, QString *reason)
{
    // `false` keeps Qt from reopening a closed connection here; reconnecting goes through
    // connect(), which prepares the statement anew.
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.isOpen() || !m_insert) {
        *reason = QStringLiteral("not connected");
        return 0;
    }
    if (!db.transaction()) {
        *reason = db.lastError().text().trimmed();
        return 0;
    }
    // A row whose key is already stored executes without error and counts as sent, so a batch
    // repeated after a lost commit answer passes.
    for (const Row &row : rows) {
        bindRow(*m_insert, row);
        if (!m_insert->exec()) {
            *reason = m_insert->lastError().text().trimmed();
            // The whole batch is undone, so 0 is the true count even when the failing row was the
            // last of 500.
            db.rollback();
            return 0;
        }
    }
    // Acknowledged only once the server has committed the batch.
    if (!db.commit()) {
        *reason = db.lastError().text().trimmed();
        db.rollback();
        return 0;
    }
    return int(rows.size());
}

void PostgresSink::disconnect()
{
    // Order matters: the query goes before the connection it uses, and the handle on the close
    // line is a temporary, gone before removeDatabase, which must find no handle in use.
    m_insert.reset();
    if (QSqlDatabase::contains(m_connection)) {
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
}

} // namespace velmora::collector
