// The offset window offscreen: rows by instrument type, the lists on opening, the switch and
// axis buttons with their frames, boxes and result box, and one exchange at a time.
#include "settingswindow/form51.h"

#include "settings/offsets.h"

#include "boxwatcher.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace velmora;

// Odd-numbered buttons query and even-numbered ones set. Command1 and Command2 belong to the
// switch in Combo1, Command3 and Command4 to X in Text2, Command6 to Y in Text3, and Command7 and
// Command8 to Z in Text4. The tests press these against a simulated readout and compare the frames
// on the bus, the recorded messages and what the controls show.
class TestForm51 : public QObject
{
    Q_OBJECT
private slots:
    void rowsByType_data();
    void rowsByType();
    void controls();
    void switchButtons_data();
    void switchButtons();
    void axisQueryFillsBox();
    void boxFilledBeforeResultBox();
    void axisSetSendsBox_data();
    void axisSetSendsBox();
    void typedBoxRefused_data();
    void typedBoxRefused();
    void addressReadAfreshForEachFrame();
    void secondPressWhileWaiting();
};

void TestForm51::rowsByType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("yRow");
    QTest::addColumn<bool>("zRow");
    QTest::newRow("type 1") << 1 << true << false;
    QTest::newRow("type 2") << 2 << true << false;
    QTest::newRow("type 3") << 3 << true << true;
    QTest::newRow("type 4") << 4 << false << false;
}

void TestForm51::rowsByType()
{
    QFETCH(int, type);
    QFETCH(bool, yRow);
    QFETCH(bool, zRow);
    DialogFixture<Form51> f({1}, type);
    f.window.show();
    // The frame numbers run against the axes: Frame2 holds the Y row and Frame1 the Z row.
    QCOMPARE(f.window.Frame2->isVisible(), yRow);
    QCOMPARE(f.window.Frame1->isVisible(), zRow);
    // The explanation, the X row and the switch stay for all four types.
    QVERIFY(f.window.Label5->isVisible() && f.window.Text2->isVisible() &&
            f.window.Combo1->isVisible());
    // The window keeps to its content: a hidden row takes no room.
    QCOMPARE(f.window.size(), f.window.sizeHint());
}

void TestForm51::controls()
{
    // Type 3 has all three axis rows.
    DialogFixture<Form51> f({1}, 3);
    QCOMPARE(f.window.windowTitle(), QStringLiteral("Offset Setting"));
    QCOMPARE(f.window.Label5->text(),
             QStringLiteral("Input the offset into the blank. The reading of readout will be the "
                            "summation of the offset and the real place of wire."));
    QCOMPARE(f.window.Label1->text(), QStringLiteral("Reference Feature"));
    QCOMPARE(f.window.Label2->text(), QStringLiteral("X-Direction"));
    QCOMPARE(f.window.Label3->text(), QStringLiteral("Y-Direction"));
    QCOMPARE(f.window.Label4->text(), QStringLiteral("Z-Direction"));
    // The label and the box must be children of their row's frame, since hiding the frame is what
    // hides them.
    QCOMPARE(f.window.Label3->parent(), f.window.Frame2);
    QCOMPARE(f.window.Text4->parent(), f.window.Frame1);
    for (QPushButton *query :
         {f.window.Command1, f.window.Command3, f.window.Command5, f.window.Command7})
        QCOMPARE(query->text(), QStringLiteral("Query"));
    for (QPushButton *set :
         {f.window.Command2, f.window.Command4, f.window.Command6, f.window.Command8})
        QCOMPARE(set->text(), QStringLiteral("Set"));
    // Leaves the opening entry, so that the second load has to restore it.
    f.window.Combo1->setCurrentIndex(1);
    f.window.Form_Load();
    // Still two entries after loading twice: the list is emptied before it is filled.
    QCOMPARE(f.window.Combo1->count(), 2);
    QCOMPARE(f.window.Combo1->itemText(0), QStringLiteral("True"));
    QCOMPARE(f.window.Combo1->itemText(1), QStringLiteral("False"));
    // This list opens on True, index 0, unlike the lists of the invert window, which open on
    // False.
    QCOMPARE(f.window.Combo1->currentIndex(), 0);
    QVERIFY(f.window.Text2->text().isEmpty() && f.window.Text3->text().isEmpty() &&
            f.window.Text4->text().isEmpty());
}

void TestForm51::switchButtons_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("message");
    // The index is the reverse of the stored flag: a switch that is off selects entry 1, False.
    QTest::newRow("off selects False") << false << 1 << "Not Use Reference to Correct!";
    QTest::newRow("on selects True") << true << 0 << "Use Reference to Correct!";
}

void TestForm51::switchButtons()
{
    QFETCH(bool, stored);
    QFETCH(int, selected);
    QFETCH(QString, message);
    DialogFixture<Form51> f({1});
    f.readout(1)->setCorrection(stored);
    // Starts on the opposite entry, so the query has to move the list. With the switch off,
    // selected is 1, the list is put on 0, and the reply must bring it to 1.
    f.window.Combo1->setCurrentIndex(1 - selected);
    f.window.Command1->click();
    QCOMPARE(f.window.Combo1->currentIndex(), selected);
    QCOMPARE(f.prompter.messages(), QStringList{message});
    // "Set" writes what the list shows.
    f.window.Combo1->setCurrentIndex(1 - selected);
    f.window.Command2->click();
    // The list was turned to the opposite entry again before this set. In the first row it shows
    // entry 0, True, so 01 is sent; in the second it shows False and 00 is sent. The query's frame
    // comes first in the list, hence last().
    QCOMPARE(f.sim.frames().last(),
             selected == 1 ? QStringLiteral(":017501FF\r\n") : QStringLiteral(":017500FF\r\n"));
    QCOMPARE(f.prompter.messages().last(), QStringLiteral("Set OK!"));
}

void TestForm51::axisQueryFillsBox()
{
    DialogFixture<Form51> f({1}, 3);
    f.readout(1)->setOffset(sim::Axis::X, -0.5);
    f.readout(1)->setOffset(sim::Axis::Z, 12.5);
    f.window.Command3->click();
    f.window.Command7->click();
    // An offset field has eight characters with its sign, so the decimals give way as the number
    // grows: five for -0.50000, four for +12.5000.
    QCOMPARE(f.window.Text2->text(), QStringLiteral("-0.50000"));
    QCOMPARE(f.window.Text4->text(), QStringLiteral("+12.5000"));
    // X has a query code of its own, 72, while Z goes through 78 with the sub-code 06.
    QCOMPARE(f.sim.frames(), framesTo("01", {"72FF", "7806FF"}));
    // Query results go to the two-line result box and are recorded apart from plain messages. The
    // second line stays empty here; the X text says reference and the Z text says offset.
    QCOMPARE(f.prompter.results(),
             (QList<QStringList>{{"The reference of X-Direction is -0.50000!", ""},
                                 {"The offset of Z-Direction is +12.5000!", ""}}));
    // A failed query leaves the box as it was.
    f.setFaults(silentReply());
    f.window.Command3->click();
    QCOMPARE(f.window.Text2->text(), QStringLiteral("-0.50000"));
    // The two successful queries left nothing in this list, so the error stands alone.
    QCOMPARE(f.prompter.messages(), QStringList{"Comm Error"});
}

// The read field stands in the box while the result box shows it.
void TestForm51::boxFilledBeforeResultBox()
{
    // The window is put together by hand because the prompter must be a BoxWatcher. The order of
    // these locals matters: the tracker and the context refer to the bus and the watcher, so those
    // are declared first and destroyed last.
    BusFixture bus({1});
    bus.readout(1)->setOffset(sim::Axis::X, -0.5);
    BoxWatcher watcher;
    OperationTracker operations(bus.sim.link, &watcher);
    WindowContext context{bus.sim.link, bus.sim.instrument, watcher, operations,
                          [] { return QStringLiteral("1"); }};
    Form51 window(context);
    // The box belongs to the window, so the watcher can be given it only after the window exists.
    watcher.box = window.Text2;
    QTest::mouseClick(window.Command3, Qt::LeftButton);
    QCOMPARE(watcher.results(),
             (QList<QStringList>{{"The reference of X-Direction is -0.50000!", ""}}));
    // One entry with the new offset is expected. An empty text here would mean that the box was
    // filled after the prompter had been called.
    QCOMPARE(watcher.seen, QStringList{"-0.50000"});
}

void TestForm51::axisSetSendsBox_data()
{
    QTest::addColumn<int>("axis");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("frames");
    QTest::addColumn<QString>("message");
    // The text is rewritten for the frame: a plus sign is added and the decimals are filled up to
    // the eight characters, so 1.234 becomes +1.23400.
    QTest::newRow("X 1.234") << 0 << "1.234" << QStringList{":0171+1.23400FF\r\n"} << "Set OK!";
    // An empty box is an error and is not taken as an offset of zero.
    QTest::newRow("Y empty") << 1 << "" << QStringList{} << "Offset Input Error";
    // Blanks around the number are dropped before it is judged.
    QTest::newRow("X blanks around")
        << 0 << " 2.5 " << QStringList{":0171+2.50000FF\r\n"} << "Set OK!";
    // Three digits before the point leave room for three decimals: -100.000.
    QTest::newRow("Z -100") << 2 << "-100" << QStringList{":017805-100.000FF\r\n"} << "Set OK!";
    // A fourth digit before the point is too much for the field, so nothing is sent.
    QTest::newRow("X 1000") << 0 << "1000" << QStringList{} << "Offset Input Error";
}

void TestForm51::axisSetSendsBox()
{
    QFETCH(int, axis);
    QFETCH(QString, box);
    QFETCH(QStringList, frames);
    QFETCH(QString, message);
    DialogFixture<Form51> f({1}, 3);
    // Both arrays are indexed by the axis column, 0 for X, 1 for Y and 2 for Z, and must keep the
    // same order.
    QLineEdit *boxes[] = {f.window.Text2, f.window.Text3, f.window.Text4};
    QPushButton *sets[] = {f.window.Command4, f.window.Command6, f.window.Command8};
    boxes[axis]->setText(box);
    sets[axis]->click();
    QCOMPARE(f.sim.frames(), frames);
    QCOMPARE(f.prompter.messages(), QStringList{message});
}

void TestForm51::typedBoxRefused_data()
{
    QTest::addColumn<int>("axis");
    QTest::addColumn<QString>("typed");
    // Reading up to the comma would give 1 and change the offset without a word; the whole text
    // has to be a number.
    QTest::newRow("X decimal comma") << 0 << "1,5";
    QTest::newRow("Y text after") << 1 << "12abc";
    QTest::newRow("Z letters") << 2 << "abc";
    QTest::newRow("X nothing typed") << 0 << "";
}

// Typed key by key and set with a mouse click: a box that is not a number as a whole is
// refused and the readout keeps its offset.
void TestForm51::typedBoxRefused()
{
    QFETCH(int, axis);
    QFETCH(QString, typed);
    DialogFixture<Form51> f({1}, 3);
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QLineEdit *boxes[] = {f.window.Text2, f.window.Text3, f.window.Text4};
    QPushButton *sets[] = {f.window.Command4, f.window.Command6, f.window.Command8};
    QTest::keyClicks(boxes[axis], typed);
    QTest::mouseClick(sets[axis], Qt::LeftButton);
    QCOMPARE(f.prompter.messages(), QStringList{kOffsetInputErrorText});
    // Without a frame on the bus, the readout cannot have changed.
    QVERIFY(f.sim.frames().isEmpty());
}

void TestForm51::addressReadAfreshForEachFrame()
{
    // Two readouts are present, so that both of the first queries get an answer.
    DialogFixture<Form51> f({1, 18});
    f.window.Command3->click();
    // The address is changed between presses without making a new window, so an address remembered
    // from the opening would send the second query to 01.
    f.testNo = "18";
    f.window.Command3->click();
    f.testNo = "300";
    f.window.Command3->click();
    // 18 is 12 in hex. The third press leaves no frame, since 300 is refused before sending.
    QCOMPARE(f.sim.frames(), (QStringList{":0172FF\r\n", ":1272FF\r\n"}));
    QCOMPARE(f.prompter.messages(), QStringList{"Address Error"});
}

void TestForm51::secondPressWhileWaiting()
{
    DialogFixture<Form51> f({1});
    // The delay must be longer than the 100 ms timer below, or the first exchange would be over
    // before the second click arrives.
    f.setFaults(lateReply(300));
    f.window.Text2->setText("1.5");
    // A click that reaches the window while the first exchange waits for its reply.
    QTimer::singleShot(100, &f.window, [&f] { f.window.Command4->click(); });
    // This click waits for the reply in an event loop, in which the timer's click is delivered.
    f.window.Command4->click();
    // One frame and one message: the second press is dropped, not kept for later.
    QCOMPARE(f.sim.frames(), QStringList{":0171+1.50000FF\r\n"});
    QCOMPARE(f.prompter.messages(), QStringList{"Set OK!"});
}

QTEST_MAIN(TestForm51)
#include "tst_form51.moc"
