// The offset window offscreen: rows by instrument type, the lists on opening, the switch and
// axis buttons with their frames, boxes and result box, and one exchange at a time.
#include "settings/form51.h"

#include "windowfixture.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace velmora;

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
    void axisSetSendsBox_data();
    void axisSetSendsBox();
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
    WindowFixture f({1}, type);
    Form51 window(f.context);
    window.show();
    QCOMPARE(window.Frame2->isVisible(), yRow);
    QCOMPARE(window.Frame1->isVisible(), zRow);
    QVERIFY(window.Label5->isVisible() && window.Text2->isVisible() && window.Combo1->isVisible());
    // The window keeps to its content: a hidden row takes no room.
    QCOMPARE(window.size(), window.sizeHint());
}

void TestForm51::controls()
{
    WindowFixture f({1}, 3);
    Form51 window(f.context);
    QCOMPARE(window.windowTitle(), QStringLiteral("Offset Setting"));
    QCOMPARE(window.Label5->text(),
             QStringLiteral("Input the offset into the blank. The reading of readout will be the "
                            "summation of the offset and the real place of wire."));
    QCOMPARE(window.Label1->text(), QStringLiteral("Reference Feature"));
    QCOMPARE(window.Label2->text(), QStringLiteral("X-Direction"));
    QCOMPARE(window.Label3->text(), QStringLiteral("Y-Direction"));
    QCOMPARE(window.Label4->text(), QStringLiteral("Z-Direction"));
    QCOMPARE(window.Label3->parent(), window.Frame2);
    QCOMPARE(window.Text4->parent(), window.Frame1);
    for (QPushButton *query : {window.Command1, window.Command3, window.Command5, window.Command7})
        QCOMPARE(query->text(), QStringLiteral("Query"));
    for (QPushButton *set : {window.Command2, window.Command4, window.Command6, window.Command8})
        QCOMPARE(set->text(), QStringLiteral("Set"));
    window.Combo1->setCurrentIndex(1);
    window.Form_Load();
    QCOMPARE(window.Combo1->count(), 2);
    QCOMPARE(window.Combo1->itemText(0), QStringLiteral("True"));
    QCOMPARE(window.Combo1->itemText(1), QStringLiteral("False"));
    QCOMPARE(window.Combo1->currentIndex(), 0);
    QVERIFY(window.Text2->text().isEmpty() && window.Text3->text().isEmpty() &&
            window.Text4->text().isEmpty());
}

void TestForm51::switchButtons_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("message");
    QTest::newRow("off selects False") << false << 1 << "Not Use Reference to Correct!";
    QTest::newRow("on selects True") << true << 0 << "Use Reference to Correct!";
}

void TestForm51::switchButtons()
{
    QFETCH(bool, stored);
    QFETCH(int, selected);
    QFETCH(QString, message);
    WindowFixture f({1});
    f.sim.bus().readout(1)->setCorrection(stored);
    Form51 window(f.context);
    window.Combo1->setCurrentIndex(1 - selected);
    window.Command1->click();
    QCOMPARE(window.Combo1->currentIndex(), selected);
    QCOMPARE(f.prompter.messages(), QStringList{message});
    // "Set" writes what the list shows.
    window.Combo1->setCurrentIndex(1 - selected);
    window.Command2->click();
    QCOMPARE(f.sim.frames().last(),
             selected == 1 ? QStringLiteral(":017501FF\r\n") : QStringLiteral(":017500FF\r\n"));
    QCOMPARE(f.prompter.messages().last(), QStringLiteral("Set OK!"));
}

void TestForm51::axisQueryFillsBox()
{
    WindowFixture f({1}, 3);
    f.sim.bus().readout(1)->setOffset(sim::Axis::X, -0.5);
    f.sim.bus().readout(1)->setOffset(sim::Axis::Z, 12.5);
    Form51 window(f.context);
    window.Command3->click();
    window.Command7->click();
    QCOMPARE(window.Text2->text(), QStringLiteral("-0.50000"));
    QCOMPARE(window.Text4->text(), QStringLiteral("+12.5000"));
    QCOMPARE(f.sim.frames(), framesTo("01", {"72FF", "7806FF"}));
    QCOMPARE(f.prompter.results(),
             (QList<QStringList>{{"The reference of X-Direction is -0.50000!", ""},
                                 {"The offset of Z-Direction is +12.5000!", ""}}));
    // A failed query leaves the box as it was.
    f.sim.bus().setFaultsForAll(silentReply());
    window.Command3->click();
    QCOMPARE(window.Text2->text(), QStringLiteral("-0.50000"));
    QCOMPARE(f.prompter.messages(), QStringList{"Comm Error"});
}

void TestForm51::axisSetSendsBox_data()
{
    QTest::addColumn<int>("axis");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("frames");
    QTest::addColumn<QString>("message");
    QTest::newRow("X 1.234") << 0 << "1.234" << QStringList{":0171+1.23400FF\r\n"} << "Set OK!";
    QTest::newRow("Y empty") << 1 << "" << QStringList{":0173+0.00000FF\r\n"} << "Set OK!";
    QTest::newRow("Z -100") << 2 << "-100" << QStringList{":017805-100.000FF\r\n"} << "Set OK!";
    QTest::newRow("X 1000") << 0 << "1000" << QStringList{} << "Offset Input Error";
}

void TestForm51::axisSetSendsBox()
{
    QFETCH(int, axis);
    QFETCH(QString, box);
    QFETCH(QStringList, frames);
    QFETCH(QString, message);
    WindowFixture f({1}, 3);
    Form51 window(f.context);
    QLineEdit *boxes[] = {window.Text2, window.Text3, window.Text4};
    QPushButton *sets[] = {window.Command4, window.Command6, window.Command8};
    boxes[axis]->setText(box);
    sets[axis]->click();
    QCOMPARE(f.sim.frames(), frames);
    QCOMPARE(f.prompter.messages(), QStringList{message});
}

void TestForm51::addressReadAfreshForEachFrame()
{
    WindowFixture f({1, 18});
    Form51 window(f.context);
    window.Command3->click();
    f.testNo = "18";
    window.Command3->click();
    f.testNo = "300";
    window.Command3->click();
    QCOMPARE(f.sim.frames(), (QStringList{":0172FF\r\n", ":1272FF\r\n"}));
    QCOMPARE(f.prompter.messages(), QStringList{"Address Error"});
}

void TestForm51::secondPressWhileWaiting()
{
    WindowFixture f({1});
    f.sim.bus().setFaultsForAll(lateReply(300));
    Form51 window(f.context);
    window.Text2->setText("1.5");
    // A click that reaches the window while the first exchange waits for its reply.
    QTimer::singleShot(100, &window, [&window] { window.Command4->click(); });
    window.Command4->click();
    QCOMPARE(f.sim.frames(), QStringList{":0171+1.50000FF\r\n"});
    QCOMPARE(f.prompter.messages(), QStringList{"Set OK!"});
}

QTEST_MAIN(TestForm51)
#include "tst_form51.moc"
