// The real serial path end to end: the link over QSerialPort on velmora-sim's pseudo-terminal.
#include "link/link.h"
#include "link/readvalues.h"
#include "link/serialdeviceport.h"
#include "simprocess.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

using velmora::Link;
using velmora::SerialDevicePort;

// Drives the link over a real serial port object whose other end is a separate process on a
// pseudo-terminal. A test starts its peer first, because the device path comes from it, then opens
// the port and lays a Link over it. The cases cover normal readings, a line that hangs up, a peer
// that never stops sending, and ports that can't be opened. Locals are destroyed in reverse order,
// so link and port are gone before the peer process object.
class TestSerialPath : public QObject
{
    Q_OBJECT

private slots:
    void readValuesOverThePseudoTerminal_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("length");
        // Two fields of a five-character label and an eight-character value, plus two closing
        // spaces, make 28. Type 3 adds 11 characters for "Z: " and its value, or 28 for Z1 and Z2
        // with two spaces after each.
        QTest::newRow("type 1") << 1 << 28;
        // The field edition shows one Z value; the others Z1 and Z2.
        QTest::newRow("type 3") << 3 << (velmora::isUserEdition() ? 39 : 56);
    }
    void readValuesOverThePseudoTerminal()
    {
        QFETCH(int, type);
        QFETCH(int, length);
        SimProcess sim({QStringLiteral("--addresses"), QStringLiteral("5,18"),
                        QStringLiteral("--type"), QString::number(type)});
        QString error;
        QVERIFY2(sim.start(&error), qPrintable(error));
        SerialDevicePort port(sim.devicePath());
        QVERIFY2(port.open(&error), qPrintable(error));
        Link link(&port);
        const velmora::Instrument instrument{type};

        for (int address : {5, 18}) {
            const QString line = velmora::ReadValues(link, instrument, address).line;
            QCOMPARE(line.size(), length);
            QCOMPARE(line.left(5), QStringLiteral("  X: "));
            QCOMPARE(line.mid(13, 5), QStringLiteral("  Y: "));
            bool ok = false;
            // Characters 5 to 12 hold the X value. The test asks only that they form a number, so
            // it does not depend on what the simulator reports.
            line.mid(5, 8).toDouble(&ok);
            QVERIFY2(ok, qPrintable(line));
        }
        // A readout that is not on the bus stays silent.
        QCOMPARE(velmora::ReadValues(link, velmora::Instrument{}, 7).line,
                 QStringLiteral(" CommError"));
    }

    void vanishingPortEndsTheWaitAndCloses()
    {
        SimProcess sim({QStringLiteral("--addresses"), QStringLiteral("5"),
                        QStringLiteral("--vanish-after"), QStringLiteral("10")});
        QString error;
        QVERIFY2(sim.start(&error), qPrintable(error));
        SerialDevicePort port(sim.devicePath());
        QVERIFY2(port.open(&error), qPrintable(error));
        // The spy must exist before the reading starts, since the signal is emitted while the
        // reading waits.
        QSignalSpy broken(&port, &velmora::Port::broken);
        Link link(&port);

        QElapsedTimer t;
        t.start();
        QCOMPARE(velmora::ReadValues(link, velmora::Instrument{}, 5).line,
                 QStringLiteral(" CommError"));
        // A second call on the lost port must fail as well, without announcing the loss again: the
        // signal count stays at one.
        QVERIFY(!link.ReceiveCount(5).complete);
        QCOMPARE(broken.count(), 1);
        QVERIFY(!port.isOpen());
        QVERIFY(t.elapsed() < 5000);
    }

    void lostPortKeepsWhatArrived()
    {
        // The readout's whole answer to the search arrives, then the line hangs up while the
        // search still waits its fixed time.
        SimProcess sim({QStringLiteral("--addresses"), QStringLiteral("5"),
                        QStringLiteral("--vanish-after"), QStringLiteral("99")});
        QString error;
        QVERIFY2(sim.start(&error), qPrintable(error));
        SerialDevicePort port(sim.devicePath());
        QVERIFY2(port.open(&error), qPrintable(error));
        QSignalSpy broken(&port, &velmora::Port::broken);
        Link link(&port);

        link.sendFrame(velmora::Frame(QStringLiteral("255"), QStringLiteral("01FF")));
        // A count of 0 makes this wait last its full second, whatever has arrived, so the hang-up
        // falls inside it.
        link.WaitForInput(1.0, 0);
        QCOMPARE(broken.count(), 1);
        QCOMPARE(broken.first().first().toString(),
                 QStringLiteral("The port was disconnected or closed by the other side"));
        QVERIFY(!port.isOpen());
        // The port is closed by now, yet what came before the loss can still be read. The answer
        // ":050101FF" with its line end is 11 characters: Input(3) takes the first three, Input(0)
        // the other eight, and a further call gives nothing.
        QCOMPARE(link.InBufferCount(), 11);
        QCOMPARE(link.Input(3), QStringLiteral(":05"));
        QCOMPARE(link.Input(0), QStringLiteral("0101FF\r\n"));
        QCOMPARE(link.Input(0), QString());
    }

    void keptBytesGoWithTheNextOpenOrClose()
    {
        SimProcess sim({QStringLiteral("--addresses"), QStringLiteral("5"),
                        QStringLiteral("--vanish-after"), QStringLiteral("99")});
        QString error;
        QVERIFY2(sim.start(&error), qPrintable(error));
        SerialDevicePort port(sim.devicePath());
        QVERIFY2(port.open(&error), qPrintable(error));
        Link link(&port);
        link.sendFrame(velmora::Frame(QStringLiteral("255"), QStringLiteral("01FF")));
        link.WaitForInput(1.0, 0);
        QCOMPARE(port.bytesWaiting(), 11);
        // The lost line alone leaves the 11 bytes in place; an explicit close() is what drops
        // them, even though the port has already closed itself.
        port.close();
        QCOMPARE(port.bytesWaiting(), 0);
    }

    void endlessStreamStaysBoundedAndReadingsOnTime()
    {
        // This peer sends digits and letters without a pause and never a line end, so nothing it
        // sends can pass for a value reply.
        SimProcess peer({QStringLiteral("--stream"), QStringLiteral("0123456789ABCDEF")},
                        QStringLiteral("faultpeer"));
        QString error;
        QVERIFY2(peer.start(&error), qPrintable(error));
        SerialDevicePort port(peer.devicePath());
        QVERIFY2(port.open(&error), qPrintable(error));
        Link link(&port);

        // An idle open port: what the line sends meanwhile is held up to the bound only.
        link.WaitForInput(1.0, 0);
        QVERIFY(port.bytesWaiting() > 0);
        QVERIFY(port.bytesWaiting() <= velmora::kInputBound);
        // The check for zero follows directly, with no wait in between, because the peer goes on
        // sending and new bytes would soon be waiting again.
        link.discardInput();
        QCOMPARE(port.bytesWaiting(), 0);

        QElapsedTimer t;
        t.start();
        // The stream must not hold the reading up: it fails within a second. Wrong data is no loss
        // of the line either, so the port stays open.
        QCOMPARE(velmora::ReadValues(link, velmora::Instrument{}, 5).line,
                 QStringLiteral(" CommError"));
        QVERIFY(t.elapsed() < 1000);
        QVERIFY(port.isOpen());
        QVERIFY(port.bytesWaiting() <= velmora::kInputBound);
    }

    void portHeldByAnotherProgramSaysSo()
    {
        SimProcess sim({QStringLiteral("--addresses"), QStringLiteral("5")});
        QString error;
        QVERIFY2(sim.start(&error), qPrintable(error));
        // Both objects name the same device, and the first keeps it open while the second tries.
        SerialDevicePort first(sim.devicePath());
        QVERIFY2(first.open(&error), qPrintable(error));
        SerialDevicePort second(sim.devicePath());
        QString reason;
        QVERIFY(!second.open(&reason));
        QCOMPARE(reason, QStringLiteral("The port is in use by another program"));
        // The first holder goes on working.
        Link link(&first);
        QVERIFY(velmora::ReadValues(link, velmora::Instrument{}, 5)
                    .line.startsWith(QLatin1String("  X: ")));
    }

    void missingDeviceGivesTheSystemsReason()
    {
        // The wording of the reason comes from the system, so the test asks only that there is one
        // and that the port stays closed.
        SerialDevicePort port(QStringLiteral("/dev/velmora-no-such-port"));
        QString reason;
        QVERIFY(!port.open(&reason));
        QVERIFY(!reason.isEmpty());
        QVERIFY(!port.isOpen());
    }
};

QTEST_GUILESS_MAIN(TestSerialPath)
#include "tst_serialpath.moc"
