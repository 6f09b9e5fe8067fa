// The reset of all settings on the simulated bus: frames, questions, checks and outcomes.
#include "settings/resetsettings.h"

#include "recordingprompter.h"
#include "settingstest.h"
#include "simbus.h"

#include <QtTest>

using namespace velmora;

namespace {

// The date every frame check relies on. It appears in the clock frame digit by digit: 2024-03-15
// 08:30:05 becomes 240315083005 between the leading 03 and the closing FF.
const QDateTime kNow(QDate(2024, 3, 15), QTime(8, 30, 5));

// Handed to resetAllSettings in place of the system time, so the clock frame is the same on every
// run and can be compared as text.
QDateTime fixedClock()
{
    return kNow;
}

} // namespace

// Each test builds its own SimBus and RecordingPrompter, runs resetAllSettings once and then
// compares three things: the outcome, what the user was asked or told, and the frames that reached
// the bus. The refusal tests all expect an empty frame list, because a reset cannot be taken back
// once its first step is out.
class TestResetSettings : public QObject
{
    Q_OBJECT
private slots:
    void sendsFramesOfType_data();
    void sendsFramesOfType();
    void settingsReachReadout();
    void declinedSendsNothing_data();
    void declinedSendsNothing();
    void badAddressSendsNothing_data();
    void badAddressSendsNothing();
    void closedPort();
    void stepReplies_data();
    void stepReplies();
};

void TestResetSettings::sendsFramesOfType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("address");
    QTest::addColumn<QStringList>("frames");

    // The one frame that depends on the time; it is shared by the rows because its place, right
    // before the last two frames, is the same for all of them.
    const QString clock = QStringLiteral("03240315083005FF");
    // The address goes out as two hex digits, so the rows below expect 18 as "12" and 249 as "F9".
    QTest::newRow("type 1 at 1") << 1 << 1
                                 << framesTo("01", {"671503010000FF", "7500FF", "71+0.00000FF",
                                                    "73+0.00000FF", "770300FF", "770100FF",
                                                    "770500FF", clock, "050101000000FF", "25FF"});
    // Seven frames instead of ten: type 4 gets no 73, 7701 or 7705 frame.
    QTest::newRow("type 4") << 4 << 18
                            << framesTo("12", {"671503010000FF", "7500FF", "71+0.00000FF",
                                               "770300FF", clock, "050101000000FF", "25FF"});
    // Type 3 gets the ten frames of type 1 plus two of its own, 7805 after the other offsets and
    // 7707 after the other 77 frames. 249 is also the highest address that is accepted, as 250 is
    // refused in badAddressSendsNothing.
    QTest::newRow("type 3") << 3 << 249
                            << framesTo("F9",
                                        {"671503010000FF", "7500FF", "71+0.00000FF", "73+0.00000FF",
                                         "7805+0.00000FF", "770300FF", "770100FF", "770500FF",
                                         "770700FF", clock, "050101000000FF", "25FF"});
}

void TestResetSettings::sendsFramesOfType()
{
    QFETCH(int, type);
    QFETCH(int, address);
    QFETCH(QStringList, frames);

    SimBus sim({address}, type);
    RecordingPrompter prompter;
    const ResetOutcome outcome =
        resetAllSettings(sim.link, sim.instrument, QString::number(address), prompter, fixedClock);

    QCOMPARE(outcome, ResetOutcome::Done);
    QCOMPARE(sim.frames(), frames);
    // The order matters here: both questions come before the closing message, and nothing else is
    // shown between them.
    QCOMPARE(prompter.events(),
             QStringList({"ask: " + kResetQuestion, "ask: Are you sure?", "message: Reset OK!"}));
    // Both questions delete the readout's stored readings: each offers No first.
    QCOMPARE(prompter.destructiveQuestions(),
             QStringList({kResetQuestion, QStringLiteral("Are you sure?")}));
}

void TestResetSettings::settingsReachReadout()
{
    SimBus sim({5}, 3);
    sim::Readout *readout = sim.bus().readout(5);
    // Start from values that differ from the ones the reset writes. Otherwise the checks below
    // could pass on a readout that ignored the frames.
    readout->setWire(20, 5, false);
    readout->setOffset(sim::Axis::Z, 1.25);
    readout->setInverted(sim::Axis::Y, true);
    readout->setSwapped(true);
    RecordingPrompter prompter;
    QCOMPARE(resetAllSettings(sim.link, sim.instrument, "5", prompter, fixedClock),
             ResetOutcome::Done);

    QCOMPARE(readout->diameterTenths(), 15);
    QCOMPARE(readout->errorTenths(), 3);
    QVERIFY(readout->selfCalibration());
    QVERIFY(!readout->correction());
    QCOMPARE(readout->offset(sim::Axis::Z), 0.0);
    QVERIFY(!readout->inverted(sim::Axis::Y));
    QVERIFY(!readout->swapped());
    // The simulated clock may run on after it is set, so a difference of up to two seconds either
    // way is accepted.
    QVERIFY(qAbs(readout->clock().secsTo(kNow)) <= 2);
}

void TestResetSettings::declinedSendsNothing_data()
{
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<int>("questions");
    QTest::newRow("No to the first") << QList<bool>{false} << 1;
    // The first answer is Yes and the second No, so both questions are asked and still no frame
    // may go out: sending starts only after the second Yes.
    QTest::newRow("No to Are you sure") << QList<bool>{true, false} << 2;
}

void TestResetSettings::declinedSendsNothing()
{
    QFETCH(QList<bool>, answers);
    QFETCH(int, questions);
    SimBus sim({1});
    RecordingPrompter prompter(answers);
    QCOMPARE(resetAllSettings(sim.link, sim.instrument, "1", prompter, fixedClock),
             ResetOutcome::Declined);
    QCOMPARE(prompter.questions().size(), questions);
    QVERIFY(prompter.messages().isEmpty());
    QVERIFY(sim.frames().isEmpty());
}

void TestResetSettings::badAddressSendsNothing_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("empty") << "";
    QTest::newRow("blank") << "   ";
    QTest::newRow("non-numeric") << "abc";
    QTest::newRow("zero") << "0";
    QTest::newRow("below one") << "0.5";
    QTest::newRow("negative") << "-5";
    QTest::newRow("250") << "250";
    // Cut to one byte, 300 would become 300 - 256 = 44, a valid address. The value has to be
    // refused before any such narrowing.
    QTest::newRow("300 would wrap to 44") << "300";
    QTest::newRow("huge") << "1e300";
    QTest::newRow("overflow") << "99999999999999999999999";
}

void TestResetSettings::badAddressSendsNothing()
{
    QFETCH(QString, address);
    // A readout does sit at 44, and another at 1. A wrapped 300 would therefore find someone to
    // answer and show up in the frames instead of passing as silence.
    SimBus sim({44, 1});
    RecordingPrompter prompter;
    QCOMPARE(resetAllSettings(sim.link, sim.instrument, address, prompter, fixedClock),
             ResetOutcome::AddressError);
    // The message is the only event: the address is checked before the first question is asked.
    QCOMPARE(prompter.events(), QStringList{"message: Address Error"});
    QVERIFY(sim.frames().isEmpty());
}

void TestResetSettings::closedPort()
{
    SimBus sim({1});
    // Closed after SimBus has set everything up, so the port's state is the only thing that stands
    // in the way of the reset.
    sim.port.close();
    RecordingPrompter prompter;
    QCOMPARE(resetAllSettings(sim.link, sim.instrument, "1", prompter, fixedClock),
             ResetOutcome::PortClosed);
    // As with a bad address, the user is told at once and is not asked to confirm a reset that
    // cannot run.
    QCOMPARE(prompter.events(),
             QStringList{"message: Please open the com port and search CCD first!"});
    QVERIFY(sim.frames().isEmpty());
}

void TestResetSettings::stepReplies_data()
{
    QTest::addColumn<sim::Faults>("faults");
    QTest::addColumn<int>("framesSent");
    QTest::addColumn<QString>("message");

    // The step-2 echo is compared once the blanks around it are stripped.
    sim::Faults padded;
    padded.staleBefore = "   ";
    padded.extraAfter = "  ";
    // The fault waits for this many good replies, then lasts for count replies. With 1 and 1 only
    // the reply to step 2 is padded, and all ten frames must go out.
    padded.after = 1;
    padded.count = 1;
    QTest::newRow("step-2 echo padded with spaces") << padded << 10 << kResetOkText;

    sim::Faults wrongEcho;
    wrongEcho.wrongEchoAt = 4;
    wrongEcho.after = 1;
    QTest::newRow("wrong echo at step 2") << wrongEcho << 2 << kResetFailedText;

    sim::Faults silent;
    silent.silent = true;
    // One frame is expected, not none: the first step is sent, and its missing answer ends the
    // run.
    QTest::newRow("silence") << silent << 1 << kResetFailedText;

    sim::Faults stopsAnswering;
    stopsAnswering.silent = true;
    // Four steps are answered and the fifth frame is sent into silence, which gives 5 frames
    // rather than 4.
    stopsAnswering.after = 4;
    QTest::newRow("stops answering after step 4") << stopsAnswering << 5 << kResetFailedText;

    sim::Faults cut;
    cut.cutShort = 1;
    cut.after = 2;
    cut.count = 1;
    QTest::newRow("short reply at step 3") << cut << 3 << kResetFailedText;
}

void TestResetSettings::stepReplies()
{
    QFETCH(sim::Faults, faults);
    QFETCH(int, framesSent);
    QFETCH(QString, message);
    SimBus sim({1});
    sim::Readout *readout = sim.bus().readout(1);
    // Set away from 15, 3 and true, so the last checks show that step 1 really took effect, even
    // in the row where its reply never comes.
    readout->setWire(20, 5, false);
    readout->setFaults(faults);
    RecordingPrompter prompter;
    const ResetOutcome outcome =
        resetAllSettings(sim.link, sim.instrument, "1", prompter, fixedClock);

    // The table has no column for the outcome; it follows from the message, as any text but
    // kResetOkText means the run failed.
    QCOMPARE(outcome, message == kResetOkText ? ResetOutcome::Done : ResetOutcome::Failed);
    QCOMPARE(prompter.messages(), QStringList{message});
    // The run stops at the failed step: the steps before it, and only those, went out.
    const QStringList all =
        framesTo("01", {"671503010000FF", "7500FF", "71+0.00000FF", "73+0.00000FF", "770300FF",
                        "770100FF", "770500FF", "03240315083005FF", "050101000000FF", "25FF"});
    // For the wrong echo at step 2 this leaves the first two frames, 671503010000FF and 7500FF. A
    // frame sent twice or one sent after the failure would break the match.
    QCOMPARE(sim.frames(), all.mid(0, framesSent));
    // Step 1 reached the readout in every row and stays in effect: there is no undo.
    QCOMPARE(readout->diameterTenths(), 15);
    QCOMPARE(readout->errorTenths(), 3);
    QVERIFY(readout->selfCalibration());
}

QTEST_GUILESS_MAIN(TestResetSettings)
#include "tst_resetsettings.moc"
