// The service report's own reckoning, without a readout: where a line's peak and the wire's
// shadow are, the readings' spread, the settings rows beside a file of the visit's start.
#include "report/servicereport.h"

#include <QtTest>

#include <cmath>

using namespace velmora;

namespace {

// Builds a line from runs of (count, value). Pixels are numbered from 1 in the expected results,
// so {10, 5}, {40, 200} makes pixels 1 to 10 dark and 11 to 50 lit.
QVector<qint16> line(const QList<QPair<int, int>> &runs)
{
    QVector<qint16> pixels;
    for (const auto &[count, value] : runs)
        pixels += QVector<qint16>(count, qint16(value));
    return pixels;
}

LiveReading reading(int second, const QString &x,
                    LiveReading::Status status = LiveReading::Status::Ok)
{
    LiveReading r;
    r.time = QDateTime(QDate(2027, 1, 2), QTime(9, 0, second), Qt::UTC);
    r.address = 5;
    r.x = x;
    r.y = QStringLiteral("+023.000");
    r.status = status;
    return r;
}

} // namespace

class TestServiceReport : public QObject
{
    Q_OBJECT
private slots:
    void landmarks_data();
    void landmarks();
    void readingsSpread();
};

void TestServiceReport::landmarks_data()
{
    QTest::addColumn<QVector<qint16>>("pixels");
    QTest::addColumn<int>("peak");
    QTest::addColumn<int>("shadow");
    // Dark ends outside the lit span are not the wire's shadow.
    QTest::newRow("shadow in the lit span")
        << line({{10, 5}, {40, 200}, {6, 20}, {40, 210}, {10, 5}}) << 57 << 53;
    QTest::newRow("the first of equal peaks") << line({{5, 0}, {20, 180}, {5, 0}}) << 6 << 0;
    // The dips are pixels 11 to 12 and 23 to 27; the longer one's middle is 25. In the first row
    // the dip covers 51 to 56, whose middle 53.5 is given as 53, and the peak is the first pixel
    // at 210, number 57.
    QTest::newRow("two dips: the longer")
        << line({{10, 200}, {2, 10}, {10, 200}, {5, 10}, {10, 200}}) << 1 << 25;
    QTest::newRow("all dark") << line({{30, 0}}) << 1 << 0;
    QTest::newRow("no pixels") << QVector<qint16>() << 0 << 0;
}

void TestServiceReport::landmarks()
{
    QFETCH(QVector<qint16>, pixels);
    QFETCH(int, peak);
    QFETCH(int, shadow);
    ReportGrayLine gray;
    gray.data.store(pixels);
    findLandmarks(gray, 2);
    QCOMPARE(gray.peakPixel, peak);
    QCOMPARE(gray.shadowPixel, shadow);
    // A shadow of 0 means none was found, so there is no position to compare.
    if (shadow > 0)
        QCOMPARE(gray.shadowMillimetres, grayPixelPosition(2, shadow));
}

void TestServiceReport::readingsSpread()
{
    TrendData readings;
    readings.add(reading(0, QStringLiteral("+024.250")));
    readings.add(reading(10, QString(), LiveReading::Status::CommError));
    readings.add(reading(20, QStringLiteral("+024.300")));
    readings.add(reading(30, QStringLiteral("+024.200")));
    const ReadingsSummary summary = summarizeReadings(readings);
    // The failed reading counts in the total of 4 but not in X's 3 values. The smallest value
    // comes last and the largest before it, so taking the first and last readings would not do. Z
    // is empty, which leaves two directions.
    QCOMPARE(summary.count, 4);
    QCOMPARE(summary.failed, 1);
    QCOMPARE(summary.first, QDateTime(QDate(2027, 1, 2), QTime(9, 0, 0), Qt::UTC));
    QCOMPARE(summary.last, QDateTime(QDate(2027, 1, 2), QTime(9, 0, 30), Qt::UTC));
    QCOMPARE(summary.directions.size(), 2);
    const ReadingSpread &x = summary.directions.first();
    QCOMPARE(x.count, 3);
    QCOMPARE(x.minimum, 24.2);
    QCOMPARE(x.maximum, 24.3);
    // 24.3 less 24.2 is not exactly 0.1 in binary, so a tolerance is used.
    QVERIFY(std::abs(x.spread() - 0.1) < 1e-9);
    QCOMPARE(summarizeReadings(TrendData()).count, 0);
}

QTEST_APPLESS_MAIN(TestServiceReport)
#include "tst_servicereport.moc"
