// The calibration report's residual axis: a span the readout's resolution can show, ticks on
// whole steps and labels that tell them apart.
#include "pictures/calibrationreportwriter.h"

#include <QtTest>

using namespace velmora;

class TestCalibrationReport : public QObject
{
    Q_OBJECT
private slots:
    void residualAxis_data()
    {
        QTest::addColumn<double>("largest");
        QTest::addColumn<double>("halfSpan");
        QTest::newRow("a perfect fit") << 0.0 << kLeastResidualHalfSpan;
        // Float noise of a near-perfect fit is no span of its own: drawn flat at 0.
        QTest::newRow("float noise") << 3.5e-16 << kLeastResidualHalfSpan;
        QTest::newRow("below the least span") << 0.002 << kLeastResidualHalfSpan;
        QTest::newRow("a fifth to spare") << 0.05 << 0.06;
        QTest::newRow("a negative residual") << -0.05 << 0.06;
        QTest::newRow("not a number") << qQNaN() << kLeastResidualHalfSpan;
    }
    void residualAxis()
    {
        QFETCH(double, largest);
        QFETCH(double, halfSpan);
        const ResidualAxis axis = velmora::residualAxis(largest);
        QCOMPARE(axis.halfSpan, halfSpan);
        QVERIFY(axis.ticks.size() >= 3 && axis.ticks.size() <= 17);
        QCOMPARE(axis.labels.size(), axis.ticks.size());
        // 0 is a tick, the ticks lie within the span, and no two labels read alike.
        QVERIFY(axis.ticks.contains(0.0));
        QVERIFY(axis.ticks.first() >= -halfSpan - 1e-12 && axis.ticks.last() <= halfSpan + 1e-12);
        QCOMPARE(QSet<QString>(axis.labels.begin(), axis.labels.end()).size(), axis.labels.size());
        QVERIFY(!axis.labels.contains(QStringLiteral("-0.000")));
    }

    void labelsOfTheLeastSpan()
    {
        const ResidualAxis axis = velmora::residualAxis(1e-15);
        QCOMPARE(axis.labels.first(), QStringLiteral("-0.004"));
        QVERIFY(axis.labels.contains(QStringLiteral("0.000")));
        QCOMPARE(axis.labels.last(), QStringLiteral("0.004"));
    }
};

QTEST_GUILESS_MAIN(TestCalibrationReport)
#include "tst_calibrationreport.moc"
