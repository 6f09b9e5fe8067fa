// The address change window offscreen: its controls, the copied address, what "OK" sends and
// shows, Enter, and what the main window is told.
#include "settingswindow/form2.h"

#include "settings/addresschange.h"
#include "windowfixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace velmora;

// Each test slot builds its own DialogFixture, so the simulated bus, the recorded messages and the
// window start afresh and no test depends on another. Qt runs a slot once per row of the slot of
// the same name ending in _data, and QFETCH finds a column by its exact name and type.
class TestForm2 : public QObject
{
    Q_OBJECT
private slots:
    void controls();
    void okButton_data();
    void okButton();
    void okAgainAfterChange();
    void cancelCloses();
    void typedAndClicked_data();
    void typedAndClicked();
    void enterChanges();
};

void TestForm2::controls()
{
    // The third argument is the address text that the window copies into Text1.
    DialogFixture<Form2> f({1}, 1, "18");
    QCOMPARE(f.window.windowTitle(), QStringLiteral("Change Address"));
    QVERIFY(f.window.isModal());
    QCOMPARE(f.window.Label1->text(), QStringLiteral("Original Address"));
    QCOMPARE(f.window.Label2->text(), QStringLiteral("New Address(1-249)"));
    QCOMPARE(f.window.Command1->text(), QStringLiteral("OK"));
    QCOMPARE(f.window.Command2->text(), QStringLiteral("Cancel"));
    QCOMPARE(f.window.Text1->text(), QStringLiteral("18"));
    QCOMPARE(f.window.Text2->text(), QString());
    // The box carries its member name as object name, so a lookup by name finds the same widget.
    QCOMPARE(f.window.findChild<QLineEdit *>("Text2"), f.window.Text2);
}

void TestForm2::okButton_data()
{
    QTest::addColumn<QString>("oldText");
    QTest::addColumn<QString>("newText");
    QTest::addColumn<QStringList>("frames");
    QTest::addColumn<QString>("message");
    // 12 is 0C in hex. The first frame asks whether a readout answers at 12; the bus has just
    // readout 1, so silence means the address is free, and the second frame tells 01 to become 0C.
    QTest::newRow("1 to 12") << "1"
                             << "12" << QStringList{":0C2101FF\r\n", ":01020CFF\r\n"}
                             << kAddressChangedText;
    // Address 12 is free here too, but no readout 7 exists to answer the change, so the failure
    // comes after both frames.
    QTest::newRow("absent readout")
        << "7"
        << "12" << QStringList{":0C2101FF\r\n", ":07020CFF\r\n"} << kAddressChangeFailedText;
    // Readout 1 answers the first frame, so the new address is taken and no change frame follows.
    QTest::newRow("new taken") << "7"
                               << "1" << QStringList{":012101FF\r\n"} << addressTakenText(1);
    // 250 is one above the limit of 249 and is refused before the bus is used.
    QTest::newRow("new 250") << "1"
                             << "250" << QStringList{} << kNewAddressErrorText;
    // Both boxes are out of range; the message shows that the original address is judged first.
    QTest::newRow("old 300") << "300"
                             << "0" << QStringList{} << kOldAddressErrorText;
    // 5.4 counts as 5, the same as the original address.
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
    // Only a change that took place reaches the main window.
    QCOMPARE(f.addressChanges.size(), message == kAddressChangedText ? 1 : 0);
    // The list is empty in the failing rows, where first() must not be called. The one successful
    // row is the change from 1 to 12.
    if (!f.addressChanges.isEmpty())
        QCOMPARE(f.addressChanges.first(), qMakePair(1, 12));
    // After a change the readout's address is the new one; otherwise the box is as typed.
    QCOMPARE(f.window.Text1->text(),
             message == kAddressChangedText ? QStringLiteral("12") : oldText);
}

// A second OK after a change says the readout has the address already, and sends nothing: the
// original box holds the new address.
void TestForm2::okAgainAfterChange()
{
    DialogFixture<Form2> f({1}, 1, "1");
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QTest::keyClicks(f.window.Text2, QStringLiteral("12"));
    QTest::mouseClick(f.window.Command1, Qt::LeftButton);
    QCOMPARE(f.window.Text1->text(), QStringLiteral("12"));
    // Counting between the two clicks shows that the second one added no frame, without fixing how
    // many the first one sent.
    const int framesAfterChange = int(f.sim.frames().size());
    QTest::mouseClick(f.window.Command1, Qt::LeftButton);
    QCOMPARE(f.prompter.messages(), (QStringList{kAddressChangedText, kSameAddressText}));
    QCOMPARE(f.sim.frames().size(), framesAfterChange);
    // The simulated readout itself has moved, not just the text in the window.
    QVERIFY(f.sim.bus().readout(12));
    QCOMPARE(f.addressChanges, (QList<QPair<int, int>>{qMakePair(1, 12)}));
}

void TestForm2::cancelCloses()
{
    DialogFixture<Form2> f;
    // Shown first, because a window that was never shown is invisible anyway and the last check
    // would prove nothing.
    f.window.show();
    f.window.Command2->click();
    QVERIFY(!f.window.isVisible());
}

void TestForm2::typedAndClicked_data()
{
    QTest::addColumn<QString>("oldText");
    QTest::addColumn<QString>("newText");
    QTest::addColumn<QString>("message");
    // A parser that stops at the first odd character would take this as 12 and send it.
    QTest::newRow("new with text after") << "1"
                                         << "12abc" << kNewAddressErrorText;
    QTest::newRow("new decimal comma") << "1"
                                       << "1,5" << kNewAddressErrorText;
    // The new address is valid here, so the message can come from the original box alone.
    QTest::newRow("old with text after") << "1x"
                                         << "12" << kOldAddressErrorText;
}

// Text typed key by key and a mouse click on "OK": a box that is not a number as a whole sends
// nothing.
void TestForm2::typedAndClicked()
{
    QFETCH(QString, oldText);
    QFETCH(QString, newText);
    QFETCH(QString, message);
    // The empty text leaves Text1 blank; keys typed into a box that already held an address would
    // be added to it.
    DialogFixture<Form2> f({1}, 1, QString());
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QTest::keyClicks(f.window.Text1, oldText);
    QTest::keyClicks(f.window.Text2, newText);
    QTest::mouseClick(f.window.Command1, Qt::LeftButton);
    QCOMPARE(f.prompter.messages(), QStringList{message});
    QVERIFY(f.sim.frames().isEmpty());
    QVERIFY(f.addressChanges.isEmpty());
}

void TestForm2::enterChanges()
{
    // No address text is given, so the fixture's default stands in Text1; the 01 in the change
    // frame below shows that it is 1.
    DialogFixture<Form2> f({1});
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QVERIFY(f.window.Command1->isDefault());
    QTest::keyClicks(f.window.Text2, QStringLiteral("12"));
    // A line edit lets Return pass on to the dialog, which then clicks its default button. Without
    // the default flag checked above, the key would not start the change.
    QTest::keyClick(f.window.Text2, Qt::Key_Return);
    QCOMPARE(f.prompter.messages(), QStringList{kAddressChangedText});
    QCOMPARE(f.sim.frames(), (QStringList{":0C2101FF\r\n", ":01020CFF\r\n"}));
    QVERIFY(f.sim.bus().readout(12));
    QCOMPARE(f.addressChanges, (QList<QPair<int, int>>{qMakePair(1, 12)}));
}

// The macro supplies main(), so this source is a program of its own. The .moc include after it
// brings in the generated code that a Q_OBJECT class in a .cpp file needs to link.
QTEST_MAIN(TestForm2)
#include "tst_form2.moc"
