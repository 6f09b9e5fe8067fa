// The stitching location on the simulated bus: the location check, frames, the 11-character
// echo and the query.
#include "settings/stitching.h"

#include "settingsfixture.h"

#include <QtTest>

using namespace velmora;

// Drives `setStitching` and `queryStitching` against a simulated readout, after checking
// `stitchingLocation` alone on plain text. The `_data` slots supply rows that Qt Test feeds one at
// a time to the slot of the same base name. Each bus test builds its own fixture, so frames and
// prompter messages start empty and can be compared as complete lists.
class TestStitching : public QObject
{
    Q_OBJECT
private slots:
    void location_data();
    void location();
    void set_data();
    void set();
    void refusedSendsNothing();
    void query();
    void queryFailure();
};

void TestStitching::location_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("location");
    QTest::newRow("0250 with a blank before") << " 0250"
                                              << "0250";
    QTest::newRow("blanks around") << "  1234  "
                                   << "1234";
    QTest::newRow("ABCD") << "ABCD"
                          << "ABCD";
    // A blank between characters counts as one of the four, while blanks at either end are dropped
    // first.
    QTest::newRow("blank inside") << "12 4"
                                  << "12 4";
    QTest::newRow("250") << "250"
                         << "";
    QTest::newRow("02500") << "02500"
                           << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("colon starts a frame") << "12:4"
                                          << "";
    // The accented letter is one QString character, so this text has the accepted length of four
    // and is refused for its content. The literal is split because a hex escape would otherwise
    // swallow the following 4.
    QTest::newRow("not ASCII") << QString::fromUtf8("12\xc3\xa9"
                                                    "4")
                               << "";
    QTest::newRow("tab") << "12\t4"
                         << "";
}

void TestStitching::location()
{
    QFETCH(QString, box);
    QFETCH(QString, location);
    QCOMPARE(stitchingLocation(box), location);
}

void TestStitching::set_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<sim::Faults>("faults");
    QTest::addColumn<QString>("message");
    QTest::newRow("0250") << " 0250" << sim::Faults{} << "SetOK!";
    QTest::newRow("ABCD") << "ABCD" << sim::Faults{} << "SetOK!";
    // In :0178210250FF the eleventh character is the last digit of the location, and the twelfth
    // already belongs to the closing FF. A difference is therefore reported up to the location's
    // end and ignored after it.
    QTest::newRow("11th differs") << "0250" << wrongEcho(11) << "Set Failed!";
    QTest::newRow("12th differs") << "0250" << wrongEcho(12) << "SetOK!";
    QTest::newRow("short") << "0250" << shortReply(1) << "Comm Error";
    QTest::newRow("silent") << "0250" << silentReply() << "Comm Error";
}

void TestStitching::set()
{
    QFETCH(QString, box);
    QFETCH(sim::Faults, faults);
    QFETCH(QString, message);
    BusFixture f({1});
    f.setFaults(faults);
    setStitching(f.target(), box);
    QCOMPARE(f.sim.frames(), QStringList{":017821" + box.trimmed() + "FF\r\n"});
    QCOMPARE(f.prompter.messages(), QStringList{message});
}

void TestStitching::refusedSendsNothing()
{
    BusFixture f({1});
    QVERIFY(!setStitching(f.target(), "250"));
    QVERIFY(!setStitching(f.target(), "12:4"));
    // Here the location is good and the address is not, so the third message must be the address
    // one.
    QVERIFY(!setStitching(f.target("250"), "0250"));
    QCOMPARE(f.prompter.messages(),
             (QStringList{kLocationInputErrorText, kLocationInputErrorText, "Address Error"}));
    QVERIFY(f.sim.frames().isEmpty());
}

void TestStitching::query()
{
    BusFixture f({1});
    // The value is put straight into the readout, so the recorded frames hold the query alone.
    f.readout(1)->setStitching("0250");
    QCOMPARE(queryStitching(f.target()), std::optional(QStringLiteral("0250")));
    QCOMPARE(f.sim.frames(), QStringList{":017822FF\r\n"});
    QCOMPARE(f.prompter.messages(), QStringList{"Y-Direction stitching location is 0250"});
}

void TestStitching::queryFailure()
{
    BusFixture f({1});
    f.setFaults(shortReply(1));
    QCOMPARE(queryStitching(f.target()), std::nullopt);
    QCOMPARE(f.prompter.messages(), QStringList{"Comm Error"});
}

QTEST_MAIN(TestStitching)
#include "tst_stitching.moc"
