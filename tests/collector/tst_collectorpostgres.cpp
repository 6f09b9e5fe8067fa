// The PostgreSQL sink against a real server: a batch sent twice is stored once; and end to end,
// the server stopped for a minute while three buses are read and started again: every row of
// the station file arrives, once, each readout's in time order.
#include "collector/postgressink.h"
#include "collector/schema.h"
#include "postgresserver.h"
#include "readings/stationtrend.h"
#include "stationrig.h"

#include <QSqlError>
#include <QTimeZone>

using namespace velmora::collector;

// Runs the PostgreSQL sink and the trend reader against one server that serves the whole class. Qt
// Test calls the slots in declaration order, and the later ones lean on the earlier: initTestCase
// starts the server and opens the named connection that serverRows queries,
// batchSentTwiceStoredOnce leaves three rows of station 'unit', and trendReadsTheServer reads just
// those. The outage test then compares rows of station 'test-dam' only, since the 'unit' rows are
// still in the table.
class TstCollectorPostgres : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void batchSentTwiceStoredOnce();
    void trendReadsTheServer();
    void serverStoppedAMinuteEveryRowOnceInOrder();
    void cleanupTestCase();

private:
    // Takes port, database and user from the server at the time of the call, so it is of use only
    // after initTestCase has started it.
    PostgresConfig config() const
    {
        return {QStringLiteral("127.0.0.1"), m_server.port(), m_server.database(), m_server.user(),
                QString()};
    }
    // Asks over the test's own connection, not the sink's, so it sees only what the sink has
    // committed. A failed query logs a warning and gives an empty list; callers that take first()
    // rely on a query that returns a row.
    QList<QVariantList> serverRows(const QString &sql)
    {
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("test-pg"));
        QList<QVariantList> result;
        QSqlQuery query(db);
        if (!query.exec(sql))
            qWarning("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
        while (query.next()) {
            QVariantList row;
            for (int i = 0; i < query.record().count(); ++i)
                row << query.value(i);
            result << row;
        }
        return result;
    }

    PostgresServer m_server;
};

void TstCollectorPostgres::initTestCase()
{
    // A server that cannot be started fails the test: the sink is then untested.
    QString problem;
    QVERIFY2(m_server.start(&problem), qPrintable(problem));
    // The connection is registered under a name, so the other methods fetch it by that name and no
    // handle has to be kept as a member.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("test-pg"));
    db.setHostName(QStringLiteral("127.0.0.1"));
    db.setPort(m_server.port());
    db.setDatabaseName(m_server.database());
    db.setUserName(m_server.user());
    QVERIFY2(db.open(), qPrintable(db.lastError().text()));
}

void TstCollectorPostgres::batchSentTwiceStoredOnce()
{
    PostgresSink sink(config());
    QString reason;
    QVERIFY2(sink.connect(&reason), qPrintable(reason));
    QList<Row> rows;
    for (int i = 0; i < 3; ++i) {
        Row row;
        row.key = QStringLiteral("unit/%1").arg(i);
        row.station = QStringLiteral("unit");
        row.bus = QStringLiteral("a");
        row.address = 5;
        row.readout = QStringLiteral("PL-1");
        row.instrumentType = 3;
        // The three rows lie 10 s apart, at 08:00:00, 08:00:10 and 08:00:20; trendReadsTheServer
        // counts on these times.
        row.timeUtc = QDateTime(QDate(2027, 1, 3), QTime(8, 0, i * 10), QTimeZone::utc());
        row.utcOffsetSeconds = -18000;
        row.x = QStringLiteral("+024.295");
        row.y = QStringLiteral("-001.250");
        row.z1 = QStringLiteral("+015.420");
        row.z2 = QStringLiteral("+018.405");
        row.status = QStringLiteral("ok");
        rows << row;
    }
    QCOMPARE(sink.send(rows, &reason), 3);
    // mid(1) is unit/1 and unit/2, both already stored. The result is still 2: rows the server
    // already has count as taken, so a repeated batch is not reported as a failure.
    QCOMPARE(sink.send(rows.mid(1), &reason), 2);
    QCOMPARE(serverRows(QStringLiteral("SELECT count(*) FROM readings WHERE station = 'unit'"))
                 .first()
                 .first()
                 .toInt(),
             3);
    // Row unit/2 was taken at 08:00:20. The values must come back as the same text, sign and
    // trailing zeros included, which a numeric column would lose.
    const QVariantList back =
        serverRows(QStringLiteral("SELECT time_utc, utc_offset_s, x, y, z1, z2 FROM readings WHERE "
                                  "row_key = 'unit/2'"))
            .first();
    QCOMPARE(back, QVariantList({"2027-01-03T08:00:20.000Z", -18000, "+024.295", "-001.250",
                                 "+015.420", "+018.405"}));
    QCOMPARE(
        serverRows(QStringLiteral("SELECT version FROM schema_version")).first().first().toInt(),
        kSchemaVersion);
    // A second connection (another collector) finds the schema and adds to it.
    PostgresSink other(config());
    // The first sink is still connected here, so both hold a session at once.
    QVERIFY2(other.connect(&reason), qPrintable(reason));
    sink.disconnect();
}

void TstCollectorPostgres::trendReadsTheServer()
{
    // The trend window's reading of a station database, given as a URL.
    velmora::StationSource source;
    QString problem;
    QVERIFY2(source.open(QStringLiteral("postgresql://%1@127.0.0.1:%2/%3")
                             .arg(m_server.user())
                             .arg(m_server.port())
                             .arg(m_server.database()),
                         &problem),
             qPrintable(problem));
    const QList<velmora::StationReadout> readouts = source.readouts(&problem);
    // Holds only while this runs after the batch test and before the outage test, which adds
    // readouts of its own.
    QCOMPARE(readouts.size(), 1);
    // The address is padded to two digits: 5 becomes 05.
    QCOMPARE(readouts.first().label(), QStringLiteral("unit / a / 05 PL-1"));
    velmora::TrendData data;
    const QDateTime start(QDate(2027, 1, 3), QTime(8, 0), QTimeZone::utc());
    // The span is 08:00:05 to 08:01:00, so the row at 08:00:00 falls out and those at :10 and :20
    // remain.
    QVERIFY(source.load(readouts.first(), start.addSecs(5), start.addSecs(60), data, &problem));
    QCOMPARE(data.count(), 2);
    QCOMPARE(data.values(velmora::TrendDirection::Z2).last(), 18.405);
    QVERIFY(!source.open(
        QStringLiteral("postgresql://nobody@127.0.0.1:%1/none").arg(m_server.port()), &problem));
    QVERIFY(!problem.isEmpty());
}

// Compares the station file with the server after an outage. The last query walks each readout's
// rows by id, the order of arrival, and marks a row whose time is before that of the row ahead of
// it: arrivals at 10, 30, 20 s would mark the third. The first row of a readout has nothing ahead
// of it, so its null mark is dropped by WHERE.
void TstCollectorPostgres::serverStoppedAMinuteEveryRowOnceInOrder()
{
    CollectorRig rig;
    addThreeBuses(rig);
    QVERIFY(startAllSims(rig));
    // Written once, before the stop, so the server has to come back on the same port for the
    // collector to find it.
    QVERIFY(rig.writeConfig(
        QStringLiteral("{\"readingEvery\": 1, \"downloadEveryMinutes\": 0, \"clockCheck\": false}"),
        QStringLiteral(
            "\"retryMaxSeconds\": 4, \"postgresql\": {\"host\": \"127.0.0.1\", \"port\": "
            "%1, \"database\": \"%2\", \"user\": \"%3\"}")
            .arg(m_server.port())
            .arg(m_server.database(), m_server.user())));
    rig.startCollector();
    CollectorRig::waitUntilAfterBoundary(2000);
    QString problem;
    QVERIFY2(m_server.stop(&problem), qPrintable(problem));
    QTest::qWait(60000);
    QVERIFY2(m_server.startAgain(&problem), qPrintable(problem));
    // Leaves the sink time to reconnect and empty its outbox; the collector is stopped before the
    // comparison so that neither side still changes.
    CollectorRig::waitUntilAfterBoundary(0);
    CollectorRig::waitUntilAfterBoundary(6000);
    QCOMPARE(rig.terminateCollector(), 0);
    QVERIFY2(rig.log().contains(QStringLiteral("postgresql: down")), qPrintable(rig.log()));
    QVERIFY2(rig.log().contains(QStringLiteral("postgresql: back")), qPrintable(rig.log()));

    // The server's session of the test was cut by the stop: a new one.
    QSqlDatabase::database(QStringLiteral("test-pg"), false).close();
    // Passing false above fetches the connection without opening it; this call uses the default
    // and reopens the closed one with its stored settings.
    QVERIFY(QSqlDatabase::database(QStringLiteral("test-pg")).isOpen());
    QSet<QString> local;
    for (const QVariantList &row : rig.rows(QStringLiteral("SELECT row_key FROM readings")))
        local.insert(row.first().toString());
    // A list and not a set, because a set would hide a row that arrived twice.
    QStringList remote;
    for (const QVariantList &row : serverRows(
             QStringLiteral("SELECT row_key FROM readings WHERE station = 'test-dam' ORDER BY id")))
        remote << row.first().toString();
    // Keeps the comparison from passing on a file that is nearly empty.
    QVERIFY(local.size() > 20);
    QCOMPARE(QSet<QString>(remote.begin(), remote.end()), local);
    // With the two sets equal, equal sizes mean that no key is on the server twice.
    QCOMPARE(remote.size(), local.size());
    QCOMPARE(rig.number(QStringLiteral("SELECT count(*) FROM outbox")), 0);
    // Each readout's rows arrived in the order they were taken.
    for (const QVariantList &row : serverRows(QStringLiteral(
             "SELECT bus, address, count(*) FROM (SELECT bus, address, time_utc < lag(time_utc) "
             "OVER (PARTITION BY bus, address ORDER BY id) AS back FROM readings WHERE station = "
             "'test-dam') t WHERE back GROUP BY bus, address")))
        QFAIL(
            qPrintable(QStringLiteral("%1/%2: %3 rows out of order")
                           .arg(row.at(0).toString(), row.at(1).toString(), row.at(2).toString())));
}

void TstCollectorPostgres::cleanupTestCase()
{
    QSqlDatabase::database(QStringLiteral("test-pg"), false).close();
    // The handle of the line above was a temporary and is gone by now; Qt warns when a connection
    // is removed while a handle to it lives.
    QSqlDatabase::removeDatabase(QStringLiteral("test-pg"));
    m_server.stop();
}

QTEST_GUILESS_MAIN(TstCollectorPostgres)
#include "tst_collectorpostgres.moc"
