// The wire window offscreen: controls by edition, its own address box, the set frame from the
// boxes, the query's message and the failures.
#include "settingswindow/setwire.h"

#include "link/link.h"
#include "settings/wireparameters.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace velmora;

// Drives the wire settings window through its own widgets against a simulated bus, then checks the
// frames that went out, the messages shown and what the boxes hold afterwards. Each test builds a
// fresh fixture, so no state passes from one test or data row to the next. Qt Test pairs a slot
// with the one of the same name ending in _data and runs it once per row, so the column names and
// types there must match the QFETCH lines. Texts and expectations that differ by edition are
// chosen through isUserEdition() at run time.
class TestSetWire : public QObject
{
    Q_OBJECT
private slots:
    void controls();
    void reopeningRefillsTheList();
    void setButton_data();
    void setButton();
    void typedBoxRefused_data();
    void typedBoxRefused();
    void queryButton_data();
    void queryButton();
    void portLostWhileSetting();
};

void TestSetWire::controls()
{
    // The main window's address is 200 here, not the default 1, so finding 200 in SensorNo shows
    // that the box was filled from it.
    DialogFixture<SetWire> f({1}, 1, "200");
    QCOMPARE(f.window.windowTitle(), QStringLiteral("Set Wire and Calibration Parameter"));
    QCOMPARE(f.window.Label3->text(), QStringLiteral("Pendulum Addr"));
    QCOMPARE(f.window.Label1->text(), QStringLiteral("Diameter(mm)"));
    QCOMPARE(f.window.Label2->text(), QStringLiteral("Permitted Error (mm)"));
    QCOMPARE(f.window.Label4->text(), QStringLiteral("Self Calibration"));
    QCOMPARE(f.window.Command3->text(), QStringLiteral("Query"));
    QCOMPARE(f.window.Command1->text(), QStringLiteral("Set"));
    QCOMPARE(f.window.Command2->text(), QStringLiteral("Exit"));
    QCOMPARE(f.window.SensorNo->text(), QStringLiteral("200"));
    // Diameter and error start empty: the window shows no values until they are typed or queried.
    QVERIFY(f.window.Dia->text().isEmpty() && f.window.Dia_error->text().isEmpty());
    QCOMPARE(f.window.Combo1->count(), 2);
    QCOMPARE(f.window.Combo1->itemText(0), QStringLiteral("No"));
    QCOMPARE(f.window.Combo1->itemText(1), QStringLiteral("Yes"));
    QCOMPARE(f.window.Combo1->currentIndex(), 1);
    // The field edition hides the self-calibration row.
    QCOMPARE(f.window.Combo1->isHidden(), isUserEdition());
    QCOMPARE(f.window.Label4->isHidden(), isUserEdition());
}

void TestSetWire::reopeningRefillsTheList()
{
    DialogFixture<SetWire> f;
    // Moves the choice off its default first, so the last check can tell a real reset from an
    // untouched list. Loading again must leave two entries, where appending without clearing would
    // give four.
    f.window.Combo1->setCurrentIndex(0);
    f.window.Form_Load();
    QCOMPARE(f.window.Combo1->count(), 2);
    QCOMPARE(f.window.Combo1->currentIndex(), 1);
}

void TestSetWire::setButton_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("frames");
    QTest::addColumn<QString>("message");
    // Both sizes travel as two digits of tenths: 1.5 becomes 15 and 0.3 becomes 03, followed by 01
    // for "Yes" in the list.
    QTest::newRow("worked frame") << "1"
                                  << "1.5"
                                  << "0.3" << QStringList{":01671503010000FF\r\n"}
                                  << kWireSetOkText;
    // The address goes out in hexadecimal, so 18 typed in the box appears as 12 in the frame.
    QTest::newRow("own address box")
        << "18"
        << "2"
        << "0.5" << QStringList{":12672005010000FF\r\n"} << kWireSetOkText;
    // All three boxes are empty, yet only the address is reported: it is checked before the sizes,
    // and the first refusal ends the set.
    QTest::newRow("empty address") << ""
                                   << ""
                                   << "" << QStringList{} << "Address Error";
    QTest::newRow("address 300") << "300"
                                 << "1.5"
                                 << "0.3" << QStringList{} << "Address Error";
    // 10 mm would be 100 tenths, three digits where the frame has room for two.
    QTest::newRow("diameter 10") << "1"
                                 << "10"
                                 << "0.3" << QStringList{} << kDiameterInputErrorText;
    QTest::newRow("error letters") << "1"
                                   << "1.5"
                                   << "abc" << QStringList{} << kPermittedErrorInputErrorText;
}

void TestSetWire::setButton()
{
    QFETCH(QString, address);
    QFETCH(QString, diameter);
    QFETCH(QString, error);
    QFETCH(QStringList, frames);
    QFETCH(QString, message);
    DialogFixture<SetWire> f({1, 18, 44});
    f.window.SensorNo->setText(address);
    f.window.Dia->setText(diameter);
    f.window.Dia_error->setText(error);
    f.window.Command1->click();
    // Comparing the whole list also proves that a refused row sent nothing, since its expected
    // list is empty.
    QCOMPARE(f.sim.frames(), frames);
    QCOMPARE(f.prompter.messages(), QStringList{message});
}

// Each row starts with a readable number, so these fail if a box is read only up to its first bad
// character: "1x" must not pass as address 1.
void TestSetWire::typedBoxRefused_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("message");
    QTest::newRow("diameter with a comma") << "1"
                                           << "1,5"
                                           << "0.3" << kDiameterInputErrorText;
    QTest::newRow("error with its unit") << "1"
                                         << "1.5"
                                         << "0.3mm" << kPermittedErrorInputErrorText;
    QTest::newRow("address with text after") << "1x"
                                             << "1.5"
                                             << "0.3"
                                             << "Address Error";
}

// Typed key by key and set with a mouse click: nothing reaches the readout.
void TestSetWire::typedBoxRefused()
{
    QFETCH(QString, address);
    QFETCH(QString, diameter);
    QFETCH(QString, error);
    QFETCH(QString, message);
    // The address box has to start empty because key clicks add to the text already there; with
    // the default address, typing 1 would give 11.
    DialogFixture<SetWire> f({1}, 1, QString());
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QTest::keyClicks(f.window.SensorNo, address);
    QTest::keyClicks(f.window.Dia, diameter);
    QTest::keyClicks(f.window.Dia_error, error);
    QTest::mouseClick(f.window.Command1, Qt::LeftButton);
    QCOMPARE(f.prompter.messages(), QStringList{message});
    QVERIFY(f.sim.frames().isEmpty());
}

// The first two columns are in tenths as the simulated readout stores them, the last two are the
// box texts: 20 must come back as "2.0", with its zero kept.
void TestSetWire::queryButton_data()
{
    QTest::addColumn<int>("diameterTenths");
    QTest::addColumn<int>("errorTenths");
    QTest::addColumn<bool>("selfCalibration");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<QString>("error");
    QTest::newRow("1.5, 0.3, on") << 15 << 3 << true << ":01681503010000FF\r\n"
                                  << "1.5"
                                  << "0.3";
    QTest::newRow("2.0, 0.5, off") << 20 << 5 << false << ":01682005000000FF\r\n"
                                   << "2.0"
                                   << "0.5";
}

// The query shows the settings and puts them into the boxes and the list, so a following
// "Set" writes back what was read. The field edition's list is hidden and stays at "Yes": its
// "Set" writes self calibration on ("01") whatever the readout had, as velmora-cli does.
void TestSetWire::queryButton()
{
    QFETCH(int, diameterTenths);
    QFETCH(int, errorTenths);
    QFETCH(bool, selfCalibration);
    QFETCH(QString, reply);
    QFETCH(QString, diameter);
    QFETCH(QString, error);
    DialogFixture<SetWire> f({1});
    f.readout(1)->setWire(diameterTenths, errorTenths, selfCalibration);
    // A leftover value that matches no row, so the later check passes only if the query overwrote
    // the box.
    f.window.Dia->setText("7");
    f.window.Command3->click();
    QCOMPARE(f.sim.frames(), QStringList{":0168FF\r\n"});
    QCOMPARE(f.prompter.messages(), QStringList{wireQueryText(reply, isUserEdition())});
    QCOMPARE(f.window.Dia->text(), diameter);
    QCOMPARE(f.window.Dia_error->text(), error);
    // The list follows the readout except in the field edition, where index 1 is expected even for
    // the row with self calibration off.
    QCOMPARE(f.window.Combo1->currentIndex(), selfCalibration || isUserEdition() ? 1 : 0);

    QTest::mouseClick(f.window.Command1, Qt::LeftButton);
    // In the reply, characters 5 to 8 hold the two sizes and 9 to 10 the self calibration. For
    // ":01682005000000FF" these are 2005 and 00, so the set frame is ":01672005000000FF", or
    // ":01672005010000FF" in the field edition.
    const QString selfCalibrationField = isUserEdition() ? QStringLiteral("01") : reply.mid(9, 2);
    QCOMPARE(f.sim.frames().last(), QStringLiteral(":0167") + reply.mid(5, 4) +
                                        selfCalibrationField + QStringLiteral("0000FF\r\n"));
    // Only binding in the field edition: there the readout must end with self calibration on, even
    // when the row began with it off.
    QVERIFY(f.readout(1)->selfCalibration() || !isUserEdition());
}

void TestSetWire::portLostWhileSetting()
{
    DialogFixture<SetWire> f({1});
    // The fault is in place before the click, so the port is lost during the set operation and not
    // beforehand.
    f.setFaults(vanishing(4));
    f.window.Dia->setText("1.5");
    f.window.Dia_error->setText("0.3");
    f.window.Command1->click();
    // The operation's own message first, then the lost port.
    QCOMPARE(f.prompter.messages().size(), 2);
    // The size check above returns from the test on failure, so at(0) and at(1) are never asked of
    // a shorter list.
    QCOMPARE(f.prompter.messages().at(0), QStringLiteral("Comm Error"));
    QVERIFY(f.prompter.messages().at(1).startsWith("The Commport is error,please change!"));
    // The window stays usable: the next press reports the closed port.
    f.window.Command3->click();
    // Messages pile up in the prompter. This text differs from the two before it, so last()
    // matches only if the second press added its own.
    QCOMPARE(f.prompter.messages().last(), QStringLiteral("CommPort not Opened"));
}

// Supplies main() with a Qt application, which the widgets need. The moc include after it is
// required because a class with Q_OBJECT is defined in a source file.
QTEST_MAIN(TestSetWire)
#include "tst_setwire.moc"
