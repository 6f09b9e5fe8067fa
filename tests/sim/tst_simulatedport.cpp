// The port "sim": bytes reach the bus only while open, replies wait to be taken, and a vanishing
// bus closes the port and reports it.

#include "sim/bus.h"
#include "sim/readout.h"
#include "sim/simulatedport.h"

#include <QSignalSpy>
#include <QTest>

using namespace sim;

namespace {

// Bus options with line timing off and the rest at their defaults. Replies still come through the
// event loop, so the tests wait for them after a write.
BusOptions fast()
{
    BusOptions options;
    options.lineTiming = false;
    return options;
}

} // namespace

class TestSimulatedPort : public QObject
{
    Q_OBJECT
private slots:
    void nothingPassesWhileClosed();
    void replyWaitsUntilTaken();
    void replyToAClosedPortIsLost();
    void vanishingBusBreaksThePort();
    void bytesBeforeTheVanishStayUntilReopened();
    void unreadInputIsBounded();
};

void TestSimulatedPort::nothingPassesWhileClosed()
{
    // Built from options, the port supplies its own bus, reached through `bus()`; built from a
    // pointer, it works on the bus given.
    SimulatedPort port(fast());
    QCOMPARE(port.name(), QStringLiteral("sim"));
    QVERIFY(!port.isOpen());
    port.write(":052101FF\r\n");
    QVERIFY(port.bus()->receivedFrames().isEmpty());
}

void TestSimulatedPort::replyWaitsUntilTaken()
{
    // The bus is declared before the port, so it is destroyed after it and the port's pointer
    // stays valid throughout.
    Bus bus(fast());
    SimulatedPort port(&bus);
    QVERIFY(port.open(nullptr));
    QSignalSpy ready(&port, &velmora::Port::readyRead);
    port.write(":052101FF\r\n");
    // The frame is on the bus as soon as `write` returns, with no event loop run in between; only
    // the reply has to be waited for.
    QCOMPARE(bus.receivedFrames(), QList<QByteArray>{":052101FF\r\n"});
    QVERIFY(ready.wait(1000));
    QCOMPARE(port.bytesWaiting(), 29);
    // A count takes that many bytes from the front and 0 takes all that is left: 29 - 7 = 22, then
    // nothing.
    QCOMPARE(port.take(7), QByteArray(":052101"));
    QCOMPARE(port.take(0).size(), 22);
    QCOMPARE(port.bytesWaiting(), 0);
}

void TestSimulatedPort::replyToAClosedPortIsLost()
{
    SimulatedPort port(fast());
    QVERIFY(port.open(nullptr));
    port.write(":052101FF\r\n");
    // Closing follows the write with no event loop in between, so the reply is still on its way
    // when the port shuts.
    port.close();
    // The bus must fall idle before the port is opened again, or a late reply could land in the
    // reopened port and be counted.
    QVERIFY(QTest::qWaitFor([&] { return port.bus()->isIdle(); }, 1000));
    QVERIFY(port.open(nullptr));
    QCOMPARE(port.bytesWaiting(), 0);
}

void TestSimulatedPort::vanishingBusBreaksThePort()
{
    SimulatedPort port(fast());
    Faults vanish;
    vanish.vanishAfter = 12;
    port.bus()->readout(5)->setFaults(vanish);
    QVERIFY(port.open(nullptr));
    QSignalSpy broken(&port, &velmora::Port::broken);
    QByteArray received;
    // Taking inside the signal empties the port as bytes come, so all 12 are in hand when the line
    // breaks.
    connect(&port, &velmora::Port::readyRead, this, [&] { received += port.take(0); });
    port.write(":052101FF\r\n");
    QVERIFY(broken.wait(1000));
    QVERIFY(!port.isOpen());
    QVERIFY(!broken.first().first().toString().isEmpty());
    // What came before the line vanished was there to take.
    QCOMPARE(received.size(), 12);
}

void TestSimulatedPort::bytesBeforeTheVanishStayUntilReopened()
{
    SimulatedPort port(fast());
    Faults vanish;
    vanish.vanishAfter = 12;
    port.bus()->readout(5)->setFaults(vanish);
    QVERIFY(port.open(nullptr));
    QSignalSpy broken(&port, &velmora::Port::broken);
    port.write(":052101FF\r\n");
    QVERIFY(broken.wait(1000));
    // Nobody took the bytes while they came: the operation that waits for them still can.
    QVERIFY(!port.isOpen());
    // Breaking closes the port but keeps its input: 12 bytes, 9 after three are taken. The next
    // open is what discards them.
    QCOMPARE(port.bytesWaiting(), 12);
    QCOMPARE(port.take(3), QByteArray(":05"));
    QCOMPARE(port.bytesWaiting(), 9);
    QVERIFY(port.open(nullptr));
    QCOMPARE(port.bytesWaiting(), 0);
}

void TestSimulatedPort::unreadInputIsBounded()
{
    Bus bus(fast());
    SimulatedPort port(&bus);
    QVERIFY(port.open(nullptr));
    Faults extra;
    // The tail is 20000 + 3 = 20003 bytes, so five replies carrying it pass 100000 bytes while
    // nothing is taken. The closing "end" shows which side of the input was cut.
    extra.extraAfter = QByteArray(20000, 'x') + "end";
    bus.readout(5)->setFaults(extra);
    for (int i = 0; i < 5; ++i)
        port.write(":052101FF\r\n");
    QVERIFY(QTest::qWaitFor([&] { return bus.isIdle(); }, 5000));
    // The oldest bytes went; the newest are kept.
    QCOMPARE(port.bytesWaiting(), velmora::kInputBound);
    QVERIFY(port.take(0).endsWith("end"));
}

QTEST_GUILESS_MAIN(TestSimulatedPort)
#include "tst_simulatedport.moc"
