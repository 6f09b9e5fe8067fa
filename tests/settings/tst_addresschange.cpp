// The address change on the simulated bus: frame, fixed wait, answer test and input errors.
#include "settings/addresschange.h"

#include "ops/address.h"

#include "settingsfixture.h"

#include <QtTest>

using namespace velmora;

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
    void closedPort();
};

void TestAddressChange::changes_data()
{
    QTest::addColumn<QString>("oldText");
    QTest::addColumn<QString>("newText");
    QTest::addColumn<int>("newAddress");
    QTest::addColumn<QString>("frame");
    QTest::newRow("1 to 12") << "1"
                             << "12" << 12 << ":01020CFF\r\n";
    QTest::newRow("1 to 249") << "1"
                              << "249" << 249 << ":0102F9FF\r\n";
    QTest::newRow("blanks and fraction") << " 200 "
                                         << "17.5" << 18 << ":C80212FF\r\n";
}

void TestAddressChange::changes()
{
    QFETCH(QString, oldText);
    QFETCH(QString, newText);
    QFETCH(int, newAddress);
    QFETCH(QString, frame);
    const int oldAddress = addressNumber(oldText);
    BusFixture f({oldAddress});
    AddressChange outcome = AddressChange::Failed;
    const double seconds =
        secondsOf([&] { outcome = changeAddress(f.sim.link, oldText, newText, f.prompter); });
    QCOMPARE(outcome, AddressChange::Done);
    QCOMPARE(f.sim.frames(), QStringList{frame});
    QCOMPARE(f.prompter.messages(), QStringList{kAddressChangedText});
    QVERIFY(f.readout(newAddress));
    // The answer comes at once, but the full quarter second passes before it is looked at.
    QVERIFY2(seconds >= 0.25 && seconds < 1.0, qPrintable(QString::number(seconds)));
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
    QTest::newRow("old 300, new 0: old first") << "300"
                                               << "0" << kOldAddressErrorText;
    QTest::newRow("old letters") << "abc"
                                 << "5" << kOldAddressErrorText;
    QTest::newRow("old empty") << ""
                               << "5" << kOldAddressErrorText;
    QTest::newRow("old fraction below 1") << "0.4"
                                          << "5" << kOldAddressErrorText;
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
    BusFixture f({1, 5, 10, 44});
    QVERIFY(changeAddress(f.sim.link, oldText, newText, f.prompter) != AddressChange::Done);
    QCOMPARE(f.prompter.messages(), QStringList{message});
    QVERIFY(f.sim.frames().isEmpty());
}

void TestAddressChange::answers_data()
{
    QTest::addColumn<sim::Faults>("faults");
    QTest::addColumn<QString>("message");
    QTest::newRow("within the wait") << lateReply(100) << kAddressChangedText;
    QTest::newRow("after the wait") << lateReply(400) << kAddressChangeFailedText;
    QTest::newRow("silent") << silentReply() << kAddressChangeFailedText;
    QTest::newRow("only the 7 echoed characters") << shortReply(4) << kAddressChangedText;
    QTest::newRow("6 characters") << shortReply(5) << kAddressChangeFailedText;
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
    QCOMPARE(f.sim.frames(), QStringList{":01020CFF\r\n"});
}

void TestAddressChange::closedPort()
{
    BusFixture f({1});
    f.sim.port.close();
    QCOMPARE(changeAddress(f.sim.link, "1", "12", f.prompter), AddressChange::PortClosed);
    QCOMPARE(f.prompter.messages(), QStringList{"CommPort not Opened"});
}

QTEST_MAIN(TestAddressChange)
#include "tst_addresschange.moc"
