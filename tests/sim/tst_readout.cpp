// One simulated readout on its own: the layout of every reply, what each setting command does to
// the readout's state and readings, its clock, its ring of stored readings and its pixel lines.

#include "sim/readout.h"
#include "sim/simclock.h"

#include <QRegularExpression>
#include <QTest>

using namespace sim;

namespace {

// Exercises one `Readout` directly through `answer`, with no bus between. A request is the frame's
// body without colon, address and line end, and the result is the full reply, or an empty array
// when the readout stays silent. Settings are checked by their echo and then by a later query or
// reading, so a value that is echoed but not stored is noticed. Time is moved with
// `SimClock::advance`, so hours of drift or recording need no waiting; the clock has to outlive
// the readout that holds its address.
const QByteArray kReading = R"([+-]\d{3}\.\d{3})";

// Positions count from 1, as in the layout tables, hence the subtraction. In :052101 followed by
// two values, X starts at 8 and Y at 16. Text that is not a number gives 0 and no error, so the
// layout itself needs its own test.
double field(const QByteArray &reply, int position)
{
    return reply.mid(position - 1, 8).toDouble();
}

// 22 calibration values: measured = rule + shift at every 5 mm.
QByteArray calibrationValues(double shift)
{
    QByteArray values;
    // 11 points with two values each make the 22 values, or 176 characters. They cover 0 to 50 mm.
    for (int i = 0; i < Readout::kCalibrationPoints; ++i) {
        // The measured value comes first and the rule's value second. The format pads to eight
        // characters with the sign in front, so a shift of 1 gives +001.000 and then +000.000 for
        // the first point.
        values += QString::asprintf("%+08.3f", i * 5.0 + shift).toLatin1();
        values += QString::asprintf("%+08.3f", i * 5.0).toLatin1();
    }
    return values;
}

} // namespace

// The slots run on fresh objects, so each starts from the readout's default state, which several
// expected replies spell out: switch on, ring of 1000 with its end at 24, stitching location 0250.
class TestReadout : public QObject
{
    Q_OBJECT
private slots:
    void queryReplyLayout_data();
    void queryReplyLayout();
    void settingIsEchoedAndTaken_data();
    void settingIsEchoedAndTaken();
    void malformedSettingIsNotAnswered_data();
    void malformedSettingIsNotAnswered();
    void addressChangeEchoesWithTheOldAddress();
    void readingsFollowTheSettings_data();
    void readingsFollowTheSettings();
    void wireDrifts();
    void calibrationIsEchoedAndApplied_data();
    void calibrationIsEchoedAndApplied();
    void clockRunsOn();
    void ringFillsAtTheInterval();
    void ringCountersAndRecordLayout_data();
    void ringCountersAndRecordLayout();
    void deleteEmptiesTheRing();
    void pixelLineShowsTheWire_data();
    void pixelLineShowsTheWire();
};

// `length` includes CR LF while `pattern` leaves it out; the test adds it before matching.
void TestReadout::queryReplyLayout_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("length");
    QTest::addColumn<QByteArray>("pattern");
    // Set on every axis before the query.
    QTest::addColumn<double>("offset");

    QTest::newRow("search") << 1 << QByteArray("01FF") << 11 << QByteArray(R"(:050101FF)") << 0.0;
    // The head :052101 has 7 characters, two values take 16, and 00, FF and CR LF bring the total
    // to 29.
    QTest::newRow("X and Y") << 1 << QByteArray("2101FF") << 29
                             << ":052101" + kReading + kReading + "00FF" << 0.0;
    // Z requests go to a type 3 readout throughout this table.
    QTest::newRow("Z1 and Z2") << 3 << QByteArray("2102FF") << 29
                               << ":052102" + kReading + kReading + "00FF" << 0.0;
    QTest::newRow("clock") << 1 << QByteArray("04FF") << 21 << QByteArray(R"(:0504\d{12}FF)")
                           << 0.0;
    QTest::newRow("automatic reading")
        << 1 << QByteArray("06FF") << 19 << QByteArray(":05060101000000FF") << 0.0;
    // Three groups of four digits follow the code 22: ring size 1000, first counter 0000 and end
    // counter 0024.
    QTest::newRow("ring counters")
        << 1 << QByteArray("22FF") << 21 << QByteArray(R"(:0522100000000024FF)") << 0.0;
    QTest::newRow("record, two values") << 1 << QByteArray("240005FF") << 41
                                        << R"(:05240005\d{12})" + kReading + kReading + "FF" << 0.0;
    // Type 3 stores four values per record where type 1 stores two, so the same request is
    // answered with 16 more characters.
    QTest::newRow("record, four values")
        << 3 << QByteArray("240005FF") << 57
        << R"(:05240005\d{12})" + kReading + kReading + kReading + kReading + "FF" << 0.0;
    QTest::newRow("wire") << 1 << QByteArray("68FF") << 19
                          << QByteArray(":0568150301"
                                        "0000FF")
                          << 0.0;
    QTest::newRow("X offset") << 1 << QByteArray("72FF") << 17 << QByteArray(R"(:0572\+0\.00000FF)")
                              << 0.0;
    QTest::newRow("Y offset") << 1 << QByteArray("74FF") << 17 << QByteArray(R"(:0574\+0\.00000FF)")
                              << 0.0;
    QTest::newRow("Z offset") << 3 << QByteArray("7806FF") << 19
                              << QByteArray(R"(:057806\+0\.00000FF)") << 0.0;
    // The field is always eight characters, so the decimals give way as the number grows. Five
    // decimals would turn 9.999996 into +10.00000, one character too many, and so it is written as
    // +10.0000.
    QTest::newRow("X offset rounds into tens")
        << 1 << QByteArray("72FF") << 17 << QByteArray(R"(:0572\+10\.0000FF)") << 9.999996;
    // The width has to be judged after rounding: with four decimals -99.99996 becomes -100.0000,
    // which is nine characters, so only three decimals remain.
    QTest::newRow("Y offset rounds into hundreds")
        << 1 << QByteArray("74FF") << 17 << QByteArray(R"(:0574-100\.000FF)") << -99.99996;
    QTest::newRow("Z offset, largest that fits")
        << 3 << QByteArray("7806FF") << 19 << QByteArray(R"(:057806\+999\.999FF)") << 999.999;
    // The sign survives the rounding to zero, which keeps the field at eight characters.
    QTest::newRow("X offset, negative rounding to zero")
        << 1 << QByteArray("72FF") << 17 << QByteArray(R"(:0572-0\.00000FF)") << -0.000004;
    QTest::newRow("switch") << 1 << QByteArray("76FF") << 11 << QByteArray(":057601FF") << 0.0;
    QTest::newRow("swap") << 1 << QByteArray("7702FF") << 13 << QByteArray(":05770200FF") << 0.0;
    QTest::newRow("X invert") << 1 << QByteArray("7704FF") << 13 << QByteArray(":05770400FF")
                              << 0.0;
    QTest::newRow("Y invert") << 1 << QByteArray("7706FF") << 13 << QByteArray(":05770600FF")
                              << 0.0;
    QTest::newRow("Z invert") << 3 << QByteArray("7708FF") << 13 << QByteArray(":05770800FF")
                              << 0.0;
    QTest::newRow("stitching") << 1 << QByteArray("7822FF") << 15 << QByteArray(":0578220250FF")
                               << 0.0;
}

void TestReadout::queryReplyLayout()
{
    QFETCH(int, type);
    QFETCH(QByteArray, body);
    QFETCH(int, length);
    QFETCH(QByteArray, pattern);
    QFETCH(double, offset);
    SimClock clock;
    Readout readout(5, type, &clock);
    // The offset is stored directly and not through a setting command, because values such as
    // 9.999996 cannot be written in the eight characters of a frame.
    for (Axis axis : {Axis::X, Axis::Y, Axis::Z})
        readout.setOffset(axis, offset);
    const QByteArray reply = readout.answer(body);
    QCOMPARE(reply.size(), length);
    // The anchored pattern must match the whole reply, so extra characters before or after a
    // correct part are a failure as well.
    const QRegularExpression re(
        QRegularExpression::anchoredPattern(QString::fromLatin1(pattern + "\r\n")));
    QVERIFY2(re.match(QString::fromLatin1(reply)).hasMatch(), reply.constData());
}

// `position` counts from 1 in the reply to `query`. It is 6 after a two-digit code and 8 after a
// four-digit one, since the colon and the address take the first three characters.
void TestReadout::settingIsEchoedAndTaken_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("query");
    QTest::addColumn<int>("position");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("clock") << QByteArray("03240305140709FF") << QByteArray("04FF") << 6
                           << QByteArray("240305140709");
    QTest::newRow("interval") << QByteArray("050100002000FF") << QByteArray("06FF") << 6
                              << QByteArray("0100002000");
    QTest::newRow("wire") << QByteArray("671206000000FF") << QByteArray("68FF") << 6
                          << QByteArray("120600");
    QTest::newRow("X offset") << QByteArray("71+1.23400FF") << QByteArray("72FF") << 6
                              << QByteArray("+1.23400");
    QTest::newRow("Y offset") << QByteArray("73-0.50000FF") << QByteArray("74FF") << 6
                              << QByteArray("-0.50000");
    QTest::newRow("Z offset") << QByteArray("7805+12.5000FF") << QByteArray("7806FF") << 8
                              << QByteArray("+12.5000");
    // -999.999 fills the field completely and is the largest magnitude it can carry with three
    // decimals.
    QTest::newRow("X offset just under 1000")
        << QByteArray("71-999.999FF") << QByteArray("72FF") << 6 << QByteArray("-999.999");
    QTest::newRow("switch off") << QByteArray("7500FF") << QByteArray("76FF") << 6
                                << QByteArray("00");
    QTest::newRow("swap on") << QByteArray("770101FF") << QByteArray("7702FF") << 8
                             << QByteArray("01");
    QTest::newRow("X invert on") << QByteArray("770301FF") << QByteArray("7704FF") << 8
                                 << QByteArray("01");
    QTest::newRow("Y invert on") << QByteArray("770501FF") << QByteArray("7706FF") << 8
                                 << QByteArray("01");
    QTest::newRow("Z invert on") << QByteArray("770701FF") << QByteArray("7708FF") << 8
                                 << QByteArray("01");
    QTest::newRow("stitching") << QByteArray("7821ABCDFF") << QByteArray("7822FF") << 8
                               << QByteArray("ABCD");
    // Position 10 skips the ring size. Both counters then read 0024: deleting moves the first
    // counter up to the end and does not set either back to zero.
    QTest::newRow("delete") << QByteArray("25FF") << QByteArray("22FF") << 10
                            << QByteArray("00240024");
}

void TestReadout::settingIsEchoedAndTaken()
{
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, query);
    QFETCH(int, position);
    QFETCH(QByteArray, expected);
    SimClock clock;
    // Type 3 is used because the rows also set and query Z.
    Readout readout(5, 3, &clock);
    // The echo must repeat the body unchanged; the query that follows shows whether the value was
    // really stored.
    QCOMPARE(readout.answer(body), ":05" + body + "\r\n");
    QCOMPARE(readout.answer(query).mid(position - 1, expected.size()), expected);
}

void TestReadout::malformedSettingIsNotAnswered_data()
{
    QTest::addColumn<QByteArray>("body");

    // With its sign this number has nine characters, one more than the field.
    QTest::newRow("offset field too long") << QByteArray("71+1000.000FF");
    QTest::newRow("offset without number") << QByteArray("71abcdefghFF");
    // Eight characters, but no 8-character offset field could give them back.
    QTest::newRow("X offset of 1000 or more") << QByteArray("71+9999999FF");
    QTest::newRow("Y offset of -1000") << QByteArray("73-1000.00FF");
    QTest::newRow("Z offset of 1000") << QByteArray("7805+1000.00FF");
    // 100 takes three digits where the diameter has two, which shifts everything behind it and
    // makes the body one character too long.
    QTest::newRow("wire field of three digits") << QByteArray("671000301"
                                                              "0000FF");
    // FA is 250 in hexadecimal and is not accepted as a new address, so the readout has to stay at
    // 5.
    QTest::newRow("address 250") << QByteArray("02FAFF");
    QTest::newRow("unknown invert sub-code") << QByteArray("770901FF");
    QTest::newRow("no end") << QByteArray("2101");
    // Dropping eight characters removes exactly one value. The remaining 21 are well formed, so
    // only the length gives the damage away.
    QTest::newRow("calibration cut short") << "6111" + calibrationValues(0).chopped(8) + "FF";
}

void TestReadout::malformedSettingIsNotAnswered()
{
    QFETCH(QByteArray, body);
    SimClock clock;
    Readout readout(5, 1, &clock);
    QCOMPARE(readout.answer(body), QByteArray());
    // Silence alone is not enough: a refused body must also leave the address and the offsets as
    // they were.
    QCOMPARE(readout.address(), 5);
    for (Axis axis : {Axis::X, Axis::Y, Axis::Z})
        QCOMPARE(readout.offset(axis), 0.0);
}

void TestReadout::addressChangeEchoesWithTheOldAddress()
{
    SimClock clock;
    Readout readout(1, 1, &clock);
    // The PC waits for an answer from the address it wrote to, so the echo still carries 01. The
    // new address 0C, which is 12, applies from the next reply on.
    QCOMPARE(readout.answer("020CFF"), QByteArray(":01020CFF\r\n"));
    QCOMPARE(readout.address(), 12);
    QVERIFY(readout.answer("2101FF").startsWith(":0C2101"));
}

void TestReadout::readingsFollowTheSettings_data()
{
    QTest::addColumn<QList<QByteArray>>("bodies");
    // Expected X and Y as a + b * (X as before) + c * (Y as before).
    QTest::addColumn<QList<double>>("x");
    // The three numbers are a constant, the share of the old X and the share of the old Y. {50, 0,
    // -1} thus means 50 minus the old Y.
    QTest::addColumn<QList<double>>("y");

    using L = QList<QByteArray>;
    using D = QList<double>;
    QTest::newRow("nothing set") << L{} << D{0, 1, 0} << D{0, 0, 1};
    QTest::newRow("X offset") << L{"71+1.50000FF"} << D{1.5, 1, 0} << D{0, 0, 1};
    QTest::newRow("Y offset") << L{"73-2.25000FF"} << D{0, 1, 0} << D{-2.25, 0, 1};
    // The switch takes the offset out of the reading without erasing it; the last row turns it on
    // again and gets the same offset back.
    QTest::newRow("offset with switch off")
        << L{"71+1.50000FF", "7500FF"} << D{0, 1, 0} << D{0, 0, 1};
    // Inverting mirrors the reading within the 50 mm range: a wire at 20 is then shown at 30.
    QTest::newRow("X invert") << L{"770301FF"} << D{50, -1, 0} << D{0, 0, 1};
    QTest::newRow("Y invert") << L{"770501FF"} << D{0, 1, 0} << D{50, 0, -1};
    QTest::newRow("swap") << L{"770101FF"} << D{0, 0, 1} << D{0, 1, 0};
    // The offset belongs to the displayed axis, not to the sensor. After the swap Y shows the old
    // X, so the expected value is the old X plus 2.
    QTest::newRow("swap, then Y offset on what is now Y")
        << L{"770101FF", "73+2.00000FF"} << D{0, 0, 1} << D{2, 1, 0};
    QTest::newRow("switch off again on")
        << L{"71+1.00000FF", "7500FF", "7501FF"} << D{1, 1, 0} << D{0, 0, 1};
}

void TestReadout::readingsFollowTheSettings()
{
    QFETCH(QList<QByteArray>, bodies);
    QFETCH(QList<double>, x);
    QFETCH(QList<double>, y);
    SimClock clock;
    Readout readout(5, 1, &clock);
    // Taken before any setting, as the expected values are computed from it; the wire's own
    // position is not known to the table.
    const QByteArray before = readout.answer("2101FF");
    for (const QByteArray &body : bodies)
        QVERIFY(!readout.answer(body).isEmpty());
    const QByteArray after = readout.answer("2101FF");
    const double x0 = field(before, 8), y0 = field(before, 16);
    // Three decimals on the wire and a wire that drifts a little between the two replies.
    QVERIFY(qAbs(field(after, 8) - (x[0] + x[1] * x0 + x[2] * y0)) < 0.003);
    QVERIFY(qAbs(field(after, 16) - (y[0] + y[1] * x0 + y[2] * y0)) < 0.003);
}

void TestReadout::wireDrifts()
{
    SimClock clock;
    Readout readout(18, 3, &clock);
    const QByteArray first = readout.answer("2101FF");
    const QByteArray firstZ = readout.answer("2102FF");
    clock.advance(60000);
    // Skipping the 7-character head leaves the 16 characters of both values. The texts differ as
    // soon as either axis has moved.
    QVERIFY(readout.answer("2101FF").mid(7, 16) != first.mid(7, 16));
    QVERIFY(readout.answer("2102FF").mid(7, 16) != firstZ.mid(7, 16));
    // The wire stays inside the sensors' range however long the bus runs.
    for (int minute = 0; minute < 30; ++minute) {
        // Each step is a simulated minute, so the loop covers half an hour at once.
        clock.advance(60000);
        const Reading r = readout.wirePosition();
        QVERIFY(r.x > 0 && r.x < 50 && r.y > 0 && r.y < 50 && r.z1 > 0 && r.z2 < 50);
    }
}

// The position tells which of the two values in the reading reply belongs to the calibrated
// sensor: 8 for the first, 16 for the second.
void TestReadout::calibrationIsEchoedAndApplied_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<int>("valuePosition");

    QTest::newRow("X") << QByteArray("6111") << 8;
    QTest::newRow("Y") << QByteArray("6311") << 16;
    QTest::newRow("Z1") << QByteArray("780111") << 8;
    QTest::newRow("Z2") << QByteArray("781111") << 16;
}

void TestReadout::calibrationIsEchoedAndApplied()
{
    QFETCH(QByteArray, code);
    QFETCH(int, valuePosition);
    SimClock clock;
    Readout readout(1, 3, &clock);
    // Codes beginning with 78 calibrate a Z sensor, whose value appears in the 2102 reply and not
    // in the 2101 one.
    const QByteArray query = code.startsWith("78") ? "2102FF" : "2101FF";
    const double before = field(readout.answer(query), valuePosition);
    // Every point claims a measurement 1 mm above the rule, so the correction is the same wherever
    // the wire happens to be.
    const QByteArray body = code + calibrationValues(1.0) + "FF";
    const QByteArray echo = readout.answer(body);
    // 176 characters of values, the code, and 7 for colon, address, FF and CR LF give 187 for a
    // four-digit code, and 189 for a six-digit one.
    QCOMPARE(echo.size(), code.size() == 4 ? 187 : 189);
    QCOMPARE(echo, ":01" + body + "\r\n");
    // A readout that measured 1 mm too much at every point now reads 1 mm less.
    QVERIFY(qAbs(field(readout.answer(query), valuePosition) - (before - 1.0)) < 0.003);
}

void TestReadout::clockRunsOn()
{
    SimClock clock;
    Readout readout(5, 1, &clock);
    // Set to 23:59:30 on 31 December 2024. 65 seconds later it must show 00:00:35 on 1 January
    // 2025, which carries through every field from seconds to year.
    readout.answer("03241231235930FF");
    clock.advance(65000);
    QCOMPARE(readout.answer("04FF").mid(5, 12), QByteArray("250101000035"));
}

void TestReadout::ringFillsAtTheInterval()
{
    SimClock clock;
    Readout readout(5, 1, &clock);
    QCOMPARE(readout.answer("050100002000FF").size(), 19);
    const int end = readout.endCounter();
    // 101 seconds hold five intervals of 20 seconds, with one second left over so that the fifth
    // record is clearly due.
    clock.advance(101000);
    QCOMPARE(readout.endCounter(), end + 5);
    // The newest record was taken at most one interval ago, where the wire was then.
    const StoredRecord newest = readout.record(end + 4);
    QVERIFY(newest.time.secsTo(readout.clock()) < 20);
    QVERIFY(qAbs(newest.values.x - readout.reading().x) < 0.1);

    // All five digit pairs differ, so two fields that were exchanged or dropped would show up in
    // the reply.
    readout.answer("050208121620FF");
    QCOMPARE(readout.answer("06FF").mid(5, 10), QByteArray("0208121620"));
}

void TestReadout::ringCountersAndRecordLayout_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("end");
    QTest::addColumn<QByteArray>("counters");

    // Equal counters mean an empty ring, so the end has to lie one past the last record.
    QTest::newRow("no data") << 0 << 0 << QByteArray("100000000000");
    QTest::newRow("five records") << 10 << 15 << QByteArray("100000100015");
    // The end may be smaller than the first counter: here the records run from 990 to 999 and on
    // from 0 to 4, 15 in all.
    QTest::newRow("wrapped") << 990 << 5 << QByteArray("100009900005");
}

void TestReadout::ringCountersAndRecordLayout()
{
    QFETCH(int, first);
    QFETCH(int, end);
    QFETCH(QByteArray, counters);
    SimClock clock;
    Readout readout(1, 3, &clock);
    readout.setRing(1000, first, end);
    QCOMPARE(readout.answer("22FF").mid(5, 12), counters);
    // Record 12 lies inside the ring only in the row with five records. The other rows expect an
    // answer as well, so the readout does not test the number against its counters.
    const QByteArray reply = readout.answer("240012FF");
    const StoredRecord stored = readout.record(12);
    // The time follows the 9 characters of colon, address, code and record number.
    QCOMPARE(reply.mid(9, 12), stored.time.toString("yyMMddHHmmss").toLatin1());
    // The reply has three decimals, so the stored value is rounded the same way before comparing.
    // The values start at 22, after 9 characters of head and 12 of time, and then every 8.
    QCOMPARE(field(reply, 22), std::round(stored.values.x * 1000) / 1000);
    QCOMPARE(field(reply, 30), std::round(stored.values.y * 1000) / 1000);
    QCOMPARE(field(reply, 38), std::round(stored.values.z1 * 1000) / 1000);
    QCOMPARE(field(reply, 46), std::round(stored.values.z2 * 1000) / 1000);
}

void TestReadout::deleteEmptiesTheRing()
{
    SimClock clock;
    Readout readout(5, 1, &clock);
    // Makes sure there is something to delete; with an empty ring the last check would hold even
    // if the command did nothing.
    QVERIFY(readout.firstCounter() != readout.endCounter());
    QCOMPARE(readout.answer("25FF"), QByteArray(":0525FF\r\n"));
    QCOMPARE(readout.firstCounter(), readout.endCounter());
}

void TestReadout::pixelLineShowsTheWire_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("sensor");

    QTest::newRow("X, type 1") << 1 << QByteArray("65FF") << int(Sensor::X);
    QTest::newRow("Y, type 1") << 1 << QByteArray("66FF") << int(Sensor::Y);
    QTest::newRow("Y, type 2") << 2 << QByteArray("66FF") << int(Sensor::Y);
    QTest::newRow("Z1, type 3") << 3 << QByteArray("7803FF") << int(Sensor::Z1);
    QTest::newRow("Z2, type 3") << 3 << QByteArray("7804FF") << int(Sensor::Z2);
}

void TestReadout::pixelLineShowsTheWire()
{
    QFETCH(int, type);
    QFETCH(QByteArray, body);
    QFETCH(int, sensor);
    SimClock clock;
    Readout readout(5, type, &clock);
    const QByteArray reply = readout.answer(body);
    // The code's length without the closing FF, 2 for X and Y and 4 for Z. All later positions in
    // the reply depend on it.
    const int head = body.size() - 2;
    bool ok = false;
    // The number of pixels is sent as four hexadecimal digits right after the echoed code.
    const int count = reply.mid(3 + head, 4).toInt(&ok, 16);
    QVERIFY(ok && count > 0);
    // Each pixel takes two characters. The rest is colon, address, code, count, FF and CR LF: 13
    // for a two-digit code, 15 for a four-digit one.
    QCOMPARE(reply.size(), 2 * count + (head == 2 ? 13 : 15));
    QCOMPARE(reply.mid(1, 2 + head), "05" + body.left(head));
    QVERIFY(reply.endsWith("FF\r\n"));

    // The middle of the longest dark run between bright pixels lies where the wire is; the
    // line's ends are dark too, where the optics no longer reach.
    const int firstPixel = 3 + head + 4;
    // Pixels count from 1, so -1 can mark that nothing was found and, in `runFrom`, that no dark
    // run is open.
    int darkFrom = -1, darkTo = -1;
    int runFrom = -1;
    // One step beyond the last pixel is taken, where the gray value stays at 255. This closes a
    // run that reaches the line's end, so that it is handled like the others.
    for (int i = 1; i <= count + 1; ++i) {
        int gray = 255;
        if (i <= count) {
            gray = reply.mid(firstPixel + 2 * (i - 1), 2).toInt(&ok, 16);
            QVERIFY(ok);
        }
        if (gray < 60 && runFrom < 0)
            runFrom = i;
        if (gray >= 60 && runFrom > 0) {
            // A run counts only when it starts after the first pixel and ends before the line
            // does, which leaves out the dark ends. As both limits start at -1, the length to beat
            // is at first 1, so a single dark pixel is not taken for the wire.
            if (runFrom > 1 && i <= count && i - runFrom > darkTo - darkFrom + 1) {
                darkFrom = runFrom;
                darkTo = i - 1;
            }
            runFrom = -1;
        }
    }
    QVERIFY(darkFrom > 0);
    // Type 1 has pixels of 0.007 mm and the other types 0.014 mm. A 1.5 mm wire thus darkens about
    // 214 or 107 of them.
    const double pitch = type == 1 ? 0.007 : 0.014;
    // The pixel at which the position is 0 mm: 256 for type 1, and about 124.7 otherwise.
    const double zero = type == 1 ? 256 : 64 + 0.85 / 0.014;
    // Dividing by 2.0 keeps the half pixel of a run with an even length. On type 1 a run from 1000
    // to 1213 has its middle at 1106.5, which is 850.5 pixels from zero or about 5.95 mm.
    const double centre = ((darkFrom + darkTo) / 2.0 - zero) * pitch;
    // The true wire position is used, not the reading, because offsets and inversions have no
    // place in the comparison with raw pixels.
    const Reading wire = readout.wirePosition();
    // Indexed with the `Sensor` value of the row, so the order here must match that enumeration.
    const double where[] = {wire.x, wire.y, wire.z1, wire.z2};
    QVERIFY(qAbs(centre - where[sensor]) < 0.05);
    // A 1.5 mm wire covers about 1.5 mm of the sensor.
    QVERIFY(qAbs((darkTo - darkFrom + 1) * pitch - 1.5) < 0.1);
}

QTEST_GUILESS_MAIN(TestReadout)
#include "tst_readout.moc"
