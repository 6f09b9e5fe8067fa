// The stitching window offscreen: its row, the query filling the box, and the set from it.
#include "settings/form6.h"

#include "settings/stitching.h"
#include "windowfixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace velmora;

class TestForm6 : public QObject
{
    Q_OBJECT
private slots:
    void controls();
    void queryFillsBox();
    void setButton_data();
    void setButton();
};

void TestForm6::controls()
{
    WindowFixture f;
    Form6 window(f.context);
    QCOMPARE(window.windowTitle(), QStringLiteral("Y-Direction Stitching"));
    QCOMPARE(window.Label1->text(), QStringLiteral("Location"));
    QCOMPARE(window.Command1->text(), QStringLiteral("Query"));
    QCOMPARE(window.Command2->text(), QStringLiteral("Set"));
    QVERIFY(window.Text1->text().isEmpty());
}

void TestForm6::queryFillsBox()
{
    WindowFixture f;
    f.sim.bus().readout(1)->setStitching("0731");
    Form6 window(f.context);
    window.Command1->click();
    QCOMPARE(window.Text1->text(), QStringLiteral("0731"));
    QCOMPARE(f.prompter.messages(), QStringList{"Y-Direction stitching location is 0731"});
}

void TestForm6::setButton_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<sim::Faults>("faults");
    QTest::addColumn<QStringList>("frames");
    QTest::addColumn<QString>("message");
    QTest::newRow("0250") << " 0250" << sim::Faults{} << QStringList{":0178210250FF\r\n"}
                          << "SetOK!";
    QTest::newRow("ABCD") << "ABCD" << sim::Faults{} << QStringList{":017821ABCDFF\r\n"}
                          << "SetOK!";
    QTest::newRow("not echoed") << "0250" << wrongEcho(11) << QStringList{":0178210250FF\r\n"}
                                << "Set Failed!";
    QTest::newRow("250") << "250" << sim::Faults{} << QStringList{} << kLocationInputErrorText;
    QTest::newRow("colon") << "0:50" << sim::Faults{} << QStringList{} << kLocationInputErrorText;
}

void TestForm6::setButton()
{
    QFETCH(QString, box);
    QFETCH(sim::Faults, faults);
    QFETCH(QStringList, frames);
    QFETCH(QString, message);
    WindowFixture f;
    f.sim.bus().setFaultsForAll(faults);
    Form6 window(f.context);
    window.Text1->setText(box);
    window.Command2->click();
    QCOMPARE(f.sim.frames(), frames);
    QCOMPARE(f.prompter.messages(), QStringList{message});
}

QTEST_MAIN(TestForm6)
#include "tst_form6.moc"
