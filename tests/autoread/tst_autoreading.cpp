// Setting the automatic-reading interval and deleting the stored records, against the
// in-process simulated bus.
#include "autoread/autoreading.h"
#include "recordingprompter.h"
#include "simbus.h"

#include <QtTest>

using namespace velmora;

// Calls the automatic-reading functions directly on a simulated bus in the same process. Three
// records are compared: the frames sent, the events the RecordingPrompter noted and the state of
// the simulated readout. Tests that use the bus build their own SimBus, so faults and settings do
// not carry over.
class TestAutoReading : public QObject
{
    Q_OBJECT
private slots:
    void describesSetting_data();
    void describesSetting();
    void settingRead_data();
    void settingRead();
    void queryShowsNothing();
    void setsSelectedInterval_data();
    void setsSelectedInterval();
    void noReplyToQuery();
    void answerNoSendsNothing();
    void waitingInputIsNotDropped();
    void setReplyMissing();
    void addressOutOfRange_data();
    void addressOutOfRange();
    void deletes();
    void deleteAnswerNo();
    void deleteNoReply();
};

void TestAutoReading::describesSetting_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("description");
    // After the colon come the address 05, the command 06, the mode 01 and four pairs. In mode 1
    // the pairs 00, 00, 20 read as hours, minutes and seconds.
    QTest::newRow("interval 20 s") << ":05060100002000FF\r\n"
                                   << "Current Interval is 0 hours 0 minutes 20 seconds";
    // In mode 2 the same four pairs are hours of the day: 08, 12, 16 and 20.
    QTest::newRow("fixed times")
        << ":05060208121620FF\r\n"
        << "Current AutoReading Mode is fixed time every day at 8,12,16,20 o'clock.";
    // Without a reply the mode is not 1, so the text is that of fixed times, with zeros for the
    // missing pairs.
    QTest::newRow("nothing arrived")
        << ""
        << "Current AutoReading Mode is fixed time every day at 0,0,0,0 o'clock.";
    // The mode arrived but no pairs, and each missing pair counts as 0.
    QTest::newRow("cut after field 1") << ":050601"
                                       << "Current Interval is 0 hours 0 minutes 0 seconds";
    // "AB" is no decimal number and reads as 0 hours; the pairs after it keep their places.
    QTest::newRow("pair without digits") << ":050601AB3045FF\r\n"
                                         << "Current Interval is 0 hours 30 minutes 45 seconds";
}

void TestAutoReading::describesSetting()
{
    QFETCH(QString, reply);
    QFETCH(QString, description);
    QCOMPARE(autoReadingDescription(reply), description);
}

void TestAutoReading::settingRead_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("mode");
    // The code is the four pairs as text. The interval is the position in the list of choices, or
    // -1 when no entry matches.
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("interval");
    QTest::newRow("20 seconds") << ":05060100002000FF\r\n" << 1 << "00002000" << 0;
    QTest::newRow("01 hour") << ":05060101000000FF\r\n" << 1 << "01000000" << 7;
    // A valid interval that the list does not offer: the code is kept, only the position is -1.
    QTest::newRow("15 minutes, not in the list") << ":05060100150000FF\r\n"
                                                 << 1 << "00150000" << -1;
    QTest::newRow("fixed times") << ":05060208121620FF\r\n" << 2 << "08121620" << -1;
    QTest::newRow("nothing arrived") << "" << 0 << "00000000" << -1;
}

void TestAutoReading::settingRead()
{
    QFETCH(QString, reply);
    QFETCH(int, mode);
    QFETCH(QString, code);
    QFETCH(int, interval);
    const AutoReadingSetting setting = autoReadingSettingOf(reply);
    QCOMPARE(setting.mode, mode);
    QCOMPARE(setting.code(), code);
    // The next check goes the other way, so mode and code together must lose nothing of the
    // setting, even for an empty reply with mode 0.
    QCOMPARE(intervalOfSetting(setting), interval);
    // The mode and the code give the setting back, and its description.
    QCOMPARE(autoReadingSettingOf(mode, code), std::optional(setting));
    QCOMPARE(autoReadingDescription(setting), autoReadingDescription(reply));
}

void TestAutoReading::queryShowsNothing()
{
    SimBus sim;
    // The interval set here, 20 seconds, is entry 0 of the list, as the check below expects.
    sim.bus().readout(5)->setAutoReading(1, {0, 0, 20, 0});
    RecordingPrompter prompter;
    const std::optional<AutoReadingSetting> read = queryAutoReading(sim.link, "5", prompter);
    QVERIFY(read);
    QCOMPARE(intervalOfSetting(*read), 0);
    QCOMPARE(sim.frames(), QStringList{":0506FF\r\n"});
    // A query that succeeds shows no message and asks nothing, so the same prompter can serve the
    // silent case after it.
    QCOMPARE(prompter.events(), QStringList());
    // No reply: "Comm Error" and nothing read.
    sim::Faults silent;
    silent.silent = true;
    sim.bus().readout(5)->setFaults(silent);
    QVERIFY(!queryAutoReading(sim.link, "5", prompter));
    QCOMPARE(prompter.messages(), QStringList{"Comm Error"});
}

void TestAutoReading::setsSelectedInterval_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<QString>("setFrame");
    QTest::addColumn<QList<int>>("fields");
    // The fields go out as two-digit pairs after the mode 01: {0, 0, 20, 0} becomes 00002000.
    QTest::newRow("20 seconds") << 0 << ":05050100002000FF\r\n" << QList<int>{0, 0, 20, 0};
    QTest::newRow("30 minutes") << 6 << ":05050100300000FF\r\n" << QList<int>{0, 30, 0, 0};
    QTest::newRow("01 hour") << 7 << ":05050101000000FF\r\n" << QList<int>{1, 0, 0, 0};
}

void TestAutoReading::setsSelectedInterval()
{
    QFETCH(int, interval);
    QFETCH(QString, setFrame);
    QFETCH(QList<int>, fields);
    SimBus sim;
    // Starts from fixed times, mode 2, so that the mode 1 found at the end can only come from the
    // set command.
    sim.bus().readout(5)->setAutoReading(2, {8, 12, 16, 20});
    RecordingPrompter prompter;
    QCOMPARE(setAutoReadingMode(sim.link, QStringLiteral("5"), interval, prompter),
             AutoSetOutcome::Done);
    // The order matters: the present setting is queried first because the question quotes it, and
    // the set frame follows the answer.
    QCOMPARE(sim.frames(), (QStringList{":0506FF\r\n", setFrame}));
    QCOMPARE(prompter.questions(),
             QStringList{"Current AutoReading Mode is fixed time every day at 8,12,16,20 "
                         "o'clock.\r\nChange AutoReading Mode?"});
    QCOMPARE(prompter.messages(), QStringList{"Set OK"});
    QCOMPARE(sim.bus().readout(5)->autoMode(), 1);
    QCOMPARE(sim.bus().readout(5)->autoFields(), fields);
}

void TestAutoReading::noReplyToQuery()
{
    SimBus sim;
    sim::Faults silentOnce;
    silentOnce.silent = true;
    // With a count of 1 only the query goes unanswered; the set command after it gets its reply.
    silentOnce.count = 1;
    sim.bus().readout(5)->setFaults(silentOnce);
    RecordingPrompter prompter;
    QCOMPARE(setAutoReadingMode(sim.link, QStringLiteral("5"), 7, prompter), AutoSetOutcome::Done);
    // A failed query does not end the operation. The error is shown, the question is still asked
    // with the all-zero description, and Yes leads to a normal set.
    QCOMPARE(prompter.events(),
             (QStringList{"message: Comm Error",
                          "ask: Current AutoReading Mode is fixed time every day at 0,0,0,0 "
                          "o'clock.\r\nChange AutoReading Mode?",
                          "message: Set OK"}));
}

void TestAutoReading::answerNoSendsNothing()
{
    SimBus sim;
    RecordingPrompter prompter({false});
    QCOMPARE(setAutoReadingMode(sim.link, QStringLiteral("5"), 0, prompter),
             AutoSetOutcome::Declined);
    // The query is sent before the question, so one frame is expected even for No; the set frame
    // must be absent.
    QCOMPARE(sim.frames(), QStringList{":0506FF\r\n"});
    QCOMPARE(prompter.messages(), QStringList());
}

void TestAutoReading::waitingInputIsNotDropped()
{
    SimBus sim;
    // A reply left on the line is taken as the query's: the window does not drop what waits.
    sim.bus().injectToHost(":05060100002000FF\r\n");
    // Waits until the whole reply lies at the port: 17 characters and CR LF make 19 bytes. Calling
    // earlier could let the query's real reply come first.
    QTRY_COMPARE(sim.port.bytesWaiting(), qint64(19));
    RecordingPrompter prompter({false});
    setAutoReadingMode(sim.link, QStringLiteral("5"), 0, prompter);
    QCOMPARE(prompter.questions(),
             QStringList{"Current Interval is 0 hours 0 minutes 20 seconds\r\nChange "
                         "AutoReading Mode?"});
}

void TestAutoReading::setReplyMissing()
{
    SimBus sim;
    sim::Faults cutSecond;
    cutSecond.cutShort = 1;
    // One reply passes whole, the query's, and the next is cut. The failure thus falls on the set
    // command and gives "Set Error", not "Comm Error".
    cutSecond.after = 1;
    sim.bus().readout(5)->setFaults(cutSecond);
    RecordingPrompter prompter;
    QCOMPARE(setAutoReadingMode(sim.link, QStringLiteral("5"), 0, prompter),
             AutoSetOutcome::Failed);
    QCOMPARE(prompter.messages(), QStringList{"Set Error"});
}

void TestAutoReading::addressOutOfRange_data()
{
    QTest::addColumn<QString>("address");
    // 0 and 250 lie just outside the range of 1 to 249.
    QTest::newRow("0") << "0";
    QTest::newRow("250") << "250";
    // 300 - 256 = 44: kept in one byte, the address would reach another readout.
    QTest::newRow("300 would wrap to 44") << "300";
    QTest::newRow("empty") << "";
    QTest::newRow("letters") << "ab";
    QTest::newRow("text after the number") << "5x";
}

void TestAutoReading::addressOutOfRange()
{
    QFETCH(QString, address);
    SimBus sim;
    RecordingPrompter setPrompter;
    QCOMPARE(setAutoReadingMode(sim.link, address, 0, setPrompter), AutoSetOutcome::AddressError);
    RecordingPrompter deletePrompter;
    QCOMPARE(deleteStoredRecords(sim.link, address, deletePrompter), DeleteOutcome::AddressError);
    // Neither function may send a frame; the one bus serves both calls, so this single check
    // covers them.
    QCOMPARE(sim.frames(), QStringList());
    QCOMPARE(setPrompter.events(), QStringList{"message: Address Error"});
    QCOMPARE(deletePrompter.events(), QStringList{"message: Address Error"});
}

void TestAutoReading::deletes()
{
    SimBus sim({12});
    RecordingPrompter prompter;
    // Makes sure there is something to delete, as equal counters at the end would otherwise prove
    // nothing.
    QVERIFY(sim.bus().readout(12)->endCounter() != sim.bus().readout(12)->firstCounter());
    QCOMPARE(deleteStoredRecords(sim.link, QStringLiteral("12"), prompter), DeleteOutcome::Done);
    // Address 12 is written in hexadecimal, 0C, before the command 25.
    QCOMPARE(sim.frames(), QStringList{":0C25FF\r\n"});
    // Asked as a destructive question, the kind for which the message boxes make No the default
    // button.
    QCOMPARE(prompter.destructiveQuestions(),
             QStringList{"Are you sure to delete data saved in Pendulum Readout"});
    QCOMPARE(prompter.messages(), QStringList{"Data Deleted"});
    QCOMPARE(sim.bus().readout(12)->endCounter(), sim.bus().readout(12)->firstCounter());
}

void TestAutoReading::deleteAnswerNo()
{
    SimBus sim;
    RecordingPrompter prompter({false});
    QCOMPARE(deleteStoredRecords(sim.link, QStringLiteral("5"), prompter), DeleteOutcome::Declined);
    // Deleting asks before it sends anything, unlike setting the interval, which queries first.
    QCOMPARE(sim.frames(), QStringList());
    QCOMPARE(prompter.messages(), QStringList());
}

void TestAutoReading::deleteNoReply()
{
    SimBus sim;
    sim::Faults garbage;
    // The reply arrives at full length but with unusable content, and the deletion still counts as
    // done.
    garbage.garbage = true;
    sim.bus().readout(5)->setFaults(garbage);
    RecordingPrompter garbagePrompter;
    // Of the reply only its arrival counts.
    QCOMPARE(deleteStoredRecords(sim.link, QStringLiteral("5"), garbagePrompter),
             DeleteOutcome::Done);
    sim::Faults cut;
    // A reply cut short does not count as arrived, so the same call now fails.
    cut.cutShort = 1;
    sim.bus().readout(5)->setFaults(cut);
    RecordingPrompter prompter;
    QCOMPARE(deleteStoredRecords(sim.link, QStringLiteral("5"), prompter), DeleteOutcome::Failed);
    QCOMPARE(prompter.messages(), QStringList{"Comm Error"});
}

QTEST_GUILESS_MAIN(TestAutoReading)
#include "tst_autoreading.moc"
