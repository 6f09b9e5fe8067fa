// Invert and swap switches on the simulated bus: frames, the 9-character echo, query states
// and the failures.
#include "settings/inversion.h"

#include "settingsfixture.h"

#include <QtTest>

using namespace velmora;

// The enum is used as a test data column, so it is declared to the metatype system, at global
// scope and ahead of the first addColumn.
Q_DECLARE_METATYPE(velmora::InvertTarget)

class TestInversion : public QObject
{
    Q_OBJECT
private slots:
    void set_data();
    void set();
    void setEcho_data();
    void setEcho();
    void query_data();
    void query();
    void queryUnknownState();
    void queryFailures_data();
    void queryFailures();
};

// In ":01770301FF" the address 01 and command 77 are followed by 03 for the X switch and 01 for
// on. Y uses 05, Z 07 and the swap 01; the matching queries in query_data() use the number one
// higher and carry no state.
void TestInversion::set_data()
{
    QTest::addColumn<InvertTarget>("which");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("frame");
    QTest::newRow("X on") << InvertTarget::X << true << ":01770301FF\r\n";
    QTest::newRow("X off") << InvertTarget::X << false << ":01770300FF\r\n";
    QTest::newRow("Y on") << InvertTarget::Y << true << ":01770501FF\r\n";
    QTest::newRow("Z on") << InvertTarget::Z << true << ":01770701FF\r\n";
    QTest::newRow("swap off") << InvertTarget::Swap << false << ":01770100FF\r\n";
}

void TestInversion::set()
{
    QFETCH(InvertTarget, which);
    QFETCH(bool, on);
    QFETCH(QString, frame);
    // A type 3 readout is used for all rows because the Z row needs a Z axis.
    BusFixture f({1}, 3);
    QVERIFY(setInvert(f.target(), which, on));
    QCOMPARE(f.sim.frames(), QStringList{frame});
    QCOMPARE(f.prompter.messages(), QStringList{"Set OK!"});
}

void TestInversion::setEcho_data()
{
    QTest::addColumn<sim::Faults>("faults");
    QTest::addColumn<QString>("message");
    // The 9th character of ":01770501FF" is the last digit of the state, the end of the compared
    // part. The 10th belongs to the closing FF, so a difference there still counts as success.
    QTest::newRow("9th differs") << wrongEcho(9) << "Set Failed!";
    QTest::newRow("10th differs") << wrongEcho(10) << "Set OK!";
    QTest::newRow("garbage") << garbageReply() << "Set Failed!";
    // Too few characters or none at all is a communication error, while a reply that can be
    // compared but does not match, like the garbage above, is a failed set.
    QTest::newRow("short") << shortReply(1) << "Comm Error";
    QTest::newRow("silent") << silentReply() << "Comm Error";
    QTest::newRow("port lost") << vanishing(2) << "Comm Error";
}

void TestInversion::setEcho()
{
    QFETCH(sim::Faults, faults);
    QFETCH(QString, message);
    BusFixture f({1});
    f.setFaults(faults);
    setInvert(f.target(), InvertTarget::Y, true);
    QCOMPARE(f.prompter.messages(), QStringList{message});
}

void TestInversion::query_data()
{
    QTest::addColumn<InvertTarget>("which");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("message");
    QTest::newRow("X on") << InvertTarget::X << true << ":017704FF\r\n"
                          << "X direction invert function opened!";
    QTest::newRow("X off") << InvertTarget::X << false << ":017704FF\r\n"
                           << "X direction invert function closed!";
    QTest::newRow("Y on") << InvertTarget::Y << true << ":017706FF\r\n"
                          << "Y direction invert function opened!";
    QTest::newRow("Y off") << InvertTarget::Y << false << ":017706FF\r\n"
                           << "Y direction invert function closed!";
    QTest::newRow("Z on") << InvertTarget::Z << true << ":017708FF\r\n"
                          << "Z direction invert function opened!";
    QTest::newRow("Z off") << InvertTarget::Z << false << ":017708FF\r\n"
                           << "Z direction invert function closed!";
    QTest::newRow("swap on") << InvertTarget::Swap << true << ":017702FF\r\n"
                             << "X and Y has swaped!";
    QTest::newRow("swap off") << InvertTarget::Swap << false << ":017702FF\r\n"
                              << "X and Y isn't swaped!";
}

void TestInversion::query()
{
    QFETCH(InvertTarget, which);
    QFETCH(bool, on);
    QFETCH(QString, frame);
    QFETCH(QString, message);
    BusFixture f({1}, 3);
    sim::Readout *readout = f.readout(1);
    // The swap belongs to no single axis and has its own setter. For the others the cast relies on
    // InvertTarget listing X, Y and Z in the order of sim::Axis, each one higher.
    if (which == InvertTarget::Swap)
        readout->setSwapped(on);
    else
        readout->setInverted(static_cast<sim::Axis>(static_cast<int>(which) - 1), on);
    QCOMPARE(queryInvert(f.target(), which), on ? SwitchState::On : SwitchState::Off);
    QCOMPARE(f.sim.frames(), QStringList{frame});
    QCOMPARE(f.prompter.messages(), QStringList{message});
}

void TestInversion::queryUnknownState()
{
    BusFixture f({2});
    // The readout's own valid answer is muted, or it would arrive ahead of the injected one.
    f.setFaults(silentReply());
    // The timer is started before the query because the query does not return until it has a reply
    // or gives up; the injection happens while it waits.
    QTimer::singleShot(50, [&] { f.sim.bus().injectToHost(":027704ABFF\r\n"); });
    // The state AB is neither 00 nor 01. The caller gets Unknown and no message is shown, unlike
    // the correction switch, where AB counts as on.
    QCOMPARE(queryInvert(f.target("2"), InvertTarget::X), SwitchState::Unknown);
    QVERIFY(f.prompter.messages().isEmpty());
}

void TestInversion::queryFailures_data()
{
    QTest::addColumn<sim::Faults>("faults");
    QTest::newRow("silent") << silentReply();
    QTest::newRow("short") << shortReply(1);
    // The reply does come, but after the wait has ended, so it is treated like silence.
    QTest::newRow("late beyond the byte time") << lateReply(2500);
}

void TestInversion::queryFailures()
{
    QFETCH(sim::Faults, faults);
    BusFixture f({1});
    f.setFaults(faults);
    // NoReply is kept apart from Unknown: here no usable reply came and the user is told, there a
    // reply came with a state that means neither on nor off.
    QCOMPARE(queryInvert(f.target(), InvertTarget::X), SwitchState::NoReply);
    QCOMPARE(f.prompter.messages(), QStringList{"Comm Error"});
}

QTEST_MAIN(TestInversion)
#include "tst_inversion.moc"
