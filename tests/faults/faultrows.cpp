// The columns, the shards and the sqlite3 client of the fault suite's row tables.
#include "faultrows.h"

#include <QProcess>
#include <QtTest>

namespace faults {

namespace {

// The suite's rows can be split across several ctest entries that run side by side.
class Shard
{
public:
    Shard()
    {
        // Without exactly one slash in the variable, the defaults 0 and 1 stay and every row is
        // kept.
        const QStringList parts = qEnvironmentVariable("VELMORA_FAULT_SHARD").split('/');
        if (parts.size() == 2) {
            m_index = parts.at(0).toInt();
            // At least 1, since take() divides by it; text that is no number gives 0 and so
            // becomes 1.
            m_count = qMax(1, parts.at(1).toInt());
        }
    }
    // Counts every row offered, kept or not: with "1/3" rows 1, 4 and 7 are taken, counted from 0.
    bool take() { return m_next++ % m_count == m_index; }

private:
    int m_index = 0;
    int m_count = 1;
    int m_next = 0;
};

} // namespace

QString binPath(const QString &name)
{
    return qEnvironmentVariable("VELMORA_BIN_DIR") + QLatin1Char('/') + name;
}

void addColumns()
{
    // The order and types must match the values addRows() streams in, and the names those runRow()
    // fetches.
    QTest::addColumn<QString>("peer");
    QTest::addColumn<QStringList>("peerArguments");
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<int>("killAtMs");
    QTest::addColumn<QString>("out");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<double>("maxSeconds");
    QTest::addColumn<bool>("fileBefore");
}

void addRows(const QStringList &command, const QList<Row> &rows)
{
    // Made anew for each call, so every group counts its rows from 0.
    Shard shard;
    for (const Row &row : rows) {
        if (shard.take())
            QTest::newRow(row.name) << row.peer << row.peerArguments << command << row.killAtMs
                                    << row.out << row.exitCode << row.maxSeconds << row.fileBefore;
    }
}

QString sqliteAnswer(const QString &path, const QString &sql)
{
    QProcess client;
    client.start(QStringLiteral("sqlite3"),
                 {QStringLiteral("-readonly"), QStringLiteral("-batch"), path, sql});
    // Also false when the client could not be started; otherwise it may take ten seconds.
    if (!client.waitForFinished(10000))
        return QStringLiteral("sqlite3 did not run: ") + client.errorString();
    // Errors follow the output, so a failed query cannot pass for a clean answer in a comparison.
    return QString::fromUtf8(client.readAllStandardOutput() + client.readAllStandardError());
}

} // namespace faults
