// Wire parameters on the simulated bus: the set frame from the boxes, the input checks, the
// query's message in each edition, and the failures.
#include "settings/wireparameters.h"

#include "link/link.h"
#include "settingsfixture.h"

#include <QtTest>

using namespace velmora;

// Checks setting and querying of wire parameters through the simulated bus, plus the text built
// from a reply without any bus. Rows from the `_data` slots carry the box texts or the fault, and
// the matching slot compares the recorded frames and the prompter's messages as whole lists. An
// extra frame or a second message thus fails a test just as a missing one does.
class TestWireParameters : public QObject
{
    Q_OBJECT
private slots:
    void setFrames_data();
    void setFrames();
    void setRefusesInput_data();
    void setRefusesInput();
    void setFailures_data();
    void setFailures();
    void queryText_data();
    void queryText();
    void queryOnBus();
    void queryFailures_data();
    void queryFailures();
};

// Both numbers travel as two digits of tenths: 1.5 and 0.3 with self calibration on become 15, 03
// and 01 after the address 01 and the code 67.
void TestWireParameters::setFrames_data()
{
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("selfCalibration");
    QTest::addColumn<QString>("frame");
    QTest::newRow("1.5, 0.3, yes") << "1.5"
                                   << "0.3" << true << ":01671503010000FF\r\n";
    // The text 0 is accepted as a diameter and sent as 00, whereas 0.0 is among the refused
    // inputs. The check therefore depends on how zero is written, not only on its value.
    QTest::newRow("exactly 0") << "0"
                               << "0.3" << false << ":01670003000000FF\r\n";
    // A small nonzero diameter passes even though its tenths round down to 00.
    QTest::newRow("0.04 rounds to 00") << "0.04"
                                       << "0.3" << true << ":01670003010000FF\r\n";
    // Both boxes round to the nearest tenth: 15.5 tenths go out as 16 and 2.5 tenths as 03.
    QTest::newRow("1.55 rounds up") << "1.55"
                                    << "0.25" << true << ":01671603010000FF\r\n";
    // 9.94 is 99.4 tenths and still rounds to 99, the largest value two digits can hold.
    QTest::newRow("9.94 is the largest") << "9.94"
                                         << "9.9" << true << ":01679999010000FF\r\n";
    // Exponent notation and a leading blank are both accepted: 2e-1 becomes 02 and the error 1.0
    // becomes 10.
    QTest::newRow("exponent") << "2e-1"
                              << " 1.0" << true << ":01670210010000FF\r\n";
}

void TestWireParameters::setFrames()
{
    QFETCH(QString, diameter);
    QFETCH(QString, error);
    QFETCH(bool, selfCalibration);
    QFETCH(QString, frame);
    BusFixture f({1});
    QVERIFY(setWireParameters(f.target(), diameter, error, selfCalibration));
    QCOMPARE(f.sim.frames(), QStringList{frame});
    QCOMPARE(f.prompter.messages(), QStringList{kWireSetOkText});
    // Looks at the readout's own state, which shows that the flag was taken over there and not
    // merely placed in the frame.
    QCOMPARE(f.readout(1)->selfCalibration(), selfCalibration);
}

// The rows fix the order of the checks as address, diameter, permitted error. The first failure
// ends the call, so each row expects one message even where several boxes are bad.
void TestWireParameters::setRefusesInput_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("message");
    const QString dia = kDiameterInputErrorText;
    const QString err = kPermittedErrorInputErrorText;
    QTest::newRow("all empty: address only") << ""
                                             << ""
                                             << ""
                                             << "Address Error";
    // 300 needs more than the two hexadecimal digits of a frame address. Cut to one byte it would
    // be 44, an address that is present on this test's bus.
    QTest::newRow("address 300") << "300"
                                 << "1.5"
                                 << "0.3"
                                 << "Address Error";
    QTest::newRow("address 0") << "0"
                               << "1.5"
                               << "0.3"
                               << "Address Error";
    QTest::newRow("address letters") << "x"
                                     << "1.5"
                                     << "0.3"
                                     << "Address Error";
    QTest::newRow("diameter 0.0") << "1"
                                  << "0.0"
                                  << "0.3" << dia;
    QTest::newRow("diameter letters") << "1"
                                      << "abc"
                                      << "0.3" << dia;
    QTest::newRow("diameter empty") << "1"
                                    << ""
                                    << "0.3" << dia;
    QTest::newRow("diameter blank") << "1"
                                    << "  "
                                    << "0.3" << dia;
    QTest::newRow("diameter 10") << "1"
                                 << "10"
                                 << "0.3" << dia;
    // The decimal separator is a point whatever the user's habits, so 1,5 is refused and not read
    // as 1 or 15.
    QTest::newRow("diameter with a comma") << "1"
                                           << "1,5"
                                           << "0.3" << dia;
    QTest::newRow("diameter with text after") << "1"
                                              << "1.5mm"
                                              << "0.3" << dia;
    QTest::newRow("error with a comma") << "1"
                                        << "1.5"
                                        << "0,3" << err;
    QTest::newRow("address with text after") << "1x"
                                             << "1.5"
                                             << "0.3"
                                             << "Address Error";
    // 9.96 is 99.6 tenths and rounds to 100, which no longer fits the two-digit field. The limit
    // applies to the rounded value, which is why 9.94 passes.
    QTest::newRow("diameter 9.96 rounds to 100") << "1"
                                                 << "9.96"
                                                 << "0.3" << dia;
    QTest::newRow("diameter negative") << "1"
                                       << "-1.5"
                                       << "0.3" << dia;
    QTest::newRow("diameter 1e3") << "1"
                                  << "1e3"
                                  << "0.3" << dia;
    // 1e40 is a valid double but exceeds the single-precision maximum of about 3.4e38. It has to
    // end as an input error like any other diameter that is too large.
    QTest::newRow("diameter beyond single precision") << "1"
                                                      << "1e40"
                                                      << "0.3" << dia;
    // With two bad boxes only the diameter is reported; the error box is not judged until the
    // diameter is good.
    QTest::newRow("both bad: diameter first") << "1"
                                              << "x"
                                              << "x" << dia;
    QTest::newRow("error letters") << "1"
                                   << "1.5"
                                   << "abc" << err;
    QTest::newRow("error 0.0") << "1"
                               << "1.5"
                               << "0.0" << err;
    QTest::newRow("error 12") << "1"
                              << "1.5"
                              << "12" << err;
    QTest::newRow("error negative") << "1"
                                    << "1.5"
                                    << "-0.3" << err;
    QTest::newRow("error huge") << "1"
                                << "1.5"
                                << "1e40" << err;
}

void TestWireParameters::setRefusesInput()
{
    QFETCH(QString, address);
    QFETCH(QString, diameter);
    QFETCH(QString, error);
    QFETCH(QString, message);
    BusFixture f({1, 44});
    QVERIFY(!setWireParameters(f.target(address), diameter, error, true));
    QCOMPARE(f.prompter.messages(), QStringList{message});
    // A refusal has to come before any traffic, so no readout may have seen even part of a frame.
    QVERIFY(f.sim.frames().isEmpty());
}

void TestWireParameters::setFailures_data()
{
    QTest::addColumn<sim::Faults>("faults");
    QTest::addColumn<QString>("message");
    QTest::newRow("silent") << silentReply() << "Comm Error";
    QTest::newRow("short") << shortReply(1) << "Comm Error";
    QTest::newRow("port lost") << vanishing(5) << "Comm Error";
    // Only the reply's arrival counts.
    QTest::newRow("garbage of full length") << garbageReply() << kWireSetOkText;
    // The set command does not compare the echo, so a changed fourth character still counts as
    // success. Setting the stitching location is stricter and does compare it.
    QTest::newRow("wrong echo") << wrongEcho(4) << kWireSetOkText;
}

void TestWireParameters::setFailures()
{
    QFETCH(sim::Faults, faults);
    QFETCH(QString, message);
    BusFixture f({1});
    f.setFaults(faults);
    setWireParameters(f.target(), "1.5", "0.3", true);
    // One message is expected for each outcome, so a failure must not be followed by the success
    // text.
    QCOMPARE(f.prompter.messages(), QStringList{message});
}

void TestWireParameters::queryText_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("userEdition");
    QTest::addColumn<QString>("text");
    const QString head = QStringLiteral("Diameter and permitted Error is set as 1.5mm, 0.3mm\r\n");
    // With `userEdition` true the text ends after the first line, although the reply has the flag
    // set.
    QTest::newRow("field edition") << ":01681503010000FF\r\n" << true << head;
    QTest::newRow("other edition, on") << ":01681503010000FF\r\n"
                                       << false << head + kSelfCalibrationOnText;
    QTest::newRow("other edition, off") << ":01681503000000FF\r\n"
                                        << false << head + kSelfCalibrationOffText;
    // A flag that is not a number reads as off and does not make the reply invalid.
    QTest::newRow("other edition, AB is off") << ":01681503AB0000FF\r\n"
                                              << false << head + kSelfCalibrationOffText;
    // An unreadable field yields 0.0 without spoiling its neighbour, which still reads 9.9.
    QTest::newRow("letters read 0")
        << ":0168XX99010000FF\r\n"
        << true << QStringLiteral("Diameter and permitted Error is set as 0.0mm, 9.9mm\r\n");
}

void TestWireParameters::queryText()
{
    QFETCH(QString, reply);
    QFETCH(bool, userEdition);
    QFETCH(QString, text);
    QCOMPARE(wireQueryText(reply, userEdition), text);
}

void TestWireParameters::queryOnBus()
{
    BusFixture f({200});
    // The values are in tenths, so 25 and 4 stand for 2.5 mm and 0.4 mm.
    f.readout(200)->setWire(25, 4, false);
    QVERIFY(queryWireParameters(f.target("200")));
    // The address is typed in decimal and sent in hexadecimal: 200 becomes C8.
    QCOMPARE(f.sim.frames(), QStringList{":C868FF\r\n"});
    // The expected text is built from the reply's first eleven characters, as nothing after the
    // flag influences it. `isUserEdition` selects the wording that belongs to the running build.
    QCOMPARE(f.prompter.messages(), QStringList{wireQueryText(":C868250400", isUserEdition())});
}

void TestWireParameters::queryFailures_data()
{
    QTest::addColumn<sim::Faults>("faults");
    QTest::newRow("silent") << silentReply();
    QTest::newRow("short") << shortReply(2);
    QTest::newRow("port lost") << vanishing(4);
}

void TestWireParameters::queryFailures()
{
    QFETCH(sim::Faults, faults);
    BusFixture f({1});
    f.setFaults(faults);
    // A failed query must both return false and give a single message, with no half-read values
    // shown.
    QVERIFY(!queryWireParameters(f.target()));
    QCOMPARE(f.prompter.messages(), QStringList{"Comm Error"});
}

QTEST_MAIN(TestWireParameters)
#include "tst_wireparameters.moc"
