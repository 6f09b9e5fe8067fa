// velmora-sim end to end: the real serial port opened on the pseudo-terminal it prints.

#include "simprocess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTest>

namespace {

// Opens the device with the line settings the tool uses.
bool openLine(QSerialPort *port, const QString &device)
{
    // The port is opened before its settings are applied, so each setter acts on the live device
    // and `clear` has an open port to work on. On a failed open the port keeps its error text,
    // which the caller can print.
    port->setPortName(device);
    if (!port->open(QIODevice::ReadWrite))
        return false;
    port->setBaudRate(QSerialPort::Baud9600);
    port->setDataBits(QSerialPort::Data8);
    port->setParity(QSerialPort::NoParity);
    port->setStopBits(QSerialPort::OneStop);
    port->setFlowControl(QSerialPort::NoFlowControl);
    // Drops bytes waiting in either direction, so the first exchange counts only its own replies.
    port->clear();
    return true;
}

// Writes a frame and collects replies until `bytes` have come or the time is up.
QByteArray exchange(QSerialPort *port, const QByteArray &frame, int bytes, int timeoutMs = 3000)
{
    QByteArray received;
    // The lambda appends to a local by reference, so the connection must be cut before this
    // function returns; otherwise a late byte would write into a dead variable.
    QObject::connect(port, &QSerialPort::readyRead, port, [&] { received += port->readAll(); });
    // The line ending is added here: callers pass the bare frame but must count the two ending
    // bytes in each expected reply.
    port->write(frame + "\r\n");
    // A short reply is the caller's to judge: the wait only bounds how long it may take.
    (void)QTest::qWaitFor([&] { return received.size() >= bytes; }, timeoutMs);
    QObject::disconnect(port, &QSerialPort::readyRead, port, nullptr);
    return received;
}

} // namespace

class TestSimPty : public QObject
{
    Q_OBJECT
private slots:
    void searchAndReadThroughThePseudoTerminal();
    void deviceCanBeReopened();
    void vanishingLineHangsUp();
    void badOptionIsAUsageError();
    void floodKeepsMemoryBounded();
};

void TestSimPty::searchAndReadThroughThePseudoTerminal()
{
    SimProcess sim({QStringLiteral("--addresses"), QStringLiteral("18,5,249")});
    QString error;
    QVERIFY2(sim.start(&error), qPrintable(error));
    QVERIFY(sim.devicePath().startsWith(QStringLiteral("/dev/")));
    QSerialPort port;
    QVERIFY2(openLine(&port, sim.devicePath()), qPrintable(port.errorString()));
    // One frame is answered by all three readouts, 3 x 11 = 33 bytes. The replies come in
    // ascending address order (05, 12 hex for 18, F9 for 249), not in the order given on the
    // command line.
    QCOMPARE(exchange(&port, ":FF01FF", 33), QByteArray(":050101FF\r\n:120101FF\r\n:F90101FF\r\n"));
    const QByteArray values = exchange(&port, ":F92101FF", 29);
    QCOMPARE(values.size(), 29);
    QVERIFY(values.startsWith(":F92101"));
    port.close();
    QCOMPARE(sim.stop(), 0);
    QCOMPARE(sim.process().exitStatus(), QProcess::NormalExit);
}

void TestSimPty::deviceCanBeReopened()
{
    SimProcess sim({QStringLiteral("--no-timing")});
    QVERIFY(sim.start());
    // The port lives inside the loop body, so its destructor closes the device at the end of each
    // round and the second round opens the same path on the same running process.
    for (int round = 0; round < 2; ++round) {
        QSerialPort port;
        QVERIFY(openLine(&port, sim.devicePath()));
        QCOMPARE(exchange(&port, ":0576FF", 11), QByteArray(":057601FF\r\n"));
    }
}

void TestSimPty::vanishingLineHangsUp()
{
    SimProcess sim(
        {QStringLiteral("--no-timing"), QStringLiteral("--vanish-after"), QStringLiteral("5")});
    QVERIFY(sim.start());
    QSerialPort port;
    QVERIFY(openLine(&port, sim.devicePath()));
    QSignalSpy failed(&port, &QSerialPort::errorOccurred);
    // Only 5 of the 29 bytes asked for arrive, so this wait runs its full second.
    const QByteArray part = exchange(&port, ":052101FF", 29, 1000);
    QCOMPARE(part, QByteArray(":0521"));
    QTRY_COMPARE(sim.process().state(), QProcess::NotRunning);
    QCOMPARE(sim.process().exitCode(), 0);
    // The error is delivered through the event loop and may come after the process has ended,
    // hence the retry. `NoError` and a plain timeout don't count as a hang-up.
    QTRY_VERIFY(std::any_of(failed.begin(), failed.end(), [](const QList<QVariant> &args) {
        const auto e = args.first().value<QSerialPort::SerialPortError>();
        return e != QSerialPort::NoError && e != QSerialPort::TimeoutError;
    }));
    port.close();
}

void TestSimPty::badOptionIsAUsageError()
{
    SimProcess sim({QStringLiteral("--type"), QStringLiteral("7")});
    // A refused option must make the start fail and also end the process with 2, apart from the 0
    // of a normal end.
    QVERIFY(!sim.start());
    QTRY_COMPARE(sim.process().state(), QProcess::NotRunning);
    QCOMPARE(sim.process().exitCode(), 2);
}

QTEST_GUILESS_MAIN(TestSimPty)
#include "tst_simpty.moc"

// The peak memory of a process in kilobytes (Linux), or -1.
static long peakKilobytes(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// Ten seconds of random bytes, as a line with a broken converter sends them: the simulator
// keeps what a test needs of them, not all, and still answers afterwards.
void TestSimPty::floodKeepsMemoryBounded()
{
#ifndef Q_OS_LINUX
    QSKIP("The peak memory is read from /proc");
#else
    SimProcess sim(
        {QStringLiteral("--addresses"), QStringLiteral("5"), QStringLiteral("--no-timing")});
    QString error;
    QVERIFY2(sim.start(&error), qPrintable(error));
    QSerialPort port;
    QVERIFY2(openLine(&port, sim.devicePath()), qPrintable(port.errorString()));
    QByteArray noise(64 * 1024, Qt::Uninitialized);
    QElapsedTimer flood;
    flood.start();
    qint64 sent = 0;
    while (flood.elapsed() < 10000) {
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(noise.data()),
                                              noise.size() / 4);
        sent += port.write(noise);
        port.waitForBytesWritten(100);
        port.readAll();
    }
    // A line end, so what follows starts a line of its own.
    port.write("\r\n");
    QTest::qWait(500);
    port.clear();
    const long peak = peakKilobytes(sim.process().processId());
    QVERIFY2(peak > 0, "no peak memory in /proc");
#if defined(__SANITIZE_ADDRESS__)
    // The address sanitizer holds freed memory back (a quarantine of 256 MB) and shadows the
    // rest: the bound is the simulator's own, measured in the build without it.
    Q_UNUSED(sent);
#else
    QVERIFY2(peak < 50 * 1024,
             qPrintable(
                 QStringLiteral("%1 kB after %2 MB of noise").arg(peak).arg(sent / (1024 * 1024))));
#endif
    QCOMPARE(exchange(&port, ":FF01FF", 11), QByteArray(":050101FF\r\n"));
#endif
}
