// The correction switch and the offsets on the simulated bus: frames, signed value fields,
// echo lengths, queries into the result box, and the failures.
#include "settings/offsets.h"

#include "settingsfixture.h"

#include <QtTest>

using namespace velmora;

// This is the program's Axis, used in the data columns. The simulator has its own sim::Axis, and
// offsetQuery() casts from one to the other.
Q_DECLARE_METATYPE(velmora::Axis)

class TestOffsets : public QObject
{
    Q_OBJECT
private slots:
    void switchQuery_data();
    void switchQuery();
    void switchSet_data();
    void switchSet();
    void offsetSetFrames_data();
    void offsetSetFrames();
    void offsetRefused_data();
    void offsetRefused();
    void offsetEcho_data();
    void offsetEcho();
    void offsetQuery_data();
    void offsetQuery();
    void offsetQueryDropsWaitingInput();
    void offsetQueryFailures_data();
    void offsetQueryFailures();
};

void TestOffsets::switchQuery_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("message");
    QTest::newRow("00") << ":017600FF\r\n" << false << kSwitchOffText;
    QTest::newRow("01") << ":017601FF\r\n" << true << kSwitchOnText;
    // A state other than 00 and 01 is not an error here: AB is reported as on.
    QTest::newRow("AB counts as on") << ":0176ABFF\r\n" << true << kSwitchOnText;
}

void TestOffsets::switchQuery()
{
    QFETCH(QString, reply);
    QFETCH(bool, on);
    QFETCH(QString, message);
    // The readout at 2 stays silent for the frame; the reply arrives as from readout 1.
    BusFixture f({2});
    f.setFaults(silentReply());
    QTimer::singleShot(50, [&] { f.sim.bus().injectToHost(reply.toLatin1()); });
    // The frame goes to address 02 and the reply carries 01, yet its state is taken. The optional
    // holds a value even for off, so std::optional(false) means a switch that was read as off, not
    // a missing answer.
    QCOMPARE(queryCorrectionSwitch(f.target("2")), std::optional(on));
    QCOMPARE(f.sim.frames(), QStringList{":0276FF\r\n"});
    QCOMPARE(f.prompter.messages(), QStringList{message});
}

void TestOffsets::switchSet_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<sim::Faults>("faults");
    QTest::addColumn<QString>("message");
    QTest::newRow("on") << true << sim::Faults{} << "Set OK!";
    QTest::newRow("off") << false << sim::Faults{} << "Set OK!";
    // In ":017501FF" the 7th character, counted from 1, is the last digit of the state and the 8th
    // is the first F. The comparison ends between them.
    QTest::newRow("7th character differs") << true << wrongEcho(7) << "Set Failed!";
    QTest::newRow("8th character differs") << true << wrongEcho(8) << "Set OK!";
    QTest::newRow("short") << true << shortReply(1) << "Comm Error";
    QTest::newRow("silent") << false << silentReply() << "Comm Error";
}

void TestOffsets::switchSet()
{
    QFETCH(bool, on);
    QFETCH(sim::Faults, faults);
    QFETCH(QString, message);
    BusFixture f({1});
    // The readout starts in the opposite state, so the check at the end shows that the frame
    // really switched it.
    f.readout(1)->setCorrection(!on);
    f.setFaults(faults);
    setCorrectionSwitch(f.target(), on);
    QCOMPARE(f.sim.frames(), QStringList{on ? ":017501FF\r\n" : ":017500FF\r\n"});
    QCOMPARE(f.prompter.messages(), QStringList{message});
    // This holds in the failure rows too, since the faults spoil the reply and not the command.
    // "Set Failed!" and "Comm Error" therefore do not mean that the readout kept its old state.
    QCOMPARE(f.readout(1)->correction(), on);
}

// The value field is a sign and seven characters, so decimals give way to digits: five below 10,
// four below 100, three below 1000. A field of another length would shift the closing FF and the
// echo positions.
void TestOffsets::offsetSetFrames_data()
{
    QTest::addColumn<Axis>("axis");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("frame");
    QTest::newRow("X 1.234") << Axis::X << "1.234"
                             << ":0171+1.23400FF\r\n";
    QTest::newRow("X 9.5") << Axis::X << "9.5"
                           << ":0171+9.50000FF\r\n";
    QTest::newRow("X 10") << Axis::X << "10"
                          << ":0171+10.0000FF\r\n";
    // The range is chosen after rounding. With five decimals 9.999996 becomes 10.00000, one
    // character too long, so it is written with four as 10.0000.
    QTest::newRow("X 9.999996 rounds into the next range") << Axis::X << "9.999996"
                                                           << ":0171+10.0000FF\r\n";
    QTest::newRow("X 99.99") << Axis::X << "99.99"
                             << ":0171+99.9900FF\r\n";
    QTest::newRow("X 100") << Axis::X << "100"
                           << ":0171+100.000FF\r\n";
    // This is the largest value the field takes; offsetRefused_data() has the values just beyond
    // it.
    QTest::newRow("X 999.999") << Axis::X << "999.999"
                               << ":0171+999.999FF\r\n";
    QTest::newRow("Y -10") << Axis::Y << "-10"
                           << ":0173-10.0000FF\r\n";
    QTest::newRow("Y -0.5") << Axis::Y << "-0.5"
                            << ":0173-0.50000FF\r\n";
    QTest::newRow("Y blanks around") << Axis::Y << " -0.5\t"
                                     << ":0173-0.50000FF\r\n";
    // The Z command 7805 is two characters longer than 71 and 73, which moves the value field and
    // the end of the compared echo by two.
    QTest::newRow("Z -100") << Axis::Z << "-100"
                            << ":017805-100.000FF\r\n";
    QTest::newRow("Z exponent") << Axis::Z << "1.5e1"
                                << ":017805+15.0000FF\r\n";
}

void TestOffsets::offsetSetFrames()
{
    QFETCH(Axis, axis);
    QFETCH(QString, box);
    QFETCH(QString, frame);
    BusFixture f({1}, 3);
    QVERIFY(setOffset(f.target(), axis, box));
    QCOMPARE(f.sim.frames(), QStringList{frame});
    QCOMPARE(f.prompter.messages(), QStringList{"Set OK!"});
}

void TestOffsets::offsetRefused_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("message");
    QTest::newRow("1000") << "1"
                          << "1000" << kOffsetInputErrorText;
    QTest::newRow("empty") << "1"
                           << "" << kOffsetInputErrorText;
    QTest::newRow("letters") << "1"
                             << "abc" << kOffsetInputErrorText;
    QTest::newRow("decimal comma") << "1"
                                   << "1,5" << kOffsetInputErrorText;
    QTest::newRow("text after the number") << "1"
                                           << "12abc" << kOffsetInputErrorText;
    QTest::newRow("-1000") << "1"
                           << "-1000" << kOffsetInputErrorText;
    // The limit applies to the rounded value: three decimals turn 999.9996 into 1000.000, although
    // the typed number is below 1000.
    QTest::newRow("999.9996 rounds to 1000") << "1"
                                             << "999.9996" << kOffsetInputErrorText;
    // Exponents are understood, as the 1.5e1 row of the frames test shows, so this is refused
    // because it equals 1000.
    QTest::newRow("1e3") << "1"
                         << "1e3" << kOffsetInputErrorText;
    QTest::newRow("1e40") << "1"
                          << "1e40" << kOffsetInputErrorText;
    // The address rows carry a valid offset, so the address alone can be the reason for the
    // refusal.
    QTest::newRow("address 300") << "300"
                                 << "1.0"
                                 << "Address Error";
    QTest::newRow("address empty") << ""
                                   << "1.0"
                                   << "Address Error";
    QTest::newRow("address -1") << "-1"
                                << "1.0"
                                << "Address Error";
}

void TestOffsets::offsetRefused()
{
    QFETCH(QString, address);
    QFETCH(QString, box);
    QFETCH(QString, message);
    // 300 modulo 256 is 44, and a readout is present at that address. Were the address cut to one
    // byte, a real readout would receive the offset, so the frame list must stay empty.
    BusFixture f({1, 44});
    QVERIFY(!setOffset(f.target(address), Axis::X, box));
    QCOMPARE(f.prompter.messages(), QStringList{message});
    QVERIFY(f.sim.frames().isEmpty());
}

void TestOffsets::offsetEcho_data()
{
    QTest::addColumn<Axis>("axis");
    QTest::addColumn<sim::Faults>("faults");
    QTest::addColumn<QString>("message");
    // For ":0171+1.50000FF" the value field takes characters 6 to 13, and the echo is compared up
    // to its end. The 14th is already the closing F.
    QTest::newRow("X: 13th differs") << Axis::X << wrongEcho(13) << "Set Failed!";
    QTest::newRow("X: 14th differs") << Axis::X << wrongEcho(14) << "Set OK!";
    QTest::newRow("Y: 13th differs") << Axis::Y << wrongEcho(13) << "Set Failed!";
    // With the longer Z command the field of ":017805+1.50000FF" ends at character 15, so the
    // compared length grows with it.
    QTest::newRow("Z: last field character differs") << Axis::Z << wrongEcho(15) << "Set Failed!";
    QTest::newRow("Z: 16th differs") << Axis::Z << wrongEcho(16) << "Set OK!";
    QTest::newRow("X: short") << Axis::X << shortReply(1) << "Comm Error";
    QTest::newRow("Z: silent") << Axis::Z << silentReply() << "Comm Error";
    QTest::newRow("X: garbage") << Axis::X << garbageReply() << "Set Failed!";
    QTest::newRow("X: port lost") << Axis::X << vanishing(6) << "Comm Error";
}

void TestOffsets::offsetEcho()
{
    QFETCH(Axis, axis);
    QFETCH(sim::Faults, faults);
    QFETCH(QString, message);
    BusFixture f({1}, 3);
    f.setFaults(faults);
    // The result is judged by the message alone, and exactly one is expected, whichever way the
    // exchange ends.
    setOffset(f.target(), axis, "1.5");
    QCOMPARE(f.prompter.messages(), QStringList{message});
}

void TestOffsets::offsetQuery_data()
{
    QTest::addColumn<Axis>("axis");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("line1");
    QTest::newRow("X") << Axis::X << -0.5 << ":0172FF\r\n"
                       << "-0.50000"
                       << "The reference of X-Direction is -0.50000!";
    // The wording differs by axis: X is called a reference, Y and Z an offset.
    QTest::newRow("Y") << Axis::Y << 12.5 << ":0174FF\r\n"
                       << "+12.5000"
                       << "The offset of Y-Direction is +12.5000!";
    QTest::newRow("Z") << Axis::Z << -150.0 << ":017806FF\r\n"
                       << "-150.000"
                       << "The offset of Z-Direction is -150.000!";
}

void TestOffsets::offsetQuery()
{
    QFETCH(Axis, axis);
    QFETCH(double, stored);
    QFETCH(QString, frame);
    QFETCH(QString, field);
    QFETCH(QString, line1);
    BusFixture f({1}, 3);
    f.readout(1)->setOffset(static_cast<sim::Axis>(axis), stored);
    // The field is returned as the text received, with sign and trailing zeros, and not as a
    // number.
    QCOMPARE(queryOffset(f.target(), axis), std::optional(field));
    QCOMPARE(f.sim.frames(), QStringList{frame});
    // A plain offset query fills only the first line of the result box and leaves the second
    // empty.
    QCOMPARE(f.prompter.results(), (QList<QStringList>{{line1, QString()}}));
    QVERIFY(f.prompter.messages().isEmpty());
}

void TestOffsets::offsetQueryDropsWaitingInput()
{
    BusFixture f({1});
    f.readout(1)->setOffset(sim::Axis::X, 1.5);
    // An old, well-formed X reply is left waiting in the port. If the query did not discard it
    // before sending, it would return +9.99999 in place of the stored 1.5.
    f.sim.bus().injectToHost(":0172+9.99999FF\r\n");
    // The old reply has to have reached the port before the query starts, otherwise there would be
    // nothing to discard and the test would show nothing.
    QTRY_VERIFY(f.sim.port.bytesWaiting() > 0);
    QCOMPARE(queryOffset(f.target(), Axis::X), std::optional(QStringLiteral("+1.50000")));
}

void TestOffsets::offsetQueryFailures_data()
{
    QTest::addColumn<sim::Faults>("faults");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("field");
    QTest::newRow("silent") << silentReply() << "Comm Error" << QString();
    QTest::newRow("short") << shortReply(1) << "Comm Error" << QString();
    QTest::newRow("port lost") << vanishing(8) << "Comm Error" << QString();
}

void TestOffsets::offsetQueryFailures()
{
    QFETCH(sim::Faults, faults);
    QFETCH(QString, message);
    BusFixture f({1});
    f.setFaults(faults);
    // A failed query returns no value, shows one message and does not open the result box, so the
    // caller can tell it from a stored offset of zero.
    QCOMPARE(queryOffset(f.target(), Axis::X), std::nullopt);
    QCOMPARE(f.prompter.messages(), QStringList{message});
    QVERIFY(f.prompter.results().isEmpty());
}

QTEST_MAIN(TestOffsets)
#include "tst_offsets.moc"
