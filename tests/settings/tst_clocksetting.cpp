// The clock setting on the simulated bus: the question from the readout's clock, the set frame
// with the time taken after the answer, and the failures.
#include "settings/clocksetting.h"

#include "settingsfixture.h"

#include <QtTest>

using namespace velmora;

class TestClockSetting : public QObject
{
    Q_OBJECT
private slots:
    void question();
    void setsAfterYes();
    void queryReadsTime();
    void timeTakenAfterTheAnswer();
    void noSendsNothingMore();
    void failures_data();
    void failures();
    void badAddress();
};

void TestClockSetting::question()
{
    // After the address 01 and the command 04 come two digits each for year, month, day, hour,
    // minute and second: 240305140709 is shown as 2024-03-05 14:07:09.
    QCOMPARE(clockQuestion(":0104240305140709FF\r\n"),
             QStringLiteral("Current time is 2024-03-05  14:07:09.\r\nAre you sure to change "
                            "Pendulum's RTC time same as PC'time?"));
    // Reply characters are shown as they came, unprintable ones as "?".
    QCOMPARE(clockQuestion(QStringLiteral(":0104AB\x01") + "305140709FF\r\n").left(36),
             QStringLiteral("Current time is 20AB-?3-05  14:07:09"));
}

void TestClockSetting::setsAfterYes()
{
    BusFixture f({1});
    f.readout(1)->setClock(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    f.prompter = RecordingPrompter({true});
    const QDateTime pc(QDate(2024, 3, 15), QTime(8, 30, 5));
    QCOMPARE(setReadoutClock(f.target(), [pc] { return pc; }), ClockOutcome::Done);
    // The whole exchange is one read and one set, in that order. The set frame carries the
    // computer's time and not the readout's: 2024-03-15 08:30:05 becomes 240315083005 after the
    // command 03.
    QCOMPARE(f.sim.frames(), framesTo("01", {"04FF", "03240315083005FF"}));
    QCOMPARE(f.prompter.questions().size(), 1);
    // The seconds are left out because the simulated clock goes on running after it was set; the
    // check of the clock at the end allows 2 s for the same reason.
    QVERIFY(f.prompter.questions().first().startsWith("Current time is 2024-03-05  14:07:"));
    QCOMPARE(f.prompter.messages(), QStringList{"Set OK"});
    QVERIFY(qAbs(f.readout(1)->clock().secsTo(pc)) <= 2);
}

void TestClockSetting::queryReadsTime()
{
    BusFixture f({1});
    const QDateTime readout(QDate(2024, 3, 5), QTime(14, 7, 9));
    f.readout(1)->setClock(readout);
    const std::optional<ClockReading> read = queryReadoutClock(f.target());
    QVERIFY(read);
    QCOMPARE(read->shown.left(18), QStringLiteral("2024-03-05  14:07:"));
    QVERIFY(read->readoutTime && qAbs(read->readoutTime->secsTo(readout)) <= 2);
    // Only its presence is checked, as the amount depends on the day the test is run.
    QVERIFY(read->differenceSeconds);
    QCOMPARE(f.sim.frames(), framesTo("01", {"04FF"}));
    // Nothing is asked or shown.
    QCOMPARE(f.prompter.events(), QStringList());
}

// A prompter that notes when the question was answered.
class NotingPrompter : public RecordingPrompter
{
public:
    bool ask(const QString &question, const QString &title) override
    {
        // Noted before the answer is handed back, so any time read after ask() returns finds it
        // set.
        answered = true;
        return RecordingPrompter::ask(question, title);
    }
    bool answered = false;
};

void TestClockSetting::timeTakenAfterTheAnswer()
{
    BusFixture f({1});
    NotingPrompter prompter;
    bool readAfterAnswer = false;
    // Stands in for the computer's clock and notes, at the moment it is called, whether the
    // question had been answered. A time taken before the question would be old by as long as the
    // user waited to answer.
    const auto clock = [&] {
        readAfterAnswer = prompter.answered;
        return QDateTime(QDate(2030, 1, 2), QTime(3, 4, 5));
    };
    // The target is built by hand so that the question goes to this prompter and not to the
    // fixture's.
    QCOMPARE(setReadoutClock(ReadoutTarget(f.sim.link, "1", prompter), clock), ClockOutcome::Done);
    QVERIFY(readAfterAnswer);
    QCOMPARE(f.sim.frames().last(), QStringLiteral(":0103300102030405FF\r\n"));
}

void TestClockSetting::noSendsNothingMore()
{
    BusFixture f({1});
    f.prompter = RecordingPrompter({false});
    QCOMPARE(setReadoutClock(f.target()), ClockOutcome::Declined);
    // The question needs the readout's time, so the read is sent even when the answer is no; the
    // set must not follow it.
    QCOMPARE(f.sim.frames(), QStringList{":0104FF\r\n"});
    QVERIFY(f.prompter.messages().isEmpty());
}

void TestClockSetting::failures_data()
{
    QTest::addColumn<sim::Faults>("faults");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("questions");
    // The number of questions shows how far the run came: 0 when the read failed, since there is
    // no time to ask about, and 1 when the failure came in the set.
    QTest::newRow("read unanswered")
        << silentReply(0, 1) << int(ClockOutcome::CommError) << QStringList{"Comm Error"} << 0;
    QTest::newRow("read short") << shortReply(1) << int(ClockOutcome::CommError)
                                << QStringList{"Comm Error"} << 0;
    QTest::newRow("set unanswered")
        << silentReply(1, 1) << int(ClockOutcome::SetError) << QStringList{"Set Error"} << 1;
    // A garbled reply to the set still ends as Done, whereas no reply at all is a Set Error.
    QTest::newRow("set garbage") << garbageReply(1) << int(ClockOutcome::Done)
                                 << QStringList{"Set OK"} << 1;
    QTest::newRow("port lost in the set")
        << vanishing(3, 1) << int(ClockOutcome::SetError) << QStringList{"Set Error"} << 1;
}

void TestClockSetting::failures()
{
    QFETCH(sim::Faults, faults);
    QFETCH(int, outcome);
    QFETCH(QStringList, messages);
    QFETCH(int, questions);
    BusFixture f({1});
    f.setFaults(faults);
    QCOMPARE(int(setReadoutClock(f.target())), outcome);
    QCOMPARE(f.prompter.messages(), messages);
    QCOMPARE(f.prompter.questions().size(), questions);
}

void TestClockSetting::badAddress()
{
    // Readout 44 is there because 300 cut down to one byte is 44 (300 - 256). If the address were
    // shortened instead of refused, a real readout would answer and frames would be recorded.
    BusFixture f({1, 44});
    QCOMPARE(setReadoutClock(f.target("300")), ClockOutcome::NotSent);
    QCOMPARE(f.prompter.messages(), QStringList{"Address Error"});
    QVERIFY(f.sim.frames().isEmpty());
}

QTEST_MAIN(TestClockSetting)
#include "tst_clocksetting.moc"
