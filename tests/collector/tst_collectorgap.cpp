// velmora-collector end to end: one bus's simulator stopped for ten seconds and started again
// behind the same device link. That bus's gap is one pair of events, it reads again once its
// port is back, and the other buses miss no boundary meanwhile.
#include "stationrig.h"

class TstCollectorGap : public QObject
{
    Q_OBJECT
private slots:
    void lostBusWaitedForOthersGoOn();
};

void TstCollectorGap::lostBusWaitedForOthersGoOn()
{
    CollectorRig rig;
    addThreeBuses(rig);
    QVERIFY(startAllSims(rig));
    QVERIFY(rig.writeConfig(QStringLiteral(
        "{\"readingEvery\": 1, \"downloadEveryMinutes\": 0, \"clockCheck\": false}")));
    rig.startCollector();
    CollectorRig::waitUntilAfterBoundary(0);
    CollectorRig::waitUntilAfterBoundary(3000);
    rig.stopSim(1);
    const qint64 stoppedAt = QDateTime::currentMSecsSinceEpoch();
    QTest::qWait(10000);
    QVERIFY(rig.startSim(1));
    CollectorRig::waitUntilAfterBoundary(0);
    CollectorRig::waitUntilAfterBoundary(3000);
    QCOMPARE(rig.terminateCollector(), 0);

    QVERIFY2(rig.number(QStringLiteral("SELECT count(*) FROM readings WHERE kind = 'event' AND "
                                       "bus = 'south' AND address = 0 AND status = 'failure' AND "
                                       "detail LIKE 'port lost: %'")) == 1,
             qPrintable(rig.log()));
    QCOMPARE(rig.number(QStringLiteral("SELECT count(*) FROM readings WHERE kind = 'event' AND "
                                       "bus = 'south' AND status = 'ok' AND detail LIKE 'port "
                                       "back after % s'")),
             1);
    QVERIFY2(rig.log().contains(QStringLiteral("bus south: port lost")), qPrintable(rig.log()));
    // The south bus reads again after its gap.
    for (int address : rig.buses().at(1).addresses) {
        const QList<qint64> boundaries = rig.readingSlots(QStringLiteral("south"), address);
        QVERIFY(!boundaries.isEmpty());
        QVERIFY(boundaries.last() * 10000 > stoppedAt + 10000);
    }
    // The others never missed a boundary, and no bus stored a reading twice or lost one.
    checkNoBoundaryMissed(rig, rig.buses().at(0), 4);
    checkNoBoundaryMissed(rig, rig.buses().at(2), 4);
    for (const RigBus &bus : rig.buses())
        compareSentAndStored(rig, bus.name);
    // The gap is events, not failed readings of the other buses.
    QCOMPARE(rig.number(QStringLiteral("SELECT count(*) FROM readings WHERE bus <> 'south' AND "
                                       "status <> 'ok'")),
             0);
}

QTEST_GUILESS_MAIN(TstCollectorGap)
#include "tst_collectorgap.moc"
