// The station's SQLite file: a row stored once under its key, queued for every remote sink
// with room in the outbox and handed out oldest first, removed only when acknowledged; the
// outbox bounded; the schema brought forward from an older file and a newer one refused.
#include "collector/outbox.h"
#include "collector/schema.h"
#include "collector/stationstore.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimeZone>

#include <QtTest>

using namespace velmora::collector;

namespace {

// Checks the station's SQLite store together with the gauge that bounds what waits for each remote
// sink. Each test opens a fresh file, adds rows made by this helper and looks at them through the
// store's own calls or through SQL on its connection. The helper's rows differ only in key and in
// seconds after 08:30 UTC, so a test changes just the field it is about. Where the outbox plays no
// part, add gets a null gauge.
Row reading(const QString &key, qint64 secondsAfter)
{
    Row row;
    row.key = key;
    row.station = QStringLiteral("dam");
    row.bus = QStringLiteral("a");
    row.address = 5;
    row.readout = QStringLiteral("PL-1");
    row.instrumentType = 1;
    row.timeUtc =
        QDateTime(QDate(2027, 1, 3), QTime(8, 30), QTimeZone::utc()).addSecs(secondsAfter);
    row.utcOffsetSeconds = 3600;
    row.x = QStringLiteral("+024.295");
    row.y = QStringLiteral("-001.250");
    row.status = QStringLiteral("ok");
    return row;
}

// Keeps the order of the rows, so comparing the result checks the order as well as the content.
QStringList keys(const QList<Row> &rows)
{
    QStringList list;
    for (const Row &row : rows)
        list << row.key;
    return list;
}

} // namespace

class TstStationStore : public QObject
{
    Q_OBJECT
private slots:
    void rowStoredOnceAndReadBack();
    void outboxOldestFirstUntilAcknowledged();
    void fullOutboxRefusesNewRowsKeepsOld();
    void olderFileBroughtForwardNewerRefused();

private:
    QTemporaryDir m_dir;
    // Numbers the files s0.db, s1.db and so on, so that no test opens a file another one has
    // filled.
    int m_files = 0;
    QString newFile() { return m_dir.filePath(QStringLiteral("s%1.db").arg(m_files++)); }
};

void TstStationStore::rowStoredOnceAndReadBack()
{
    QString problem;
    auto store = StationStore::open(newFile(), &problem);
    QVERIFY2(store, qPrintable(problem));
    Row row = reading(QStringLiteral("k1"), 0);
    row.driftSeconds = -12;
    QCOMPARE(store->add(row, nullptr, nullptr), StationStore::Added::New);
    // Same key but five seconds later: the key alone decides that a row is known.
    Row again = reading(QStringLiteral("k1"), 5);
    QCOMPARE(store->add(again, nullptr, nullptr), StationStore::Added::Known);
    QCOMPARE(store->count(), 1);
    // A row the table cannot take is an error, not a row taken as known.
    Row broken = reading(QStringLiteral("k2"), 0);
    // A null string, on a key not used before, so the refusal cannot be mistaken for a duplicate.
    broken.station = QString();
    QCOMPARE(store->add(broken, nullptr, nullptr), StationStore::Added::Failed);
    QVERIFY(!store->lastError().isEmpty());
    QCOMPARE(store->count(), 1);
    const auto back = store->latest(QStringLiteral("a"), 5, QStringLiteral("reading"));
    QVERIFY(back);
    // Still 08:30:00 and not 08:30:05, so the second add with the same key did not overwrite the
    // first.
    QCOMPARE(back->timeUtc, row.timeUtc);
    QCOMPARE(back->utcOffsetSeconds, 3600);
    QCOMPARE(back->x, QStringLiteral("+024.295"));
    QCOMPARE(back->y, QStringLiteral("-001.250"));
    // The helper never sets z1, and a field that was not set must come back empty.
    QVERIFY(back->z1.isEmpty());
    QCOMPARE(back->driftSeconds, std::optional<qint64>(-12));
    QSqlQuery mode(store->database());
    QVERIFY(mode.exec(QStringLiteral("PRAGMA journal_mode")) && mode.next());
    QCOMPARE(mode.value(0).toString(), QStringLiteral("wal"));
}

void TstStationStore::outboxOldestFirstUntilAcknowledged()
{
    QString problem;
    const QString path = newFile();
    auto store = StationStore::open(path, &problem);
    QVERIFY(store);
    // Room for 100 rows per sink, far above the three added, so the bound does not come into play
    // here.
    OutboxGauge gauge({QStringLiteral("postgresql"), QStringLiteral("mqtt")}, 100);
    // Stored out of time order (a downloaded record is older than the readings before it).
    for (const auto &[key, at] : QList<QPair<QString, int>>{{"b", 20}, {"a", 10}, {"c", 30}}) {
        Row row = reading(key, at);
        QCOMPARE(store->add(row, &gauge, nullptr), StationStore::Added::New);
    }
    QCOMPARE(gauge.waiting(QStringLiteral("mqtt")), 3);
    // Added as b, a, c with times 20, 10 and 30 s: the order handed out follows the reading's
    // time, not the order of adding.
    QCOMPARE(keys(store->pending(QStringLiteral("postgresql"), 10)), QStringList({"a", "b", "c"}));
    QCOMPARE(keys(store->pending(QStringLiteral("postgresql"), 2)), QStringList({"a", "b"}));
    // Reading pending rows does not remove them, so this second call gives a and b again, and only
    // acknowledging takes them out.
    QVERIFY(store->acknowledge(QStringLiteral("postgresql"),
                               store->pending(QStringLiteral("postgresql"), 2)));
    QCOMPARE(keys(store->pending(QStringLiteral("postgresql"), 10)), QStringList({"c"}));
    // Each sink has its own outbox; and another connection (a restart) sees the same.
    auto other = StationStore::open(path, &problem);
    // Only postgresql acknowledged its two rows: mqtt still waits for all three, and postgresql
    // for c alone.
    QCOMPARE(other->waiting(QStringLiteral("mqtt")), 3);
    QCOMPARE(other->waiting(QStringLiteral("postgresql")), 1);
}

void TstStationStore::fullOutboxRefusesNewRowsKeepsOld()
{
    QString problem;
    auto store = StationStore::open(newFile(), &problem);
    // Room for two rows: k0 and k1 fill it, k2 and k3 find it full.
    OutboxGauge gauge({QStringLiteral("mqtt")}, 2);
    QStringList refused;
    for (int i = 0; i < 4; ++i) {
        Row row = reading(QStringLiteral("k%1").arg(i), i);
        // New even when the outbox is full: the row is stored in the station file all the same,
        // and only its place in the queue is refused.
        QCOMPARE(store->add(row, &gauge, &refused), StationStore::Added::New);
    }
    // One entry for each row a sink had no room for, here k2 and k3.
    QCOMPARE(refused, QStringList({"mqtt", "mqtt"}));
    QCOMPARE(keys(store->pending(QStringLiteral("mqtt"), 10)), QStringList({"k0", "k1"}));
    QCOMPARE(store->count(), 4);
    // Room again once the sink took some.
    QVERIFY(store->acknowledge(QStringLiteral("mqtt"), store->pending(QStringLiteral("mqtt"), 1)));
    // acknowledge is not handed the gauge, so the caller gives back the room itself; without this,
    // k9 would be refused too.
    gauge.release(QStringLiteral("mqtt"), 1);
    Row row = reading(QStringLiteral("k9"), 9);
    refused.clear();
    QCOMPARE(store->add(row, &gauge, &refused), StationStore::Added::New);
    QVERIFY(refused.isEmpty());
    // k2 and k3 do not reappear: a row refused once is not queued later when there is room.
    QCOMPARE(keys(store->pending(QStringLiteral("mqtt"), 10)), QStringList({"k1", "k9"}));
}

void TstStationStore::olderFileBroughtForwardNewerRefused()
{
    QString problem;
    // A file without the collector's tables (version 0) gets them.
    const QString older = newFile();
    {
        // The inner block ends the life of this handle before removeDatabase is called, as Qt
        // requires.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db.setDatabaseName(older);
        QVERIFY(db.open());
        // Gives the file a table of someone else's, so it is a real database that merely lacks the
        // schema.
        QSqlQuery(db).exec(QStringLiteral("CREATE TABLE notes (t TEXT)"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    {
        // The store lives in its own block, so it is destroyed before the file is opened again
        // below.
        auto store = StationStore::open(older, &problem);
        QVERIFY2(store, qPrintable(problem));
        QSqlQuery version(store->database());
        QVERIFY(version.exec(QStringLiteral("SELECT version FROM schema_version")) &&
                version.next());
        QCOMPARE(version.value(0).toInt(), kSchemaVersion);
        // 99 stands above kSchemaVersion, which makes the file look written by a later collector.
        QSqlQuery(store->database()).exec(QStringLiteral("UPDATE schema_version SET version = 99"));
    }
    QVERIFY(!StationStore::open(older, &problem));
    // The message has to name the version found as well as the reason.
    QVERIFY2(problem.contains(QStringLiteral("schema version 99")) &&
                 problem.contains(QStringLiteral("newer collector")),
             qPrintable(problem));
}

QTEST_GUILESS_MAIN(TstStationStore)
#include "tst_stationstore.moc"
