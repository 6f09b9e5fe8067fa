// The trend's kept readings: values, gaps for failures, the directions an instrument has, the
// spans, the nearest reading to a time and the week it keeps.
#include "readings/trenddata.h"

#include <QtTest>

#include <cmath>

using namespace velmora;

namespace {

// The fixed offset of one hour from UTC makes this the same instant on every machine, whatever its
// own time zone.
const QDateTime kStart(QDate(2024, 3, 15), QTime(8, 0, 0), QTimeZone(3600));

// Makes a reading of readout 18, the given seconds after kStart. The texts are filled in only
// where the reading itself says it has the fields, so a failed one keeps them empty as a real one
// would.
LiveReading reading(int seconds, int type, LiveReading::Status status,
                    const QString &x = "+024.264", const QString &y = "+023.730")
{
    LiveReading r;
    r.time = kStart.addSecs(seconds);
    r.address = 18;
    r.instrumentType = type;
    // Type, hasZ and status are set before hasXY() and hasZFields() are asked, since those two can
    // go only by what the reading already holds.
    r.hasZ = type == 3;
    r.status = status;
    if (r.hasXY()) {
        r.x = x;
        r.y = y;
    }
    if (r.hasZFields()) {
        r.z1 = "+015.754";
        r.z2 = "+018.734";
    }
    return r;
}

// A gap cannot be found with ==, because nan is unequal even to itself.
bool isGap(double value)
{
    return std::isnan(value);
}

} // namespace

// Each test fills a TrendData of its own through add() and reads it back by direction, time or
// span. Times come back as seconds since the epoch, so the expected ones are worked out from
// kStart.
class TestTrendData : public QObject
{
    Q_OBJECT
private slots:
    void valuesAndGaps_data();
    void valuesAndGaps();
    void directionsOfTheType();
    void spans();
    void nearest();
    void keepsAWeek();
    void anotherAddressStartsAfresh();
};

void TestTrendData::valuesAndGaps_data()
{
    QTest::addColumn<int>("type");
    // The status travels as an int and is cast back in valuesAndGaps().
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("x");
    // What X, Y, Z1, Z2 hold: a number, or a gap (nan).
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<bool>("marked");
    const double gap = std::nan("");
    using S = LiveReading::Status;
    // Type 1 has no Z, so Z1 and Z2 are gaps, but this is no failure and leaves no mark. The 23.73
    // is the default Y text of reading().
    QTest::newRow("type 1") << 1 << int(S::Ok) << "+024.264"
                            << QList<double>{24.264, 23.73, gap, gap} << false;
    QTest::newRow("type 1 CommError")
        << 1 << int(S::CommError) << "" << QList<double>{gap, gap, gap, gap} << true;
    QTest::newRow("type 3") << 3 << int(S::Ok) << "-001.500"
                            << QList<double>{-1.5, 23.73, 15.754, 18.734} << false;
    // X and Y came: they are kept; Z is a gap; the reading is marked failed.
    QTest::newRow("type 3 Z failed")
        << 3 << int(S::ZFailed) << "+024.264" << QList<double>{24.264, 23.73, gap, gap} << true;
    // Y stays a gap although reading() supplies a text for it: the instrument type decides, and a
    // direction it lacks is no failure.
    QTest::newRow("type 4 has no Y")
        << 4 << int(S::Ok) << "+024.264" << QList<double>{24.264, gap, gap, gap} << false;
    // A field that is not a number as a whole is a gap with the failure mark, not the zero
    // (or the 2) the number rule would read; the other fields stay.
    QTest::newRow("garbled field")
        << 1 << int(S::NotANumber) << "????????" << QList<double>{gap, 23.73, gap, gap} << true;
    QTest::newRow("partly garbled field") << 3 << int(S::NotANumber) << "+02?.295"
                                          << QList<double>{gap, 23.73, 15.754, 18.734} << true;
    // The trend judges the text itself, whoever made the reading.
    QTest::newRow("garbled field counted ok")
        << 1 << int(S::Ok) << "+024.2X4" << QList<double>{gap, 23.73, gap, gap} << true;
    // Blanks around the text do not make it garbled; what is left is a whole number.
    QTest::newRow("blanks around a number")
        << 1 << int(S::Ok) << " 24.264 " << QList<double>{24.264, 23.73, gap, gap} << false;
    QTest::newRow("address error")
        << 1 << int(S::AddressError) << "" << QList<double>{gap, gap, gap, gap} << true;
}

void TestTrendData::valuesAndGaps()
{
    QFETCH(int, type);
    QFETCH(int, status);
    QFETCH(QString, x);
    QFETCH(QList<double>, values);
    QFETCH(bool, marked);
    TrendData data;
    data.add(reading(0, type, static_cast<LiveReading::Status>(status), x));
    QCOMPARE(data.count(), 1);
    // The expected values stand in the order of kTrendDirections: X, Y, Z1, Z2.
    for (int i = 0; i < 4; ++i) {
        const double kept = data.values(kTrendDirections[i]).at(0);
        if (isGap(values.at(i)))
            QVERIFY2(isGap(kept), qPrintable(trendDirectionText(kTrendDirections[i])));
        else
            QCOMPARE(kept, values.at(i));
    }
    // A reading gets one mark at most, even when all of its fields are gaps, and the mark carries
    // the reading's own time.
    QCOMPARE(data.failureTimes().size(), marked ? 1 : 0);
    if (marked)
        QCOMPARE(data.failureTimes().first(), data.times().first());
}

void TestTrendData::directionsOfTheType()
{
    TrendData data;
    data.add(reading(0, 1, LiveReading::Status::Ok));
    QVERIFY(data.has(TrendDirection::X) && data.has(TrendDirection::Y));
    QVERIFY(!data.has(TrendDirection::Z1) && !data.has(TrendDirection::Z2));
    // Cleared between the cases so that each type is judged on its own.
    data.clear();
    // The reading failed and brought no values, yet Z1 and Z2 count as present: has() goes by the
    // type of the instrument, not by what came.
    data.add(reading(0, 3, LiveReading::Status::CommError));
    QVERIFY(data.has(TrendDirection::Z1) && data.has(TrendDirection::Z2));
    data.clear();
    data.add(reading(0, 4, LiveReading::Status::Ok));
    QVERIFY(!data.has(TrendDirection::Y));
    // Only the last reading is left after the clear, so type 3 must be gone from the list.
    QCOMPARE(data.addresses(), QList<int>{18});
    QCOMPARE(data.instrumentTypes(), QList<int>{4});
}

void TestTrendData::spans()
{
    TrendData data;
    // Without readings the range must still be defined; its upper end is 0.
    QCOMPARE(data.range(TrendSpan::All).upper, 0.0);
    // Two hours at ten second steps, 721 readings, so that both shorter spans cut something off.
    for (int s = 0; s <= 7200; s += 10)
        data.add(reading(s, 1, LiveReading::Status::Ok));
    const double first = kStart.toSecsSinceEpoch();
    const double last = first + 7200;
    QCOMPARE(data.range(TrendSpan::All).lower, first);
    QCOMPARE(data.range(TrendSpan::All).upper, last);
    // The spans count back from the newest reading, not from the time now: this one starts 3600
    // seconds before the last.
    QCOMPARE(data.range(TrendSpan::LastHour).lower, last - 3600);
    QCOMPARE(data.range(TrendSpan::Last10Minutes).lower, last - 600);
    QCOMPARE(data.range(TrendSpan::Last10Minutes).upper, last);
}

void TestTrendData::nearest()
{
    TrendData data;
    // With nothing kept there is no index to give, and -1 says so.
    QCOMPARE(data.nearest(0), -1);
    for (int s : {0, 10, 30})
        data.add(reading(s, 1, LiveReading::Status::Ok));
    const double t0 = kStart.toSecsSinceEpoch();
    // A time before the first reading gives the first, one after the last gives the last.
    QCOMPARE(data.nearest(t0 - 100), 0);
    QCOMPARE(data.nearest(t0 + 4), 0);
    // 6 seconds is 4 from the reading at 10 and 6 from the one at 0, so index 1. Below, 21 is 9
    // from 30 and 11 from 10, so index 2.
    QCOMPARE(data.nearest(t0 + 6), 1);
    QCOMPARE(data.nearest(t0 + 21), 2);
    QCOMPARE(data.nearest(t0 + 1000), 2);
}

void TestTrendData::keepsAWeek()
{
    TrendData data;
    // One reading every ten seconds is 360 an hour, which makes 60480 in a week.
    const int week = 7 * 24 * 360;
    QCOMPARE(TrendData::kKeptReadings, week);
    // The oldest reading is the failed one, so that its mark can be seen to go when it is dropped.
    data.add(reading(0, 1, LiveReading::Status::CommError));
    for (int i = 1; i < week; ++i)
        data.add(reading(i * 10, 1, LiveReading::Status::Ok));
    QCOMPARE(data.count(), week);
    QCOMPARE(data.failureTimes().size(), 1);
    // One more: the oldest reading goes, and its failure mark with it.
    data.add(reading(week * 10, 1, LiveReading::Status::Ok));
    QCOMPARE(data.count(), week);
    // The reading at 0 seconds is gone and the one at 10 is now the first.
    QCOMPARE(data.times().first(), kStart.toSecsSinceEpoch() + 10.0);
    QVERIFY(data.failureTimes().isEmpty());
    // The values have to be dropped together with the times, or an index would no longer mean the
    // same reading in both.
    QCOMPARE(data.values(TrendDirection::X).size(), week);
}

void TestTrendData::anotherAddressStartsAfresh()
{
    // Readout 18, then the address box held none (nothing sent), then 18 again, then 05.
    TrendData data;
    // The position in this list times ten is the reading's second; the first 5 is therefore at 40
    // seconds.
    const QList<int> addresses = {18, 18, 0, 18, 5, 5};
    for (int i = 0; i < addresses.size(); ++i) {
        LiveReading r = reading(10 * i, 1,
                                addresses.at(i) > 0 ? LiveReading::Status::Ok
                                                    : LiveReading::Status::AddressError);
        r.address = addresses.at(i);
        data.add(r);
        if (i == 3) {
            // No address is no other readout: the curve goes on.
            QCOMPARE(data.count(), 4);
            QCOMPARE(data.startNote(), QString());
            // The reading keeps its 0 and does not take over the 18 around it.
            QCOMPARE(data.address(2), 0);
        }
    }
    // The first reading from 5 threw out the four before it, leaving itself and the one after.
    QCOMPARE(data.count(), 2);
    QCOMPARE(data.addresses(), QList<int>{5});
    QCOMPARE(data.address(0), 5);
    QCOMPARE(data.times().first(), double(kStart.addSecs(40).toSecsSinceEpoch()));
    // The mark of the reading without an address went with the old trend.
    QVERIFY(data.failureTimes().isEmpty());
    QCOMPARE(data.startNote(),
             QStringLiteral("Readout 05 from 08:00:40: the address changed from 18, the trend "
                            "started afresh"));
    // clear() also forgets the note, not just the readings.
    data.clear();
    QCOMPARE(data.startNote(), QString());
}

QTEST_GUILESS_MAIN(TestTrendData)
#include "tst_trenddata.moc"
