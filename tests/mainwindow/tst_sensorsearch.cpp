// The sensor search: reading the collected answers, and whole searches on the simulated bus.
#include "ops/commands.h"
#include "ops/sensorsearch.h"

#include "recordingprompter.h"
#include "sim/readout.h"
#include "simbus.h"

#include <QElapsedTimer>

#include <QtTest>

using namespace velmora;

// The bus of these tests has no line time: every answer is in long before this.
constexpr double kFastCollect = 0.2;

// The data slots fill rows, and the slot of the same name without "_data" runs once for each. List
// editing and answer parsing are tested on plain text. The others run searchSensors() against a
// SimBus built anew in each run, so no simulated readout, fault or waiting byte carries over from
// one row to the next.
class TestSensorSearch : public QObject
{
    Q_OBJECT
private slots:
    void parsesAnswers_data();
    void parsesAnswers();
    void listAfterChange_data();
    void listAfterChange();
    void searchesBus_data();
    void searchesBus();
    void ignoresStaleBytes();
    void closedPortSendsNothing();
    void lostPortEndsTheCollecting();
};

// Addresses are written with at least two digits and sorted as numbers, so 30 lands between 18 and
// 200.
void TestSensorSearch::listAfterChange_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("oldAddress");
    QTest::addColumn<int>("newAddress");
    QTest::addColumn<QString>("after");
    QTest::newRow("kept ascending") << "05,18,200" << 5 << 30 << "18,30,200";
    // 200 leaves the end of the list and comes back as 1, padded to "01", ahead of 05.
    QTest::newRow("to the front") << "05,18,200" << 200 << 1 << "01,05,18";
    QTest::newRow("alone") << "249" << 249 << 7 << "07";
    // 9 is not in the list, so there is nothing to replace, and 30 must not be added either.
    QTest::newRow("old not listed") << "05,18" << 9 << 30 << "05,18";
    // 5 goes and 18 is there already, so the result names 18 once, not twice.
    QTest::newRow("new already listed") << "05,18" << 5 << 18 << "18";
    // A text that is no address list has to come through unchanged, here and in the next row.
    QTest::newRow("no readouts found")
        << QString(kNoSensorsText) << 5 << 30 << QString(kNoSensorsText);
    QTest::newRow("never searched") << "NoList" << 5 << 30 << "NoList";
}

void TestSensorSearch::listAfterChange()
{
    QFETCH(QString, list);
    QFETCH(int, oldAddress);
    QFETCH(int, newAddress);
    QFETCH(QString, after);
    QCOMPARE(listAfterAddressChange(list, oldAddress, newAddress), after);
}

void TestSensorSearch::parsesAnswers_data()
{
    QTest::addColumn<QString>("buffer");
    QTest::addColumn<QList<int>>("addresses");

    QTest::newRow("nothing") << QString() << QList<int>{};
    // An answer is a colon and two hex digits: 05 is 5, 12 is 18, C8 is 200. What follows up to
    // the next colon is ignored.
    QTest::newRow("ascending") << ":0501AB\r\n:1201CD\r\n:C801EF\r\n" << QList<int>{5, 18, 200};
    QTest::newRow("out of order") << ":1201\r\n:0501\r\n" << QList<int>{5, 18};
    QTest::newRow("repeated answer") << ":05:05:05" << QList<int>{5};
    // FA is 250, the highest address taken; FB in the next row is 251 and already too high.
    QTest::newRow("0 and 250 count") << ":FA:00" << QList<int>{0, 250};
    QTest::newRow("251 to 255 never") << ":FB:FC:FF01FF" << QList<int>{};
    // In capitals these would be the addresses 10 and 200.
    QTest::newRow("lower-case hex is no answer") << ":0a:c8" << QList<int>{};
    QTest::newRow("cut after one digit") << "xx:0" << QList<int>{};
    // The first three colons are followed by another colon, not a digit; only the last one starts
    // an answer, 12 hex or 18.
    QTest::newRow("colon runs") << "::::12" << QList<int>{18};
    // Each colon here lacks one of its two hex digits: G is none, a blank is none, and the last 5
    // stands at the end of the buffer.
    QTest::newRow("garbage") << QString::fromLatin1("\x01\xff#;:G5: 5:5") << QList<int>{};
    QTest::newRow("answers inside noise") << "%$:F9zz!:0Aq" << QList<int>{10, 249};
}

void TestSensorSearch::parsesAnswers()
{
    QFETCH(QString, buffer);
    QFETCH(QList<int>, addresses);
    QCOMPARE(commands::readSearchAnswers(buffer), addresses);
}

void TestSensorSearch::searchesBus_data()
{
    QTest::addColumn<QList<int>>("readouts");
    QTest::addColumn<QList<int>>("answerOrder");
    QTest::addColumn<QString>("listText");
    QTest::addColumn<QString>("addressText");

    QTest::newRow("05,18,200") << QList<int>{5, 18, 200} << QList<int>{} << "05,18,200"
                               << "05";
    QTest::newRow("249 alone") << QList<int>{249} << QList<int>{} << "249"
                               << "249";
    // The answer of 18 comes in first, yet the list is ascending and the address to fill in is the
    // lowest one.
    QTest::newRow("18 then 5 lists both") << QList<int>{5, 18} << QList<int>{18, 5} << "05,18"
                                          << "05";
    QTest::newRow("no answer") << QList<int>{} << QList<int>{} << kNoSensorsText << QString();
}

void TestSensorSearch::searchesBus()
{
    QFETCH(QList<int>, readouts);
    QFETCH(QList<int>, answerOrder);
    QFETCH(QString, listText);
    QFETCH(QString, addressText);

    SimBus sim(readouts);
    sim.bus().setSearchOrder(answerOrder);
    RecordingPrompter prompter;
    const SearchResult result = searchSensors(sim.link, prompter, {}, kFastCollect);

    // A search that found nothing still counts as done; only the list text and the empty address
    // tell of it.
    QVERIFY(result.searched);
    QCOMPARE(result.listText, listText);
    QCOMPARE(result.fillAddress, !addressText.isEmpty());
    QCOMPARE(result.addressText, addressText);
    // One frame goes out, however many readouts answer.
    QCOMPARE(sim.frames(), QStringList{":FF01FF\r\n"});
    QVERIFY(prompter.events().isEmpty());
}

void TestSensorSearch::ignoresStaleBytes()
{
    SimBus sim({18});
    // Left on the line by an earlier exchange: it looks like answers from readouts 10 and 5.
    sim.bus().injectToHost(":0A2101+1.00000+2.00000XXXX\r\n:05");
    // The search must start with these bytes already waiting. If they came in later, they would be
    // indistinguishable from answers to it.
    QTRY_VERIFY(sim.port.bytesWaiting() > 0);
    RecordingPrompter prompter;
    const SearchResult result = searchSensors(sim.link, prompter, {}, kFastCollect);
    // Had the old bytes been read as answers, the list would be 05, 10 and 18.
    QCOMPARE(result.addresses, QStringList{"18"});
    QCOMPARE(result.listText, QStringLiteral("18"));
}

void TestSensorSearch::closedPortSendsNothing()
{
    SimBus sim;
    sim.port.close();
    RecordingPrompter prompter;
    const SearchResult result = searchSensors(sim.link, prompter, {}, kFastCollect);
    // This tells a search that never ran from one without answers, where searched is true.
    QVERIFY(!result.searched);
    QVERIFY(!result.fillAddress);
    QCOMPARE(prompter.messages(), QStringList{"CommPort not Opened"});
    QVERIFY(sim.frames().isEmpty());
}

void TestSensorSearch::lostPortEndsTheCollecting()
{
    // Only readout 18 gets the fault, so the answer of 5 can arrive whole.
    SimBus sim({5, 18});
    sim::Faults vanishing;
    vanishing.vanishAfter = 1;
    sim.bus().readout(18)->setFaults(vanishing);
    RecordingPrompter prompter;
    QElapsedTimer elapsed;
    elapsed.start();
    // Long enough that a search which missed the loss and waited to the end would break the five
    // second limit below.
    const SearchResult result = searchSensors(sim.link, prompter, {}, 10.0);
    // Not the ten seconds of collecting: the search ends with the port, listing the answer
    // that came whole before it was lost.
    QVERIFY2(elapsed.elapsed() < 5000, qPrintable(QString::number(elapsed.elapsed())));
    QVERIFY(!sim.link.isOpen());
    QCOMPARE(result.addresses, QStringList{"05"});
}

QTEST_GUILESS_MAIN(TestSensorSearch)
#include "tst_sensorsearch.moc"
