#pragma once

// The station's SQLite file: every row, and the outbox of the rows that still wait for a remote
// sink. Write-ahead log, every commit on disk before it returns (a killed collector loses no
// committed row). One store per thread: each has its own connection to the file.
#include "collector/row.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace velmora::collector {

class OutboxGauge;

class StationStore
{
public:
    // Opens (creating it) and brings its schema forward; nothing and the reason on failure.
    static std::unique_ptr<StationStore> open(const QString &path, QString *problem);
    ~StationStore();
    StationStore(const StationStore &) = delete;
    StationStore &operator=(const StationStore &) = delete;

    enum class Added { New, Known, Failed };
    // Stores the row and, in the same transaction, queues it for every sink of the gauge that
    // has room; `refused` gets the sinks whose outbox was full. A row whose key is stored
    // already is left as it is (Known) and queued nowhere.
    Added add(Row &row, OutboxGauge *gauge, QStringList *refused);

    // The sink's waiting rows, oldest first.
    QList<Row> pending(const QString &sink, int limit);
    // The sink acknowledged these rows: they leave its outbox.
    bool acknowledge(const QString &sink, const QList<Row> &rows);
    qint64 waiting(const QString &sink);

    // The newest row of a readout with this kind, and its newest whose status is not "ok".
    std::optional<Row> latest(const QString &bus, int address, const QString &kind);
    std::optional<Row> latestFailure(const QString &bus, int address);
    // The number of rows of every kind.
    qint64 count(const QString &kind = QString());

    QString lastError() const { return m_lastError; }
    QSqlDatabase &database() { return m_db; }

private:
    StationStore() = default;
    bool prepare();
    std::optional<Row> one(const QString &statement, const QVariantList &values);

    QString m_connection;
    QSqlDatabase m_db;
    QString m_lastError;
    struct Statements;
    std::unique_ptr<Statements> m_statements;
};

} // namespace velmora::collector
