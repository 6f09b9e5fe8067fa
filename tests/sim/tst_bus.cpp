// The simulated bus as the PC sees it: which readouts answer, in which order, how each fault
// switch changes what arrives, and the pace of the line.

#include "sim/bus.h"
#include "sim/readout.h"

#include "replyfaults.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using namespace sim;

namespace {

// Collects what a bus sends to the PC.
class Host : public QObject
{
public:
    // The bus is borrowed, so it has to outlive every `exchange` call; the tests declare it before
    // the host for that reason.
    explicit Host(Bus *bus) : m_bus(bus)
    {
        // A reply may arrive in several pieces, so the bytes are appended. Passing `this` as
        // context ends the connection when the host is destroyed, before the lambda could touch a
        // dead object.
        connect(bus, &Bus::toHost, this, [this](const QByteArray &bytes) { received += bytes; });
    }

    // Sends a line and waits until the bus has nothing more to send (or the time is up).
    QByteArray exchange(const QByteArray &frame, int timeoutMs = 3000)
    {
        // Clearing first keeps bytes of an earlier exchange out of this result.
        received.clear();
        // The line end is added here, so callers pass frames without it. An empty frame sends a
        // bare CR LF, which is enough to finish a line already handed over in pieces.
        m_bus->fromHost(frame + "\r\n");
        // The caller tests what arrived; a bus still busy simply gives less.
        (void)QTest::qWaitFor([this] { return m_bus->isIdle(); }, timeoutMs);
        return received;
    }

    QByteArray received;

private:
    Bus *m_bus;
};

// Switches off the pacing only. The other defaults stay, and the tests rely on them to provide
// readouts 5, 18 and 200 and none at 6.
BusOptions fast()
{
    BusOptions options;
    options.lineTiming = false;
    return options;
}

} // namespace

// Each slot creates its own `Bus`, so faults, recorded frames and search order do not leak from
// one test to the next. Most slots talk through `Host`; those that check when or whether a signal
// comes use a `QSignalSpy`.
class TestBus : public QObject
{
    Q_OBJECT
private slots:
    void addressedReadoutAnswersOthersStaySilent_data();
    void addressedReadoutAnswersOthersStaySilent();
    void searchIsAnsweredInAscendingOrder();
    void searchOrderCanBeBroken();
    void repliesComeFromTheEventLoop();
    void framesAreRecordedAsReceived();
    void lineIsReadInPieces();
    void faults_data();
    void faults();
    void faultsHitOnlyTheChosenReplies();
    void staleBytesCanBeInjectedAnyTime();
    void vanishesInTheMiddleOfAReply();
    void lineTimingFollows9600Baud();
};

void TestBus::addressedReadoutAnswersOthersStaySilent_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QByteArray>("replyStart");

    QTest::newRow("readout 5") << QByteArray(":052101FF") << QByteArray(":052101");
    // Addresses are hexadecimal on the line: 18 is sent as 12 and 200 as C8.
    QTest::newRow("readout 18") << QByteArray(":122101FF") << QByteArray(":122101");
    QTest::newRow("readout 200") << QByteArray(":C82102FF") << QByteArray(":C82102");
    QTest::newRow("no readout at 6") << QByteArray(":062101FF") << QByteArray();
    QTest::newRow("unknown body") << QByteArray(":0599FF") << QByteArray();
    // FF addresses every readout, yet a reading request sent there stays unanswered. Otherwise all
    // replies would follow one another for a request meant for one readout.
    QTest::newRow("all-readouts address, other body") << QByteArray(":FF2101FF") << QByteArray();
    // Characters ahead of the colon are skipped, so noise does not cost the frame its answer.
    QTest::newRow("noise in front") << QByteArray("x#:052101FF") << QByteArray(":052101");
}

void TestBus::addressedReadoutAnswersOthersStaySilent()
{
    QFETCH(QByteArray, frame);
    QFETCH(QByteArray, replyStart);
    Bus bus(fast());
    Host host(&bus);
    const QByteArray reply = host.exchange(frame);
    if (replyStart.isEmpty()) {
        QVERIFY2(reply.isEmpty(), reply.constData());
    } else {
        QVERIFY2(reply.startsWith(replyStart), reply.constData());
        // 29 characters are the colon, the address 2, the code 4, two values of 8, two digits, FF
        // and CR LF.
        QCOMPARE(reply.size(), 29);
    }
}

void TestBus::searchIsAnsweredInAscendingOrder()
{
    BusOptions options;
    // The addresses are listed out of order on purpose: the answers must follow their value, not
    // their place in this list.
    options.addresses = {200, 5, 18};
    Bus bus(options);
    Host host(&bus);
    QElapsedTimer timer;
    timer.start();
    const QByteArray replies = host.exchange(":FF01FF");
    // Line timing is left on here, so this also bounds the time a whole search may take on a paced
    // line.
    QVERIFY(timer.elapsed() < 1000);
    QCOMPARE(replies, QByteArray(":050101FF\r\n:120101FF\r\n:C80101FF\r\n"));
}

void TestBus::searchOrderCanBeBroken()
{
    Bus bus(fast());
    // Only 18 is named; it answers first and the others follow in ascending order, 5 before 200.
    bus.setSearchOrder({18});
    Host host(&bus);
    const QByteArray replies = host.exchange(":FF01FF");
    QVERIFY(replies.startsWith(":12"));
    QVERIFY(replies.indexOf(":05") > replies.indexOf(":12"));
    QVERIFY(replies.indexOf(":C8") > replies.indexOf(":05"));
}

void TestBus::repliesComeFromTheEventLoop()
{
    Bus bus(fast());
    // The spy must exist before the frame is sent, so that a reply emitted inside `fromHost` would
    // be counted and fail the next check.
    QSignalSpy spy(&bus, &Bus::toHost);
    bus.fromHost(":052101FF\r\n");
    QCOMPARE(spy.count(), 0);
    QVERIFY(spy.wait(1000));
}

void TestBus::framesAreRecordedAsReceived()
{
    Bus bus(fast());
    Host host(&bus);
    host.exchange(":0571+1.23400FF");
    host.exchange(":0672FF");
    // Frames are kept with their CR LF, and the one for address 6 is kept too although no readout
    // there answers it.
    QCOMPARE(bus.receivedFrames(), QList<QByteArray>({":0571+1.23400FF\r\n", ":0672FF\r\n"}));
    bus.clearReceivedFrames();
    QVERIFY(bus.receivedFrames().isEmpty());
}

void TestBus::lineIsReadInPieces()
{
    // The tool hands a frame over one character at a time.
    Bus bus(fast());
    Host host(&bus);
    for (char c : QByteArray(":0576FF"))
        bus.fromHost(QByteArray(1, c));
    // Only CR LF is sent here. The reply proves that the bus had stored the single characters and
    // took them as one line once it ended.
    QCOMPARE(host.exchange(QByteArray()), QByteArray(":057601FF\r\n"));
}

// The reply has 11 characters and fault positions count from 1. The variable is reset before each
// row, since otherwise the switches of earlier rows would add up.
void TestBus::faults_data()
{
    QTest::addColumn<Faults>("faults");
    QTest::addColumn<QByteArray>("expected");

    // The switch query of readout 5 answers :057601FF and CR LF when nothing is wrong.
    const QByteArray good = ":057601FF\r\n";
    Faults f;
    QTest::newRow("none") << f << good;
    f = {};
    f.silent = true;
    QTest::newRow("silent") << f << QByteArray();
    f = {};
    f.cutShort = 3;
    QTest::newRow("cut short") << f << good.chopped(3);
    f = {};
    // Cutting more characters than the reply has leaves nothing and is no error: 50 is well beyond
    // 11.
    f.cutShort = 50;
    QTest::newRow("cut to nothing") << f << QByteArray();
    f = {};
    f.staleBefore = "17";
    QTest::newRow("stale before") << f << "17" + good;
    f = {};
    f.extraAfter = "\r\n";
    QTest::newRow("extra after") << f << good + "\r\n";
    f = {};
    f.wrongEchoAt = 4;
    // Character 4 is the first digit of the code after the colon and the address 05, so 76 arrives
    // as 96.
    QTest::newRow("wrong echo") << f << QByteArray(":059601FF\r\n");
    f = {};
    // Position 12 lies behind the last of the 11 characters, so the reply stays intact.
    f.wrongEchoAt = 12;
    QTest::newRow("wrong echo past the end") << f << good;
}

void TestBus::faults()
{
    QFETCH(Faults, faults);
    QFETCH(QByteArray, expected);
    Bus bus(fast());
    bus.readout(5)->setFaults(faults);
    Host host(&bus);
    QCOMPARE(host.exchange(":0576FF"), expected);
    // The other readouts are not touched.
    QCOMPARE(host.exchange(":1276FF"), QByteArray(":127601FF\r\n"));
}

void TestBus::faultsHitOnlyTheChosenReplies()
{
    Bus bus(fast());
    Faults garbage;
    // With `after` and `count` both 1, the first reply passes, the second is replaced and the
    // third passes again.
    garbage.garbage = true;
    garbage.after = 1;
    garbage.count = 1;
    bus.setFaultsForAll(garbage);
    Host host(&bus);
    const QByteArray good = ":057601FF\r\n";
    QCOMPARE(host.exchange(":0576FF"), good);
    const QByteArray broken = host.exchange(":0576FF");
    QCOMPARE(broken.size(), good.size());
    // The replacement keeps the length but has neither a frame start nor a line end, so a receiver
    // can complete it only by counting characters.
    QVERIFY(!broken.contains(':') && !broken.contains('\n'));
    QCOMPARE(host.exchange(":0576FF"), good);
}

void TestBus::staleBytesCanBeInjectedAnyTime()
{
    Bus bus(fast());
    QSignalSpy spy(&bus, &Bus::toHost);
    // No frame was sent before this, so the bytes reach the PC without any request.
    bus.injectToHost(":05210");
    QVERIFY(spy.wait(1000));
    QCOMPARE(spy.first().first().toByteArray(), QByteArray(":05210"));
}

void TestBus::vanishesInTheMiddleOfAReply()
{
    Bus bus(fast());
    Faults f;
    f.vanishAfter = 10;
    bus.readout(5)->setFaults(f);
    Host host(&bus);
    // Created before the exchange, because the signal may already be emitted while `exchange` is
    // waiting.
    QSignalSpy vanished(&bus, &Bus::vanished);
    const QByteArray part = host.exchange(":052101FF");
    QCOMPARE(part.size(), 10);
    QVERIFY(part.startsWith(":052101+0"));
    // `exchange` watches `isIdle`, not this signal, so the count is polled until the signal has
    // come.
    QTRY_COMPARE(vanished.count(), 1);
}

void TestBus::lineTimingFollows9600Baud()
{
    // Loose bounds only: 29 characters take about 30 ms on the line plus the turnaround.
    Bus bus;
    Host host(&bus);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(host.exchange(":052101FF").size(), 29);
    const qint64 ms = timer.elapsed();
    QVERIFY2(ms >= 25 && ms < 500, QByteArray::number(ms).constData());

    Faults late;
    // The delay comes on top of the normal pace and postpones the reply without shortening it.
    late.delayMs = 200;
    bus.readout(5)->setFaults(late);
    timer.restart();
    QCOMPARE(host.exchange(":052101FF").size(), 29);
    QVERIFY(timer.elapsed() >= 200);
}

QTEST_GUILESS_MAIN(TestBus)
#include "tst_bus.moc"
