// velmora-collector end to end against three velmora-sim buses: every reading the buses gave
// is stored once with its boundary, records downloaded and deleted only once stored, clocks
// checked; killed with SIGKILL in the middle of a pass and started again, nothing committed is
// lost and nothing is stored twice.
#include "stationrig.h"

namespace {

const QString kFullSchedule = QStringLiteral(
    "{\"readingEvery\": 1, \"downloadEveryMinutes\": 60, \"deleteAfterDownload\": true, "
    "\"clockCheck\": true}");
const QString kReadingsOnly =
    QStringLiteral("{\"readingEvery\": 1, \"downloadEveryMinutes\": 0, \"clockCheck\": false}");

} // namespace

class TstCollectorRun : public QObject
{
    Q_OBJECT
private slots:
    void storesEveryReadingOnce();
    void killedDuringAPassLosesNothing();
};

void TstCollectorRun::storesEveryReadingOnce()
{
    CollectorRig rig;
    addThreeBuses(rig);
    QVERIFY(startAllSims(rig));
    QVERIFY(rig.writeConfig(kFullSchedule));
    rig.startCollector();
    for (int pass = 0; pass < 3; ++pass)
        CollectorRig::waitUntilAfterBoundary(3000);
    QCOMPARE(rig.terminateCollector(), 0);

    for (const RigBus &bus : rig.buses()) {
        compareSentAndStored(rig, bus.name);
        checkNoBoundaryMissed(rig, bus, 3);
        for (int address : bus.addresses) {
            const QString readout =
                QStringLiteral("bus = '%1' AND address = %2").arg(bus.name).arg(address);
            // The ring's records, each stored once, and then deleted from the readout.
            const qint64 records = rig.number(
                QStringLiteral("SELECT count(*) FROM readings WHERE kind = 'record' AND ") +
                readout);
            if (bus.name == QLatin1String("west"))
                QCOMPARE(records, 30);
            else
                QVERIFY(records > 0);
            QCOMPARE(rig.number(QStringLiteral("SELECT count(DISTINCT row_key) FROM readings WHERE "
                                               "kind = 'record' AND ") +
                                readout),
                     records);
            QCOMPARE(rig.number(QStringLiteral("SELECT count(*) FROM readings WHERE kind = 'event' "
                                               "AND detail LIKE 'stored records deleted after %' "
                                               "AND ") +
                                readout),
                     1);
            // One clock check with its drift.
            QCOMPARE(rig.number(QStringLiteral("SELECT count(*) FROM readings WHERE kind = 'clock' "
                                               "AND status = 'ok' AND drift_s IS NOT NULL AND ") +
                                readout),
                     1);
        }
    }
    QCOMPARE(rig.number(QStringLiteral("SELECT count(*) FROM readings WHERE status = 'failure'")),
             0);
    // Each reading carries the PC's offset from UTC beside its UTC time.
    const qint64 offset = QDateTime::currentDateTime().offsetFromUtc();
    QCOMPARE(rig.number(QStringLiteral("SELECT count(*) FROM readings WHERE utc_offset_s <> %1 AND "
                                       "kind = 'reading'")
                            .arg(offset)),
             0);
    // The status names each readout with its last reading.
    const QString status = rig.status();
    QVERIFY2(
        QRegularExpression(
            QStringLiteral(
                "readout 09 south-9 \\(type 3\\)\n    last reading: \\d{4}-\\d\\d-\\d\\dT[^ ]+Z X: "
                "\\S{8}  Y: \\S{8}  Z1: \\S{8}  Z2: \\S{8} ok\n    last failure: none\n"))
            .match(status)
            .hasMatch(),
        qPrintable(status));
    // Type 3 readings keep their Z fields as sent.
    QCOMPARE(rig.number(QStringLiteral("SELECT count(*) FROM readings WHERE kind = 'reading' AND "
                                       "bus = 'south' AND (length(z1) <> 8 OR length(z2) <> 8)")),
             0);
}

void TstCollectorRun::killedDuringAPassLosesNothing()
{
    CollectorRig rig;
    addThreeBuses(rig);
    QVERIFY(startAllSims(rig));
    QVERIFY(rig.writeConfig(kReadingsOnly));
    rig.startCollector();
    CollectorRig::waitUntilAfterBoundary(0);
    CollectorRig::waitUntilAfterBoundary(0);
    // In the middle of a pass: the first readouts are stored, the next are on the line.
    CollectorRig::waitUntilAfterBoundary(300);
    rig.killCollector();
    const qint64 killedAt = QDateTime::currentMSecsSinceEpoch();
    QSet<QString> before;
    for (const QVariantList &row : rig.rows(QStringLiteral("SELECT row_key FROM readings")))
        before.insert(row.at(0).toString());
    QVERIFY(!before.isEmpty());

    rig.startCollector();
    CollectorRig::waitUntilAfterBoundary(0);
    CollectorRig::waitUntilAfterBoundary(3000);
    QCOMPARE(rig.terminateCollector(), 0);

    QSet<QString> after;
    for (const QVariantList &row : rig.rows(QStringLiteral("SELECT row_key FROM readings")))
        after.insert(row.at(0).toString());
    QVERIFY2(after.contains(before), "rows committed before the kill are gone");
    for (const RigBus &bus : rig.buses()) {
        // What is stored was sent, at its boundary, and each readout's boundary is one row.
        const QList<SentReading> stored = rig.storedReadings(bus.name);
        const QList<SentReading> sent = rig.sentReadings(bus.name);
        const QSet<SentReading> sentSet(sent.begin(), sent.end());
        QSet<QPair<int, qint64>> storedBoundaries;
        for (const SentReading &reading : stored) {
            QVERIFY2(sentSet.contains(reading), qPrintable(describe({reading})));
            storedBoundaries.insert({reading.address, reading.boundary});
        }
        QCOMPARE(storedBoundaries.size(), stored.size());
        // Of the boundaries the buses answered, only the one whose reply was on its way when
        // the collector was killed may have no row, when the restart came too late to read
        // that boundary again.
        QSet<QPair<int, qint64>> unstored;
        for (const SentReading &reading : sent) {
            if (!storedBoundaries.contains({reading.address, reading.boundary}))
                unstored.insert({reading.address, reading.boundary});
        }
        QStringList unstoredText;
        for (const auto &[address, boundary] : unstored)
            unstoredText << QStringLiteral("%1@%2").arg(address).arg(boundary);
        QVERIFY2(unstored.size() <= 1,
                 qPrintable(QStringLiteral("%1: boundaries sent, not stored: %2 (killed at %3)\n%4")
                                .arg(bus.name, unstoredText.join(QLatin1Char(' ')))
                                .arg(killedAt)
                                .arg(rig.log())));
        // Started again within the boundary's first second, it reads that boundary again; a
        // slower start (a loaded machine) leaves that one boundary unread, and no other.
        checkNoBoundaryMissed(rig, bus, 4, killedAt / 10000);
    }
}

QTEST_GUILESS_MAIN(TstCollectorRun)
#include "tst_collectorrun.moc"
