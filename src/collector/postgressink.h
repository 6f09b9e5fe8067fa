#pragma once

// The PostgreSQL sink through Qt's own driver (QPSQL): the station's tables on the server, the
// schema brought forward as in the station file, each batch in one transaction, and a row whose
// key the server holds already left as it is, so a batch sent twice is stored once.
#include "collector/config.h"
#include "collector/remotesink.h"

#include <QSqlDatabase>

#include <memory>

class QSqlQuery;

namespace velmora::collector {

class PostgresSink : public RemoteSink
{
public:
    explicit PostgresSink(PostgresConfig config);
    ~PostgresSink() override;

    QString name() const override { return QStringLiteral("postgresql"); }
    bool connect(QString *reason) override;
    int send(const QList<Row> &rows, QString *reason) override;
    void disconnect() override;

private:
    PostgresConfig m_config;
    QString m_connection;
    std::unique_ptr<QSqlQuery> m_insert;
};

} // namespace velmora::collector
