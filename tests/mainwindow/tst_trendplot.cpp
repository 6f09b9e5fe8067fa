// The trend chart under the mouse: zoom into a dragged rectangle, restore with an up-left
// drag, pan with the right button, and the reading under the mouse.
#include "pictures/trendplot.h"

#include "markingtranslator.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace velmora;

namespace {

// 61 readings of readout 5, from 08:00:00 to 08:10:00 local time. X steps through 20 to 24 over
// and over, Y stays at 23.5, and reading 30, at 08:05:00, failed and has no values.
TrendData tenMinutes()
{
    TrendData data;
    const QDateTime start(QDate(2024, 3, 15), QTime(8, 0, 0));
    for (int i = 0; i <= 60; ++i) {
        LiveReading r;
        r.time = start.addSecs(10 * i);
        r.address = 5;
        r.status = i == 30 ? LiveReading::Status::CommError : LiveReading::Status::Ok;
        if (r.ok()) {
            // Reading 2, for example, gets "+022.000", which the hover test expects back as
            // 22.000.
            r.x = QStringLiteral("+0%1.000").arg(20 + i % 5);
            r.y = QStringLiteral("+023.500");
        }
        data.add(r);
    }
    return data;
}

// Points are in the widget's own coordinates. The stop halfway gives the plot a move while the
// drag is still under way, not just its end point.
void drag(QWidget *widget, Qt::MouseButton button, const QPoint &from, const QPoint &to)
{
    QTest::mousePress(widget, button, {}, from);
    QTest::mouseMove(widget, (from + to) / 2);
    QTest::mouseMove(widget, to);
    QTest::mouseRelease(widget, button, {}, to);
}

} // namespace

// Each test feeds a TrendPlot through plotReadings() and judges it by its caption and its axis
// rects. These stand in a fixed order, X first and the failures last, with Z1 and Z2 between when
// there are any, so first() and last() are enough to find a row.
class TestTrendPlot : public QObject
{
    Q_OBJECT
private slots:
    void zoomRestoreAndPan();
    void hoverTellsTheReading();
    void rowsRebuiltDuringADrag();
    void fewReadingsShowAFewSeconds_data();
    void fewReadingsShowAFewSeconds();
    void savedOnlyWhole_data();
    void savedOnlyWhole();
    void axisNumbersKeepThePoint();
    void followsTheLanguage();
};

// The three drags build on each other: the pan starts from the zoomed range, and the restore has
// to undo both.
void TestTrendPlot::zoomRestoreAndPan()
{
    const TrendData data = tenMinutes();
    TrendPlot plot;
    plot.resize(800, 600);
    plot.show();
    plot.plotReadings(data, TrendSpan::All);
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    QCOMPARE(plot.axisRects().size(), 3); // X, Y, failed
    QCPAxisRect *xRow = plot.axisRects().first();
    const QCPRange full = xRow->axis(QCPAxis::atBottom)->range();
    const QRect area = xRow->rect();

    // Down and to the right zooms. The rectangle starts 100 pixels in and ends at the centre, so
    // it covers less than half of the width, which the check on the size relies on.
    drag(&plot, Qt::LeftButton, area.topLeft() + QPoint(100, 5), area.center());
    const QCPRange zoomed = xRow->axis(QCPAxis::atBottom)->range();
    QVERIFY(zoomed.size() < full.size() / 2);
    // Every row shows the same time.
    QCOMPARE(plot.axisRects().last()->axis(QCPAxis::atBottom)->range(), zoomed);
    QVERIFY(plot.caption().endsWith(QStringLiteral("(zoomed)")));

    // Pulling the picture to the right brings earlier times into view; the width of the range must
    // not change.
    drag(&plot, Qt::RightButton, area.center(), area.center() + QPoint(100, 0));
    const QCPRange panned = xRow->axis(QCPAxis::atBottom)->range();
    QVERIFY(panned.lower < zoomed.lower);
    QVERIFY(qAbs(panned.size() - zoomed.size()) < 1e-6);

    // Up and to the left goes back to the whole range exactly, not to the zoomed one from before
    // the pan.
    drag(&plot, Qt::LeftButton, area.center(), area.topLeft() + QPoint(20, 5));
    QCOMPARE(xRow->axis(QCPAxis::atBottom)->range(), full);
    QVERIFY(plot.caption().endsWith(QStringLiteral("(All)")));
}

void TestTrendPlot::hoverTellsTheReading()
{
    const TrendData data = tenMinutes();
    TrendPlot plot;
    plot.resize(800, 600);
    plot.plotReadings(data, TrendSpan::All);
    // One second past reading 2 is still nearest to it, so the text gives that reading's time, not
    // the time pointed at.
    QCOMPARE(plot.pointText(data.times().at(2) + 1),
             QStringLiteral("08:00:20  Readout 05  X: 22.000  Y: 23.500"));
    // Two seconds before the failed reading, which is named as failed in place of its values.
    QCOMPARE(plot.pointText(data.times().at(30) - 2),
             QStringLiteral("08:05:00  Readout 05  failed"));
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    QSignalSpy pointed(&plot, &TrendPlot::pointed);
    // The middle of the row lies around the middle of the ten minutes, so the text must begin with
    // an hour and minute from 08:00 on.
    QTest::mouseMove(&plot, plot.axisRects().first()->rect().center());
    QVERIFY(!pointed.isEmpty());
    QVERIFY(pointed.last().first().toString().startsWith(QStringLiteral("08:0")));
}

// A reading that brings a new direction rebuilds the rows while a drag is under way: the drag
// then moves nothing, and the next one works on the new rows.
void TestTrendPlot::fewReadingsShowAFewSeconds_data()
{
    QTest::addColumn<int>("readings");
    QTest::newRow("none") << 0;
    // A single reading spans no time at all, so the plot has to widen the range by itself.
    QTest::newRow("one") << 1;
    QTest::newRow("two, ten seconds apart") << 2;
}

void TestTrendPlot::fewReadingsShowAFewSeconds()
{
    QFETCH(int, readings);
    TrendData data;
    const QDateTime start(QDate(2024, 3, 15), QTime(8, 0, 0));
    for (int i = 0; i < readings; ++i) {
        LiveReading r;
        r.time = start.addSecs(10 * i);
        r.address = 5;
        r.x = r.y = QStringLiteral("+024.264");
        data.add(r);
    }
    // Taken before the plot is made, and the time now again after it: the moment the plot used for
    // an empty trend lies between the two.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    TrendPlot plot;
    plot.resize(800, 600);
    plot.plotReadings(data, TrendSpan::All);
    const QCPRange shown = plot.axisRects().first()->axis(QCPAxis::atBottom)->range();
    // Two readings span ten seconds, one or none span nothing; each case must still give an axis
    // of 5 to 30 seconds.
    QVERIFY2(shown.size() >= 5 && shown.size() <= 30, qPrintable(QString::number(shown.size())));
    // Every reading in view; none: the time now.
    const double first = readings > 0 ? double(start.toSecsSinceEpoch()) : double(before);
    const double last =
        readings > 0 ? first + 10 * (readings - 1) : double(QDateTime::currentSecsSinceEpoch());
    QVERIFY(shown.lower <= first && shown.upper >= last);
    // The caption gives the same day at both ends.
    const QString day = QDateTime::fromSecsSinceEpoch(qint64(first)).toString("yyyy-MM-dd");
    QVERIFY2(plot.caption().count(day) == 2, qPrintable(plot.caption()));
}

// The rows are replaced between press and release, once for each button, and then a whole drag is
// made to see that nothing of the broken ones is left.
void TestTrendPlot::rowsRebuiltDuringADrag()
{
    const TrendData xy = tenMinutes();
    TrendData xyz = tenMinutes();
    LiveReading withZ;
    // Ten seconds after the last of the ten minutes, and the only reading with Z, so adding it is
    // what brings in two more rows.
    withZ.time = QDateTime(QDate(2024, 3, 15), QTime(8, 10, 10));
    withZ.address = 5;
    withZ.status = LiveReading::Status::Ok;
    withZ.x = QStringLiteral("+021.000");
    withZ.y = QStringLiteral("+023.500");
    withZ.hasZ = true;
    withZ.z1 = QStringLiteral("+010.000");
    withZ.z2 = QStringLiteral("+011.000");
    xyz.add(withZ);
    TrendPlot plot;
    plot.resize(800, 600);
    plot.show();
    plot.plotReadings(xy, TrendSpan::All);
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    const QPoint at = plot.axisRects().first()->rect().center();
    for (Qt::MouseButton button : {Qt::RightButton, Qt::LeftButton}) {
        QTest::mousePress(&plot, button, {}, at);
        QTest::mouseMove(&plot, at + QPoint(20, 20));
        plot.plotReadings(xyz, TrendSpan::All);
        QCOMPARE(plot.axisRects().size(), 5); // X, Y, Z1, Z2, failed
        // The range after the rebuild is the measure: the rest of the drag and its release must
        // leave it alone.
        const QCPRange shown = plot.axisRects().first()->axis(QCPAxis::atBottom)->range();
        QTest::mouseMove(&plot, at + QPoint(60, 60));
        QTest::mouseRelease(&plot, button, {}, at + QPoint(60, 60));
        QCOMPARE(plot.axisRects().first()->axis(QCPAxis::atBottom)->range(), shown);
        // Back to three rows, so that the second button's turn rebuilds them as well.
        plot.plotReadings(xy, TrendSpan::All);
    }
    // A pan also counts as zoomed in the caption, which shows that this drag took effect.
    drag(&plot, Qt::RightButton, at, at + QPoint(100, 0));
    QVERIFY(plot.caption().endsWith(QStringLiteral("(zoomed)")));
}

namespace {

// A file that cannot be opened gives an empty array, which matches none of the contents the tests
// expect.
QByteArray fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY returns only from this function: after a failed open the failure is recorded, but the
// caller runs on. The file is closed on return, so the text is on disk before a picture is saved
// over it.
void writeOld(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("old picture");
}

} // namespace

// Each format is known by its first bytes, so the check shows that the ending chose the format and
// that the old text is gone.
void TestTrendPlot::savedOnlyWhole_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QByteArray>("begins");
    QTest::newRow("PNG") << ".png" << QByteArray("\x89PNG");
    QTest::newRow("JPEG") << ".jpg" << QByteArray("\xFF\xD8");
    QTest::newRow("PDF") << ".pdf" << QByteArray("%PDF");
}

// An existing picture is replaced by the new one, and kept as it was when the new one cannot
// be written.
void TestTrendPlot::savedOnlyWhole()
{
    QFETCH(QString, ending);
    QFETCH(QByteArray, begins);
    const TrendData data = tenMinutes();
    TrendPlot plot;
    plot.resize(800, 600);
    plot.plotReadings(data, TrendSpan::All);
    QTemporaryDir dir;

    const QString path = dir.filePath(QStringLiteral("trend") + ending);
    writeOld(path);
    // savePicture() returns an empty string when it worked and a message when it did not.
    QCOMPARE(plot.savePicture(path), QString());
    QVERIFY(fileText(path).startsWith(begins));

    // A name as long as a folder entry may be: nothing can be written beside it.
    const QString longest = dir.filePath(QString(255 - ending.size(), QLatin1Char('t')) + ending);
    writeOld(longest);
    QVERIFY(!plot.savePicture(longest).isEmpty());
    QCOMPARE(fileText(longest), QByteArray("old picture"));
    // Just the two pictures: neither the save that worked nor the one that failed may leave a
    // partial file behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

void TestTrendPlot::axisNumbersKeepThePoint()
{
    // A laptop set to a decimal-comma locale: the saved picture shows the axes as drawn.
    const QLocale previous;
    // A widget takes the default locale when it is constructed, so the German one is needed only
    // around the constructor. It is put back at once, or later tests would run with it.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TrendPlot plot;
    QLocale::setDefault(previous);
    plot.resize(800, 600);
    const TrendData data = tenMinutes();
    plot.plotReadings(data, TrendSpan::All);
    // The tick labels are made while drawing, so they have to be drawn before they are read.
    plot.replot();
    QStringList labels;
    for (QCPAxisRect *rect : plot.axisRects())
        labels += rect->axis(QCPAxis::atLeft)->tickVectorLabels().toList();
    // At least one label with a point is required first; with no labels at all, the check for
    // commas would pass without proving anything.
    QVERIFY2(labels.filter(QStringLiteral(".")).size() > 0, qPrintable(labels.join(' ')));
    QVERIFY2(labels.filter(QStringLiteral(",")).isEmpty(), qPrintable(labels.join(' ')));
}

// A language change reaches the failures' row and the caption; the original texts come back.
void TestTrendPlot::followsTheLanguage()
{
    const TrendData data = tenMinutes();
    TrendPlot plot;
    plot.resize(800, 600);
    plot.plotReadings(data, TrendSpan::All);
    // The same axis is asked before, during and after the change, so its label has to change in
    // place, without plotting the readings again.
    QCPAxis *failures = plot.axisRects().last()->axis(QCPAxis::atLeft);
    const QString caption = plot.caption();
    {
        // Texts are marked for as long as this object lives; the end of the block takes the marks
        // away again.
        const MarkedTexts marked;
        QCOMPARE(failures->label(), QStringLiteral("«failed»"));
        QVERIFY2(plot.caption().startsWith(QStringLiteral("«Readout 05, type 1, ")),
                 qPrintable(plot.caption()));
    }
    QCOMPARE(failures->label(), QStringLiteral("failed"));
    QCOMPARE(plot.caption(), caption);
}

// These tests show widgets and so need the full application object, which the guiless main does
// not create.
QTEST_MAIN(TestTrendPlot)
#include "tst_trendplot.moc"
