// The stitching window offscreen: its row, the query filling the box, and the set from it.
#include "settingswindow/form6.h"

#include "boxwatcher.h"
#include "settings/stitching.h"
#include "windowfixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace velmora;

// The location is handled as a text of four characters and not as a number, both in the reply that
// fills the box and in the frame that a set sends. The fixture's defaults already provide a
// readout at address 1.
class TestForm6 : public QObject
{
    Q_OBJECT
private slots:
    void controls();
    void queryFillsBox();
    void boxFilledBeforeMessage();
    void setButton_data();
    void setButton();
};

void TestForm6::controls()
{
    DialogFixture<Form6> f;
    QCOMPARE(f.window.windowTitle(), QStringLiteral("Y-Direction Stitching"));
    QCOMPARE(f.window.Label1->text(), QStringLiteral("Location"));
    QCOMPARE(f.window.Command1->text(), QStringLiteral("Query"));
    QCOMPARE(f.window.Command2->text(), QStringLiteral("Set"));
    QVERIFY(f.window.Text1->text().isEmpty());
}

void TestForm6::queryFillsBox()
{
    DialogFixture<Form6> f;
    f.readout(1)->setStitching("0731");
    f.window.Command1->click();
    // The leading zero is kept, which a detour through a number would lose.
    QCOMPARE(f.window.Text1->text(), QStringLiteral("0731"));
    QCOMPARE(f.prompter.messages(), QStringList{"Y-Direction stitching location is 0731"});
}

// The location stands in the box while the message names it.
void TestForm6::boxFilledBeforeMessage()
{
    // Built without DialogFixture, so that a watcher can take the prompter's place and look at the
    // box at the moment of the message.
    BusFixture bus({1});
    bus.readout(1)->setStitching("0731");
    BoxWatcher watcher;
    OperationTracker operations(bus.sim.link, &watcher);
    WindowContext context{bus.sim.link, bus.sim.instrument, watcher, operations,
                          [] { return QStringLiteral("1"); }};
    Form6 window(context);
    // Set after the window is made, since the box is the window's own, and before the click that
    // needs it.
    watcher.box = window.Text1;
    QTest::mouseClick(window.Command1, Qt::LeftButton);
    QCOMPARE(watcher.messages(), QStringList{"Y-Direction stitching location is 0731"});
    QCOMPARE(watcher.seen, QStringList{"0731"});
}

void TestForm6::setButton_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<sim::Faults>("faults");
    QTest::addColumn<QStringList>("frames");
    QTest::addColumn<QString>("message");
    // The blank in front is dropped, and the four characters that remain follow 7821 unchanged.
    QTest::newRow("0250") << " 0250" << sim::Faults{} << QStringList{":0178210250FF\r\n"}
                          << "SetOK!";
    // Letters pass as well, as long as there are four characters.
    QTest::newRow("ABCD") << "ABCD" << sim::Faults{} << QStringList{":017821ABCDFF\r\n"}
                          << "SetOK!";
    // The frame goes out as usual; it is the altered echo that turns the outcome into a failure.
    QTest::newRow("not echoed") << "0250" << wrongEcho(11) << QStringList{":0178210250FF\r\n"}
                                << "Set Failed!";
    // Three characters are refused; the text is not filled up to 0250.
    QTest::newRow("250") << "250" << sim::Faults{} << QStringList{} << kLocationInputErrorText;
    // The length is right, but a colon is the character that starts a frame and may not appear
    // inside one.
    QTest::newRow("colon") << "0:50" << sim::Faults{} << QStringList{} << kLocationInputErrorText;
}

void TestForm6::setButton()
{
    QFETCH(QString, box);
    QFETCH(sim::Faults, faults);
    QFETCH(QStringList, frames);
    QFETCH(QString, message);
    DialogFixture<Form6> f;
    // The faults have to be in place before the click, which runs the whole exchange.
    f.setFaults(faults);
    f.window.Text1->setText(box);
    f.window.Command2->click();
    QCOMPARE(f.sim.frames(), frames);
    QCOMPARE(f.prompter.messages(), QStringList{message});
}

QTEST_MAIN(TestForm6)
#include "tst_form6.moc"
