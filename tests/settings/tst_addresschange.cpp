// The address change on the simulated bus: the look at the new address, the frame, the fixed
// wait, the answer test and the input errors.
#include "settings/addresschange.h"

#include "ops/address.h"

#include "settingsfixture.h"

#include <QtTest>

using namespace velmora;

// Runs changeAddress against a simulated bus and judges it by the frames sent, the messages shown
// and the addresses the readouts end up with. The path is: both texts are turned into numbers, a
// value query goes to the new address, and if nothing replies there the change frame goes to the
// old address, whose answer is judged after a wait. A method ending in _data supplies rows, and
// the test of the same name runs once per row. Each run builds its own BusFixture, so no bus state
// or message carries over between rows.
class TestAddressChange : public QObject
{
    Q_OBJECT
private slots:
    void changes_data();
    void changes();
    void inputErrorsSendNothing_data();
    void inputErrorsSendNothing();
    void answers_data();
    void answers();
    void takenAddressRefused_data();
    void takenAddressRefused();
    void closedPort();
};

void TestAddressChange::changes_data()
{
    QTest::addColumn<QString>("oldText");
    QTest::addColumn<QString>("newText");
    QTest::addColumn<int>("newAddress");
    QTest::addColumn<QStringList>("frames");
    // A frame carries addresses as two hex digits, so 12 is 0C and 249 is F9. The first frame asks
    // the new address for its value; the second is sent to old address 01 and carries the new
    // address after 02.
    QTest::newRow("1 to 12") << "1"
                             << "12" << 12 << QStringList{":0C2101FF\r\n", ":01020CFF\r\n"};
    QTest::newRow("1 to 249") << "1"
                              << "249" << 249 << QStringList{":F92101FF\r\n", ":0102F9FF\r\n"};
    // Blanks around a number are accepted and fractions are rounded: 200 is sent as C8 and 17.5
    // becomes 18, which is hex 12. Together with 0.5 going to 0 in the error rows, this fits
    // halves going to the even neighbour.
    QTest::newRow("blanks and fraction")
        << " 200 "
        << "17.5" << 18 << QStringList{":122101FF\r\n", ":C80212FF\r\n"};
    QTest::newRow("0.6 is address 1")
        << "7"
        << "0.6" << 1 << QStringList{":012101FF\r\n", ":070201FF\r\n"};
    QTest::newRow("old 249.3 is 249") << "249.3"
                                      << "3" << 3 << QStringList{":032101FF\r\n", ":F90203FF\r\n"};
}

void TestAddressChange::changes()
{
    QFETCH(QString, oldText);
    QFETCH(QString, newText);
    QFETCH(int, newAddress);
    QFETCH(QStringList, frames);
    // The simulated readout must sit at the rounded address, so the text "249.3" puts one at 249.
    const int oldAddress = addressNumber(oldText);
    BusFixture f({oldAddress});
    // Starting from Failed means that Done can only have come from the call inside the lambda.
    AddressChange outcome = AddressChange::Failed;
    // The waits show only in the length of the call. Of the 1.75 s lower bound, 0.25 s belongs to
    // the change's answer, which leaves 1.5 s for the unanswered value query.
    const double seconds =
        secondsOf([&] { outcome = changeAddress(f.sim.link, oldText, newText, f.prompter); });
    QCOMPARE(outcome, AddressChange::Done);
    QCOMPARE(f.sim.frames(), frames);
    QCOMPARE(f.prompter.messages(), QStringList{kAddressChangedText});
    QVERIFY(f.readout(newAddress));
    // The readout has moved: a lookup at its old address must now find nothing.
    QVERIFY(!f.readout(oldAddress));
    // Nobody answers at the new address within the value query's wait, and the change's answer
    // comes at once, but its full quarter second passes before it is looked at.
    QVERIFY2(seconds >= 1.75, qPrintable(QString::number(seconds)));
}

void TestAddressChange::inputErrorsSendNothing_data()
{
    QTest::addColumn<QString>("oldText");
    QTest::addColumn<QString>("newText");
    QTest::addColumn<QString>("message");
    QTest::newRow("new 250") << "1"
                             << "250" << kNewAddressErrorText;
    QTest::newRow("new empty") << "1"
                               << "" << kNewAddressErrorText;
    QTest::newRow("new blank") << "1"
                               << "   " << kNewAddressErrorText;
    QTest::newRow("new negative") << "1"
                                  << "-3" << kNewAddressErrorText;
    QTest::newRow("new huge") << "1"
                              << "1e40" << kNewAddressErrorText;
    QTest::newRow("new 1e3") << "1"
                             << "1e3" << kNewAddressErrorText;
    QTest::newRow("new with text after") << "1"
                                         << "12abc" << kNewAddressErrorText;
    QTest::newRow("new decimal comma") << "1"
                                       << "1,5" << kNewAddressErrorText;
    QTest::newRow("new 0.5 rounds to 0") << "1"
                                         << "0.5" << kNewAddressErrorText;
    QTest::newRow("new 249.5 rounds to 250") << "1"
                                             << "249.5" << kNewAddressErrorText;
    QTest::newRow("old with text after") << "5x"
                                         << "12" << kOldAddressErrorText;
    // Both texts are out of range here, yet one message about the old address is expected, which
    // fixes the order of the checks.
    QTest::newRow("old 300, new 0: old first") << "300"
                                               << "0" << kOldAddressErrorText;
    QTest::newRow("old letters") << "abc"
                                 << "5" << kOldAddressErrorText;
    QTest::newRow("old empty") << ""
                               << "5" << kOldAddressErrorText;
    QTest::newRow("old fraction below 1") << "0.4"
                                          << "5" << kOldAddressErrorText;
    // The comparison is made on the rounded numbers: 5.4 becomes 5, equal to the old address, and
    // in the next row 1e1 is read as 10.
    QTest::newRow("same after rounding") << "5"
                                         << "5.4" << kSameAddressText;
    QTest::newRow("same, exponent") << "10"
                                    << "1e1" << kSameAddressText;
}

void TestAddressChange::inputErrorsSendNothing()
{
    QFETCH(QString, oldText);
    QFETCH(QString, newText);
    QFETCH(QString, message);
    // Address 300 cut to one byte would be 300 - 256 = 44, so a readout is present where such a
    // wrapped frame would go.
    BusFixture f({1, 5, 10, 44});
    QVERIFY(changeAddress(f.sim.link, oldText, newText, f.prompter) != AddressChange::Done);
    QCOMPARE(f.prompter.messages(), QStringList{message});
    QVERIFY(f.sim.frames().isEmpty());
}

void TestAddressChange::answers_data()
{
    QTest::addColumn<sim::Faults>("faults");
    QTest::addColumn<QString>("message");
    // The two delays lie on either side of the 250 ms wait: an answer after 100 ms is seen, one
    // after 400 ms comes too late.
    QTest::newRow("within the wait") << lateReply(100) << kAddressChangedText;
    QTest::newRow("after the wait") << lateReply(400) << kAddressChangeFailedText;
    QTest::newRow("silent") << silentReply() << kAddressChangeFailedText;
    // The full answer ":01020CFF\r\n" has 11 characters. Cutting 4 leaves ":01020C", which ends
    // with the new address and is enough; cutting 5 loses its last digit and the change counts as
    // failed.
    QTest::newRow("only the 7 echoed characters") << shortReply(4) << kAddressChangedText;
    QTest::newRow("6 characters") << shortReply(5) << kAddressChangeFailedText;
    // Position 7, counted from 1, is the last digit of the new address, so a difference there
    // fails the change, while one at position 8 is ignored.
    QTest::newRow("wrong new address") << wrongEcho(7) << kAddressChangeFailedText;
    QTest::newRow("differs after the 7th") << wrongEcho(8) << kAddressChangedText;
    QTest::newRow("garbage") << garbageReply() << kAddressChangeFailedText;
    QTest::newRow("port lost") << vanishing(3) << kAddressChangeFailedText;
}

void TestAddressChange::answers()
{
    QFETCH(sim::Faults, faults);
    QFETCH(QString, message);
    BusFixture f({1});
    f.setFaults(faults);
    changeAddress(f.sim.link, "1", "12", f.prompter);
    QCOMPARE(f.prompter.messages(), QStringList{message});
    // Both frames go out in every row, so the message depends on the answer alone. The extra
    // parentheses keep the macro from splitting the list at its comma.
    QCOMPARE(f.sim.frames(), (QStringList{":0C2101FF\r\n", ":01020CFF\r\n"}));
}

void TestAddressChange::takenAddressRefused_data()
{
    QTest::addColumn<sim::Faults>("faults");
    // A reply need not be readable to mark the address as taken: a shortened or garbled one leads
    // to the same refusal as a full one.
    QTest::newRow("full reply") << sim::Faults();
    QTest::newRow("reply cut short") << shortReply(20);
    QTest::newRow("garbage") << garbageReply();
}

void TestAddressChange::takenAddressRefused()
{
    QFETCH(sim::Faults, faults);
    BusFixture f({5, 18});
    // The faults belong to the readout at the new address, because that is where the value query
    // goes.
    f.readout(18)->setFaults(faults);
    QCOMPARE(changeAddress(f.sim.link, "5", "18", f.prompter), AddressChange::AddressTaken);
    QCOMPARE(f.prompter.messages(), QStringList{addressTakenText(18)});
    QCOMPARE(f.prompter.messages().first(),
             QStringLiteral("Address 18 is already used by another readout. The address was not "
                            "changed."));
    // Only the value query went out; both readouts keep their addresses.
    QCOMPARE(f.sim.frames(), QStringList{":122101FF\r\n"});
    QVERIFY(f.readout(5));
    QVERIFY(f.readout(18));
}

void TestAddressChange::closedPort()
{
    BusFixture f({1});
    f.sim.port.close();
    QCOMPARE(changeAddress(f.sim.link, "1", "12", f.prompter), AddressChange::PortClosed);
    QCOMPARE(f.prompter.messages(), QStringList{"CommPort not Opened"});
}

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included after it.
QTEST_MAIN(TestAddressChange)
#include "tst_addresschange.moc"
