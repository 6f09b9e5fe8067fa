// The invert and swap window offscreen: groups and caption by instrument type, the lists on
// opening, queries bringing a list into line, sets from the lists, and failed sets.
#include "settingswindow/form4.h"

#include "windowfixture.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QtTest>

using namespace velmora;

// Buttons are numbered 0 to 2 for inverting X, Y and Z, and 3 stands for the swap. Command1[n] and
// Command3 query, Command2[n] and Command4 set, and Combo1 to Combo4 follow the same order, so one
// number picks both the button and its list. In the lists, index 0 is True and index 1 is False.
class TestForm4 : public QObject
{
    Q_OBJECT
private slots:
    void groupsByType_data();
    void groupsByType();
    void reopeningLeavesTwoEntries();
    void queries_data();
    void queries();
    void unknownStateLeavesList();
    void sets_data();
    void sets();
};

void TestForm4::groupsByType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("y");
    QTest::addColumn<bool>("swap");
    QTest::addColumn<bool>("z");
    QTest::addColumn<QString>("caption");
    // Types 1 and 2 have the same groups, type 3 adds Z, and type 4 keeps X alone, which is why
    // its caption drops the swap.
    QTest::newRow("type 1") << 1 << true << true << false << "Invert and Swap";
    QTest::newRow("type 2") << 2 << true << true << false << "Invert and Swap";
    QTest::newRow("type 3") << 3 << true << true << true << "Invert and Swap";
    QTest::newRow("type 4") << 4 << false << false << false << "Invert";
}

void TestForm4::groupsByType()
{
    QFETCH(int, type);
    QFETCH(bool, y);
    QFETCH(bool, swap);
    QFETCH(bool, z);
    QFETCH(QString, caption);
    DialogFixture<Form4> f({1}, type);
    // A child counts as visible only once its window is shown, so the checks on the groups need
    // this call.
    f.window.show();
    QCOMPARE(f.window.windowTitle(), caption);
    QVERIFY(f.window.Frame1->isVisible());
    QCOMPARE(f.window.Frame2->isVisible(), y);
    QCOMPARE(f.window.Frame4->isVisible(), swap);
    QCOMPARE(f.window.Frame3->isVisible(), z);
    QCOMPARE(f.window.Frame1->title(), QStringLiteral("X Direction"));
    QCOMPARE(f.window.Frame2->title(), QStringLiteral("Y Direction"));
    QCOMPARE(f.window.Frame4->title(), QStringLiteral("Swap X and Y"));
    QCOMPARE(f.window.Frame3->title(), QStringLiteral("Z Direction"));
    // The window shrinks to the groups that are left; hidden ones must not leave a gap.
    QCOMPARE(f.window.size(), f.window.sizeHint());
}

void TestForm4::reopeningLeavesTwoEntries()
{
    DialogFixture<Form4> f({1}, 3);
    // Moves one list off False, so that the second load has a selection to put back.
    f.window.Combo2->setCurrentIndex(0);
    // The lists were already filled when the window was made. Loading again without emptying them
    // would give four entries instead of two.
    f.window.Form_Load();
    for (QComboBox *list : {f.window.Combo1, f.window.Combo2, f.window.Combo3, f.window.Combo4}) {
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->itemText(0), QStringLiteral("True"));
        QCOMPARE(list->itemText(1), QStringLiteral("False"));
        QCOMPARE(list->currentIndex(), 1);
    }
    // Buttons kept in an array have the index in their object name, after an underscore.
    QCOMPARE(f.window.findChild<QPushButton *>("Command1_2"), f.window.Command1[2]);
}

void TestForm4::queries_data()
{
    QTest::addColumn<int>("button"); // 0..2 invert index, 3 swap
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("message");
    // The query codes are 04, 06 and 08 for X, Y and Z and 02 for the swap. The matching set codes
    // in sets_data() are one lower: 03, 05, 07 and 01.
    QTest::newRow("X on") << 0 << ":017704FF\r\n"
                          << "X direction invert function opened!";
    QTest::newRow("Y on") << 1 << ":017706FF\r\n"
                          << "Y direction invert function opened!";
    QTest::newRow("Z on") << 2 << ":017708FF\r\n"
                          << "Z direction invert function opened!";
    QTest::newRow("swap on") << 3 << ":017702FF\r\n"
                             << "X and Y has swaped!";
}

void TestForm4::queries()
{
    QFETCH(int, button);
    QFETCH(QString, frame);
    QFETCH(QString, message);
    DialogFixture<Form4> f({1}, 3);
    sim::Readout *readout = f.readout(1);
    // Every state is switched on while the lists still stand at False, so a True afterwards can
    // only have come from the reply.
    readout->setInverted(sim::Axis::X, true);
    readout->setInverted(sim::Axis::Y, true);
    readout->setInverted(sim::Axis::Z, true);
    readout->setSwapped(true);
    QComboBox *lists[] = {f.window.Combo1, f.window.Combo2, f.window.Combo3, f.window.Combo4};
    (button < 3 ? f.window.Command1[button] : f.window.Command3)->click();
    QCOMPARE(f.sim.frames(), QStringList{frame});
    QCOMPARE(f.prompter.messages(), QStringList{message});
    QCOMPARE(lists[button]->currentText(), QStringLiteral("True"));
}

void TestForm4::unknownStateLeavesList()
{
    DialogFixture<Form4> f({2});
    // The readout's own answer is held back, so that the hand-made reply below is the one the
    // window reads.
    f.setFaults(silentReply());
    // True is chosen because a window that fell back to its opening state would show False, and
    // the last check would notice.
    f.window.Combo1->setCurrentIndex(0);
    f.testNo = "2";
    // The timer has to be set before the click, since click() returns only when the exchange is
    // over; it fires while the window waits. The reply carries AB as its state, neither the 01 nor
    // the 00 that the set frames use.
    QTimer::singleShot(50, [&f] { f.sim.bus().injectToHost(":027704ABFF\r\n"); });
    f.window.Command1[0]->click();
    // A state that is neither on nor off gives no message at all, and the list keeps its entry.
    QVERIFY(f.prompter.messages().isEmpty());
    QCOMPARE(f.window.Combo1->currentIndex(), 0);
}

void TestForm4::sets_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("selected");
    QTest::addColumn<sim::Faults>("faults");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("message");
    // The list index is turned round on its way into the frame: entry 0, True, is sent as 01, and
    // entry 1, False, as 00.
    QTest::newRow("Y True") << 1 << 0 << sim::Faults{} << ":01770501FF\r\n"
                            << "Set OK!";
    QTest::newRow("X False") << 0 << 1 << sim::Faults{} << ":01770300FF\r\n"
                             << "Set OK!";
    QTest::newRow("swap True") << 3 << 0 << sim::Faults{} << ":01770101FF\r\n"
                               << "Set OK!";
    // A reply that differs from the frame sent means a failed set, while no reply at all, as in
    // the next row, is a communication error.
    QTest::newRow("Y, not echoed") << 1 << 0 << wrongEcho(5) << ":01770501FF\r\n"
                                   << "Set Failed!";
    QTest::newRow("Z, silent") << 2 << 0 << silentReply() << ":01770701FF\r\n"
                               << "Comm Error";
}

void TestForm4::sets()
{
    QFETCH(int, button);
    QFETCH(int, selected);
    QFETCH(sim::Faults, faults);
    QFETCH(QString, frame);
    QFETCH(QString, message);
    // Type 3 is the one with all four groups.
    DialogFixture<Form4> f({1}, 3);
    f.setFaults(faults);
    QComboBox *lists[] = {f.window.Combo1, f.window.Combo2, f.window.Combo3, f.window.Combo4};
    lists[button]->setCurrentIndex(selected);
    (button < 3 ? f.window.Command2[button] : f.window.Command4)->click();
    // The frame is the same whether or not the set succeeds; the faults touch the reply alone.
    QCOMPARE(f.sim.frames(), QStringList{frame});
    QCOMPARE(f.prompter.messages(), QStringList{message});
}

// QTEST_MAIN creates the QApplication that the widgets need before a test slot runs.
QTEST_MAIN(TestForm4)
#include "tst_form4.moc"
