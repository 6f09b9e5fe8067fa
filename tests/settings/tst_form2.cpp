// The address change window offscreen: its controls, the copied address, and what "OK" sends
// and shows.
#include "settings/form2.h"

#include "settings/addresschange.h"
#include "windowfixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace velmora;

class TestForm2 : public QObject
{
    Q_OBJECT
private slots:
    void controls();
    void okButton_data();
    void okButton();
    void cancelCloses();
};

void TestForm2::controls()
{
    DialogFixture<Form2> f({1}, 1, "18");
    QCOMPARE(f.window.windowTitle(), QStringLiteral("Change Address"));
    QVERIFY(f.window.isModal());
    QCOMPARE(f.window.Label1->text(), QStringLiteral("Original Address"));
    QCOMPARE(f.window.Label2->text(), QStringLiteral("New Address(1-249)"));
    QCOMPARE(f.window.Command1->text(), QStringLiteral("OK"));
    QCOMPARE(f.window.Command2->text(), QStringLiteral("Cancel"));
    QCOMPARE(f.window.Text1->text(), QStringLiteral("18"));
    QCOMPARE(f.window.Text2->text(), QString());
    QCOMPARE(f.window.findChild<QLineEdit *>("Text2"), f.window.Text2);
}

void TestForm2::okButton_data()
{
    QTest::addColumn<QString>("oldText");
    QTest::addColumn<QString>("newText");
    QTest::addColumn<QStringList>("frames");
    QTest::addColumn<QString>("message");
    QTest::newRow("1 to 12") << "1"
                             << "12" << QStringList{":01020CFF\r\n"} << kAddressChangedText;
    QTest::newRow("absent readout")
        << "7"
        << "12" << QStringList{":07020CFF\r\n"} << kAddressChangeFailedText;
    QTest::newRow("new 250") << "1"
                             << "250" << QStringList{} << kNewAddressErrorText;
    QTest::newRow("old 300") << "300"
                             << "0" << QStringList{} << kOldAddressErrorText;
    QTest::newRow("same") << "5"
                          << "5.4" << QStringList{} << kSameAddressText;
}

void TestForm2::okButton()
{
    QFETCH(QString, oldText);
    QFETCH(QString, newText);
    QFETCH(QStringList, frames);
    QFETCH(QString, message);
    DialogFixture<Form2> f({1});
    f.window.Text1->setText(oldText);
    f.window.Text2->setText(newText);
    f.window.Command1->click();
    QCOMPARE(f.sim.frames(), frames);
    QCOMPARE(f.prompter.messages(), QStringList{message});
    // The main window's address box is left as it was.
    QCOMPARE(f.testNo, QStringLiteral("1"));
}

void TestForm2::cancelCloses()
{
    DialogFixture<Form2> f;
    f.window.show();
    f.window.Command2->click();
    QVERIFY(!f.window.isVisible());
}

QTEST_MAIN(TestForm2)
#include "tst_form2.moc"
