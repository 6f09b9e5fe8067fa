// The grayscale chart window offscreen: header during and after the read, the series and axes
// it draws, the mouse, the layout after a resize, the save buttons and the saved files.
#include "grayscale/grayread.h"
#include "grayscalewindow/grayscalechart.h"
#include "grayscalewindow/grayscalewindows.h"
#include "link/link.h"
#include "link/readvalues.h"
#include "markingtranslator.h"
#include "pictures/graypicture.h"
#include "pictures/grayplot.h"
#include "recordingprompter.h"
#include "scriptedport.h"
#include "simbus.h"
#include "windowkit/operationscope.h"
#include "windowkit/writtenfileline.h"
#include "windowsysteminput.h"

#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmora;

namespace {

// Builds a pixel line that can be checked by formula: the head, the count as four hex digits, two
// hex digits per pixel, then "FF" and the line end. Pixel i has the value (i * 7) % 256, so three
// pixels on ":0565" give ":05650003070E15FF". With n pixels and a five-character head the line is
// 2n + 13 characters long. Tests recompute the same formula to check values, so the two must
// change together.
QByteArray pixelLine(const QByteArray &head, int count)
{
    // The count is padded to four digits and never cut: 3700 becomes "0E74", while a count above
    // 65535 would widen the field and shift every pixel after it.
    QByteArray line = head + QByteArray::number(count, 16).toUpper().rightJustified(4, '0');
    for (int i = 1; i <= count; ++i)
        line += QByteArray::number((i * 7) % 256, 16).toUpper().rightJustified(2, '0');
    return line + "FF\r\n";
}

// Gives the opening characters of a reply for each direction; a name other than "X", "Y" or "Z1"
// falls through to the Z2 head. The Z heads are two characters longer than the others, so the
// count starts later in those lines.
QByteArray headOf(const QString &direction)
{
    if (direction == QLatin1String("X"))
        return ":0565";
    if (direction == QLatin1String("Y"))
        return ":0566";
    return direction == QLatin1String("Z1") ? ":057803" : ":057804";
}

// One opening of the window against a port that answers with `reply`.
struct Fixture
{
    // The window is built in the body and not in the initialiser list because the context needs
    // its direction first, and the port its responder. The reply is the same whatever line is
    // sent, so a test that cares about the request has to look at the port's record.
    explicit Fixture(const QString &direction, int type, const QByteArray &reply,
                     int replyDelayMs = 1, const QString &address = QStringLiteral("5"))
        : link(&port), tracker(link, &prompter), context{link, Instrument{type}, prompter, tracker,
                                                         [address] { return address; }}
    {
        context.direction = direction;
        port.setResponder([reply](const QByteArray &) { return reply; }, replyDelayMs);
        window = std::make_unique<GrayScaleChart>(context);
    }

    // The order of these members matters: the link takes the port's address, the tracker takes the
    // link and the prompter, and the context is built from all of them. Members are destroyed in
    // reverse, so the window goes first, while what it was given still exists.
    ScriptedPort port;
    Link link;
    RecordingPrompter prompter;
    OperationTracker tracker;
    WindowContext context;
    std::unique_ptr<GrayScaleChart> window;
};

// One opening of the window against a simulated readout 5 that sends its pixel line of
// `pixels` pixels at the line's own pace.
struct SimFixture
{
    // Sets up only the bus and the context. Each test creates its own window afterwards, so that
    // it can close and destroy the window while the simulated readout is still sending, then use
    // the same bus for another exchange.
    explicit SimFixture(int pixels)
        : bus({5}, 2, true),
          tracker(bus.link, &prompter), context{bus.link, bus.instrument, prompter, tracker,
                                                [] { return QStringLiteral("5"); }}
    {
        context.direction = QStringLiteral("X");
        bus.bus().readout(5)->setPixelCount(pixels);
    }

    SimBus bus;
    RecordingPrompter prompter;
    OperationTracker tracker;
    WindowContext context;
};

// Both patterns are anchored at each end, so extra text around the sentence fails the match. The
// second one captures the seconds, which a test compares with the time that the rest of the line
// needs.
const QRegularExpression kFinishingText(QStringLiteral("^Cancelled, \\d+ s to finish$"));
const QRegularExpression kStillSendingText(
    QStringLiteral("^The readout may still be sending its line for about (\\d+) s$"));

// Clicks Cancel once the line is well under way, then calls `finishing` once the window
// shows that the readout is finishing its line.
class CancelMidLine : public QObject
{
public:
    // Polls every 5 ms in two steps, with m_clicked telling which one is due: first wait for 1000
    // characters and click Cancel, then wait for the finishing text. The click and the callback
    // therefore fall on different ticks, with the window's own reaction in between. It keeps a
    // reference to the window, so it must be declared after the window and destroyed before it.
    CancelMidLine(GrayScaleChart &window, std::function<void()> finishing)
        : m_window(window), m_finishing(std::move(finishing))
    {
        m_poll.setInterval(5);
        connect(&m_poll, &QTimer::timeout, this, [this] {
            if (!m_clicked) {
                // A 2500-pixel line has 5013 characters, so at 1000 about four fifths of it is
                // still to come. That leaves time to see the finishing state before the line runs
                // out.
                if (m_window.Progress->isVisible() && m_window.Progress->value() >= 1000) {
                    m_clicked = true;
                    userClick(m_window.Command3);
                }
            } else if (kFinishingText.match(m_window.ProgressText->text()).hasMatch()) {
                // The timer stops before the callback runs: a callback that lets events through
                // would otherwise be entered again by the next tick.
                m_poll.stop();
                m_finishing();
            }
        });
        m_poll.start();
    }
    // The constructor starts the timer and only the finishing step stops it, so this is true only
    // if the finishing text was really seen. Tests check it because a callback that never ran
    // would otherwise go unnoticed.
    bool done() const { return !m_poll.isActive(); }

private:
    GrayScaleChart &m_window;
    std::function<void()> m_finishing;
    QTimer m_poll;
    bool m_clicked = false;
};

// Returns the labels in ascending order of position, since the ticker keeps its ticks in a map
// sorted by coordinate. Both captions stand beyond the last number, so they come out last, which
// the callers rely on. The positions go into the second argument, index for index with the labels.
// The axis must have a text ticker; the cast gives null for another kind.
QStringList tickLabels(const QCPAxis *axis, QVector<double> *positions)
{
    const auto ticker = axis->ticker().dynamicCast<QCPAxisTickerText>();
    QStringList labels;
    // Clearing first lets a caller use one vector for both axes in turn.
    positions->clear();
    for (auto it = ticker->ticks().cbegin(); it != ticker->ticks().cend(); ++it) {
        positions->append(it.key());
        // A caption may carry blanks that keep it clear of the number before it.
        labels.append(it.value().trimmed());
    }
    return labels;
}

// Delivers the event straight to the widget and returns once it has been handled, so the effect
// can be checked on the next line. The point is in the widget's own coordinates. This bypasses the
// window system, unlike userClick and userKey, which the cancel tests use to see how input is
// treated during a read.
void sendMouse(QWidget *widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
               const QPoint &at)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// Follows Qt's convention for a drag: press and release name the button that changed, while the
// moves name none and carry the held button in the button set. On release that set is already
// empty. Two moves are sent, so the handler sees a position on the way as well as the end point.
void drag(QWidget *widget, Qt::MouseButton button, const QPoint &from, const QPoint &to)
{
    sendMouse(widget, QEvent::MouseButtonPress, button, button, from);
    sendMouse(widget, QEvent::MouseMove, Qt::NoButton, button, (from + to) / 2);
    sendMouse(widget, QEvent::MouseMove, Qt::NoButton, button, to);
    sendMouse(widget, QEvent::MouseButtonRelease, button, Qt::NoButton, to);
}

} // namespace

// Qt Test runs the private slots as tests in the order of their declaration, and a slot ending in
// _data supplies the rows for the slot of the same name without it. Each test builds its own port,
// prompter and window, so none depends on what an earlier one left behind.
class TestGrayScaleChart : public QObject
{
    Q_OBJECT
private slots:
    void cancelEndsTheRead_data();
    void cancelEndsTheRead();
    void saveRefusedWhileAnotherOperationRuns();
    void cancelWaitsForTheRestOfTheLine();
    void closedWhileTheLineEnds();
    void closedMidLineSaysTheRestComes();
    void progressTextBesideItsBar();
    void zoomedChartKeepsCaptions_data();
    void zoomedChartKeepsCaptions();
    void mmCaptionClearOfLastNumber_data();
    void mmCaptionClearOfLastNumber();
    void mmCaptionInThePicture_data();
    void mmCaptionInThePicture();
    void menuEntryOpensTheWindow();
    void headerDuringAndAfterTheRead();
    void axesAndBoundaryLines_data();
    void axesAndBoundaryLines();
    void pixelPositions_data();
    void pixelPositions();
    void saveButtons_data();
    void saveButtons();
    void blankAddressClosesTheWindow();
    void mouseZoomRestorePan();
    void mouseTellsThePixel();
    void resizeAfterMinimise();
    void savedPictures_data();
    void savedPictures();
    void pictureThatCannotBeWritten();
    void savedPictureNamesItsRead();
    void savedDataReadBack();
    void dataOverwriteRefused();
    void followsTheLanguage();
};

void TestGrayScaleChart::menuEntryOpensTheWindow()
{
    WindowOpener opener;
    // The registration calls back with a menu entry and its opener; only the grayscale one is
    // kept, and an empty opener afterwards means that the entry was never registered.
    registerGrayScaleWindows([&](MenuWindow window, WindowOpener o) {
        if (window == MenuWindow::GrayScale)
            opener = o;
    });
    QVERIFY(opener);
    Fixture f("Z1", 3, pixelLine(":057803", 3));
    QString caption;
    // The timer is set before the opener is called because the opener shows a modal window and
    // does not return until that window closes. The timer finds the window from inside, notes its
    // title and accepts it. If another window were active, the caption would stay empty and the
    // comparison fail.
    QTimer::singleShot(300, [&] {
        auto *window = qobject_cast<GrayScaleChart *>(QApplication::activeModalWidget());
        if (window) {
            caption = window->windowTitle();
            window->accept();
        }
    });
    opener(nullptr, f.context);
    QCOMPARE(caption, QStringLiteral("Gray Scale Graph"));
    // The fixture has a window of its own, but it is never shown, so the single request recorded
    // here came from the window that the menu entry opened.
    QCOMPARE(f.port.lines(), QList<QByteArray>{":057803FF\r\n"});
}

void TestGrayScaleChart::headerDuringAndAfterTheRead()
{
    // The reply comes after 400 ms and the look at the window after 200 ms, so the look falls
    // inside the read. Keep that gap when changing either number.
    Fixture f("Z1", 3, pixelLine(":057803", 3), 400);
    QString during;
    // Starts as true so that the test fails if the timer never fires during the read; the empty
    // header text above guards in the same way.
    bool saveDuring = true;
    QTimer::singleShot(200, [&] {
        during = f.window->TChart1->header();
        saveDuring = f.window->Command1->isEnabled() || f.window->Command2->isEnabled();
    });
    f.window->show();
    // Runs the whole read before it returns, handling timers meanwhile. That is how the timer
    // above can see the waiting state and the lines below the finished one.
    f.window->Form_Activate();
    QCOMPARE(during, QStringLiteral("Reading grayscale data .... Please wait!"));
    QVERIFY(!saveDuring);
    QCOMPARE(f.window->TChart1->header(),
             QStringLiteral("Grayscale Graph of CCD's Pixels (Z1-direction)"));
    QVERIFY(f.window->Label1->text().contains(QLatin1String("goes left upwards!\n\r    After")));
}

void TestGrayScaleChart::axesAndBoundaryLines_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("lastNumber");
    QTest::addColumn<QVector<double>>("lines");

    QTest::newRow("X on type 2") << "X" << 2 << 50 << QVector<double>{0, 50};
    QTest::newRow("Y on type 1") << "Y" << 1 << 50 << QVector<double>{0, 50};
    // The one row that goes past 50: Y on type 2 covers two stretches of 50 mm, so it has a
    // boundary in the middle and its numbers run to 100.
    QTest::newRow("Y on type 2") << "Y" << 2 << 100 << QVector<double>{0, 50, 100};
    QTest::newRow("Y on type 3") << "Y" << 3 << 50 << QVector<double>{0, 50};
}

void TestGrayScaleChart::axesAndBoundaryLines()
{
    QFETCH(QString, direction);
    QFETCH(int, type);
    QFETCH(int, lastNumber);
    QFETCH(QVector<double>, lines);

    // Three pixels are enough here, since the axes and the red lines depend on direction and type
    // and not on how much of the curve arrived.
    Fixture f(direction, type, pixelLine(headOf(direction), 3));
    f.window->Form_Activate();
    GrayPlot *plot = f.window->TChart1;

    // Series 0 the black curve, then one red line per boundary, each from 0 to 300.
    QCOMPARE(plot->graphCount(), 1 + lines.size());
    QCOMPARE(plot->graph(0)->pen().color(), QColor(Qt::black));
    QCOMPARE(plot->graph(0)->data()->size(), 3);
    for (int i = 0; i < lines.size(); ++i) {
        const QCPGraph *line = plot->graph(1 + i);
        QCOMPARE(line->pen().color(), QColor(Qt::red));
        QCOMPARE(line->data()->size(), 2);
        // Both points of a boundary have the same x and differ only in y, which makes the line
        // vertical.
        QCOMPARE(line->data()->at(0)->key, lines[i]);
        QCOMPARE(line->data()->at(1)->key, lines[i]);
        QCOMPARE(line->data()->at(0)->value, 0.0);
        QCOMPARE(line->data()->at(1)->value, 300.0);
    }

    QCOMPARE(plot->yAxis->range(), QCPRange(0, 300));
    QVector<double> at;
    QStringList expected;
    QVector<double> expectedAt;
    // The numbers stop at 280 although the axis reaches 300: the top position belongs to the
    // caption, which takes the place of a number there.
    for (int v = 0; v <= 280; v += 20) {
        expected << QString::number(v);
        expectedAt << v;
    }
    // This comparison does two things besides comparing: tickLabels fills the positions that the
    // next line checks, and << appends the caption to the expected list itself. The order of the
    // two lines matters, and both lists are cleared before the x axis.
    QCOMPARE(tickLabels(plot->yAxis, &at), expected << "GrayScale");
    QCOMPARE(at, expectedAt << 300);

    expected.clear();
    expectedAt.clear();
    for (int mm = 0; mm <= lastNumber; mm += 5) {
        expected << QString::number(mm);
        expectedAt << mm;
    }
    QCOMPARE(tickLabels(plot->xAxis, &at), expected << "(mm)");
    // The plus binds tighter than <<, so this appends one position: 51.5 when the last number is
    // 50, and 101.5 when it is 100.
    QCOMPARE(at, expectedAt << lastNumber + 1.5);
    // The full view shows every label and line.
    QVERIFY(plot->xAxis->range().contains(lastNumber + 1.5));
    // The curve starts left of zero: on type 2 the first pixel lies at -1.732 mm. A view beginning
    // at 0 would cut off the start of the line.
    QVERIFY(plot->xAxis->range().contains(-1.7));
}

void TestGrayScaleChart::pixelPositions_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("pixel");
    QTest::addColumn<double>("mm");

    // The rows fix both the pixel pitch and the offset of a type. On type 1, pixels 1 and 1000 are
    // 6.993 mm apart, which is 0.007 mm per pixel. On type 2, pixels 125 and 3700 are 50.05 mm
    // apart, which is 0.014 mm per pixel. Pixel 125 is the first one right of zero on type 2.
    QTest::newRow("type 1 pixel 1") << 1 << 3 << 1 << -1.785;
    QTest::newRow("type 1 pixel 1000") << 1 << 1000 << 1000 << 5.208;
    QTest::newRow("type 2 pixel 125") << 2 << 125 << 125 << 0.004;
    QTest::newRow("type 2 pixel 3700") << 2 << 3700 << 3700 << 50.054;
}

void TestGrayScaleChart::pixelPositions()
{
    QFETCH(int, type);
    QFETCH(int, count);
    QFETCH(int, pixel);
    QFETCH(double, mm);

    Fixture f("X", type, pixelLine(":0565", count));
    f.window->Form_Activate();
    const QCPGraph *curve = f.window->TChart1->graph(0);
    QCOMPARE(curve->data()->size(), count);
    // Pixels count from 1 and the curve's points from 0, hence the minus one. The tolerance is
    // absolute because QCOMPARE compares doubles relative to their size, and a small result such
    // as 0.004, left over from subtracting larger numbers, may carry more rounding error than that
    // allows.
    QVERIFY(qAbs(curve->data()->at(pixel - 1)->key - mm) < 1e-9);
    // For pixel 1000 this is 7000 % 256 = 88, and for pixel 3700 it is 25900 % 256 = 44.
    QCOMPARE(curve->data()->at(pixel - 1)->value, double((pixel * 7) % 256));
}

void TestGrayScaleChart::saveButtons_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("portOpen");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("curvePoints");

    QTest::newRow("stored") << "X" << pixelLine(":0565", 3) << true << true << 3;
    // One digit short: three pixels and the closing two digits need eight digits after the count,
    // and only seven follow.
    QTest::newRow("failed check") << "X" << QByteArray(":05650003007FFFF\r\n") << true << false
                                  << 0;
    // The Z readers skip only the storing of a line that fails its check: the saves stay.
    QTest::newRow("Z1 echo 7804") << "Z1" << pixelLine(":057804", 3) << true << true << 0;
    QTest::newRow("Z2 one pixel digit short")
        << "Z2" << QByteArray(":0578040003007FFFF\r\n") << true << true << 0;
    QTest::newRow("Y failed check")
        << "Y" << QByteArray(":05660003007FFFF\r\n") << true << false << 0;
    // An absent reply, unlike a line that fails its check, leaves the saves enabled on Y even
    // though there is no curve. The next row shows the same for a port that is closed.
    QTest::newRow("no reply") << "Y" << QByteArray() << true << true << 0;
    QTest::newRow("Y with the port closed") << "Y" << QByteArray() << false << true << 0;
}

void TestGrayScaleChart::saveButtons()
{
    QFETCH(QString, direction);
    QFETCH(QByteArray, reply);
    QFETCH(bool, portOpen);
    QFETCH(bool, enabled);
    QFETCH(int, curvePoints);

    Fixture f(direction, 2, reply);
    // Closed after the window was built and before the read starts, so it is the read that meets
    // the closed port.
    if (!portOpen)
        f.port.close();
    f.window->show();
    f.window->Form_Activate();
    // A failed read leaves the window open; only the blank address makes it close itself.
    QVERIFY(f.window->isVisible());
    QCOMPARE(f.window->Command1->isEnabled(), enabled);
    QCOMPARE(f.window->Command2->isEnabled(), enabled);
    QCOMPARE(f.window->TChart1->graph(0)->data()->size(), curvePoints);
    QCOMPARE(f.window->TChart1->header(), grayChartTitle(direction));
    // The number of messages follows the curve and not the buttons: each row without points
    // expects exactly one, also where saving stays enabled.
    QCOMPARE(f.prompter.messages().size(), curvePoints > 0 ? 0 : 1);
}

void TestGrayScaleChart::blankAddressClosesTheWindow()
{
    // Two blanks instead of an empty text, so the address must be trimmed before it is judged. The
    // empty record of the port below shows that the check comes before anything is sent.
    Fixture f("X", 2, pixelLine(":0565", 3), 1, QStringLiteral("  "));
    f.window->show();
    f.window->Form_Activate();
    QVERIFY(!f.window->isVisible());
    QCOMPARE(f.window->result(), int(QDialog::Rejected));
    QCOMPARE(f.prompter.messages(), QStringList{"Please input the sensor No!"});
    QVERIFY(f.port.written().isEmpty());
}

void TestGrayScaleChart::mouseZoomRestorePan()
{
    Fixture f("X", 2, pixelLine(":0565", 3700));
    f.window->show();
    f.window->Form_Activate();
    GrayPlot *plot = f.window->TChart1;
    // Kept before the first drag, as the restored view has to equal exactly this range.
    const QCPRange fullX = plot->xAxis->range();
    const QRect area = plot->axisRect()->rect();
    const QPoint from = area.topLeft() + QPoint(area.width() / 4, area.height() / 4);
    const QPoint to = area.topLeft() + QPoint(area.width() / 2, area.height() / 2);

    // Left towards the lower right: the dragged rectangle fills the chart.
    const double x0 = plot->xAxis->pixelToCoord(from.x());
    const double x1 = plot->xAxis->pixelToCoord(to.x());
    const double yTop = plot->yAxis->pixelToCoord(from.y());
    const double yBottom = plot->yAxis->pixelToCoord(to.y());
    drag(plot, Qt::LeftButton, from, to);
    QVERIFY(qAbs(plot->xAxis->range().lower - x0) < 1e-6);
    QVERIFY(qAbs(plot->xAxis->range().upper - x1) < 1e-6);
    QVERIFY(qAbs(plot->yAxis->range().lower - yBottom) < 1e-6);
    QVERIFY(qAbs(plot->yAxis->range().upper - yTop) < 1e-6);

    // Right: the view moves with the mouse; the width stays.
    const QCPRange zoomed = plot->xAxis->range();
    // Taken in the zoomed view, before the pan. The drag goes left by a quarter of the chart's
    // width, so the shift is negative, about minus a quarter of the visible range, and the lower
    // end is expected to rise by that amount.
    const double shift = plot->xAxis->pixelToCoord(from.x()) - plot->xAxis->pixelToCoord(to.x());
    drag(plot, Qt::RightButton, to, from);
    // Makes sure that the pan covers a real distance; with a shift near zero the next check would
    // pass even if the view had not moved.
    QVERIFY(qAbs(shift) > 1);
    QVERIFY(qAbs(plot->xAxis->range().lower - (zoomed.lower - shift)) < 1e-6);
    QVERIFY(qAbs(plot->xAxis->range().size() - zoomed.size()) < 1e-9);

    // Left towards the upper left: the full view again.
    drag(plot, Qt::LeftButton, to, from);
    QCOMPARE(plot->xAxis->range(), fullX);
    QCOMPARE(plot->yAxis->range(), QCPRange(0, 300));
    // Zooming changes only the visible range: the curve still has all its points.
    QCOMPARE(plot->graph(0)->data()->size(), 3700);
}

void TestGrayScaleChart::mouseTellsThePixel()
{
    Fixture f("X", 2, pixelLine(":0565", 3700));
    f.window->show();
    f.window->Form_Activate();
    GrayPlot *plot = f.window->TChart1;
    // Works back from a known pixel to the screen: pixel 1000 on type 2 lies at 14 - 1.746 =
    // 12.254 mm. Turning the coordinate into a whole screen pixel drops the fraction, so the pixel
    // named can differ slightly from 1000.
    const QPoint at(plot->xAxis->coordToPixel(grayPixelPosition(2, 1000)),
                    plot->axisRect()->center().y());
    sendMouse(plot, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, at);
    // One screen pixel spans a few sensor pixels: the one named lies within them, and its
    // position and value are its own.
    const QRegularExpression readout("^Pixel (\\d+): (-?\\d+\\.\\d{3}) mm, gray (\\d+)$");
    const QRegularExpressionMatch match = readout.match(f.window->PixelReadout->text());
    QVERIFY2(match.hasMatch(), qPrintable(f.window->PixelReadout->text()));
    const int pixel = match.captured(1).toInt();
    QVERIFY(qAbs(pixel - 1000) <= 5);
    // Checked against the pixel that was named and not against 1000, so position and value must
    // belong together even when a neighbour was picked.
    QCOMPARE(match.captured(2), QString::number(grayPixelPosition(2, pixel), 'f', 3));
    QCOMPARE(match.captured(3).toInt(), (pixel * 7) % 256);

    // A move to the corner of the widget, away from the curve, must empty the text and not leave
    // the last pixel standing.
    sendMouse(plot, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, QPoint(1, 1));
    QCOMPARE(f.window->PixelReadout->text(), QString());
}

void TestGrayScaleChart::resizeAfterMinimise()
{
    Fixture f("X", 2, pixelLine(":0565", 3));
    f.window->show();
    f.window->Form_Activate();
    // The header area keeps its height through the resize, so the chart's top is taken here and
    // used again in the expected rectangle.
    const int top = f.window->TChart1->y();
    f.window->showMinimized();
    // Lets the minimising take effect before the window is restored; the second call below does
    // the same for the resize before the geometry is read.
    QCoreApplication::processEvents();
    f.window->showNormal();
    f.window->resize(1100, 760);
    QCoreApplication::processEvents();
    // The chart takes the full width and everything from its old top down to the window's lower
    // edge.
    QCOMPARE(f.window->TChart1->geometry(), QRect(0, top, 1100, 760 - top));
}

void TestGrayScaleChart::savedPictures_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("format");
    const QString jpg = QStringLiteral("JPEG picture(*.jpg)");
    const QString png = QStringLiteral("PNG picture(*.png)");
    QTest::newRow("jpeg") << "chart.jpg" << jpg << "chart.jpg" << QByteArray("jpeg");
    // With no ending typed, the chosen filter supplies it. In the last row, an ending that was
    // typed wins over the filter: "chart.png" stays a PNG although JPEG was chosen.
    QTest::newRow("no ending, JPEG chosen") << "chart" << jpg << "chart.jpg" << QByteArray("jpeg");
    QTest::newRow("no ending, PNG chosen") << "chart" << png << "chart.png" << QByteArray("png");
    QTest::newRow("png") << "chart.png" << png << "chart.png" << QByteArray("png");
    QTest::newRow("png typed, JPEG chosen")
        << "chart.png" << jpg << "chart.png" << QByteArray("png");
}

void TestGrayScaleChart::savedPictures()
{
    QFETCH(QString, typed);
    QFETCH(QString, filter);
    QFETCH(QString, written);
    QFETCH(QByteArray, format);

    QTemporaryDir dir;
    const QString path = dir.filePath(written);
    // Plants a file under the final name, not the typed one. Its text is no picture, so the read
    // further down can only succeed if the save replaced it.
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an older file");
    old.close();

    Fixture f("X", 2, pixelLine(":0565", 3700));
    f.window->show();
    f.window->Form_Activate();
    // An existing picture is replaced without a question (the file dialog asks none either).
    f.prompter.answerFiles({{dir.filePath(typed), filter, false}});
    f.window->Command1->click();
    QCOMPARE(f.prompter.fileQuestions().size(), 1);
    QCOMPARE(f.prompter.fileQuestions().first().filters,
             (QStringList{"JPEG picture(*.jpg)", "PNG picture(*.png)"}));
    QVERIFY(f.prompter.messages().isEmpty());
    QCOMPARE(f.prompter.questions(), QStringList());
    QImageReader reader(path);
    // The format comes from the reader and is compared separately from the name, so a JPEG written
    // under a .png name would not pass as a PNG.
    QCOMPARE(reader.format(), format);
    const QImage picture = reader.read();
    QCOMPARE(picture.size(), f.window->TChart1->size());
    // The window names the file on a line of its own, below the hint.
    QVERIFY(f.window->FileLine->isVisible());
    QCOMPARE(f.window->FileLine->text(), "Wrote " + QDir::toNativeSeparators(path));
    QVERIFY(f.window->FileLine->y() >= f.window->Label1->geometry().bottom());
    QVERIFY(f.window->TChart1->y() >= f.window->FileLine->geometry().bottom());
}

// The saved picture carries the read's note in small type in its top left corner; the chart
// on screen stays without it.
void TestGrayScaleChart::savedPictureNamesItsRead()
{
    // A hand-made result with a fixed time, so the text of the note can be compared exactly; the
    // saved picture below carries the time of a real read.
    GrayReadResult read;
    read.address = 5;
    read.readAt = QDateTime(QDate(2024, 3, 15), QTime(12, 0, 5));
    QCOMPARE(grayReadNote(read, "Z1", 3),
             QStringLiteral("Readout 5, Z1 sensor, type 3\nRead 2024-03-15 12:00:05"));

    QTemporaryDir dir;
    // PNG loses nothing, so each pixel that differs comes from the note. JPEG would change pixels
    // all over the picture.
    const QString path = dir.filePath("chart.png");
    Fixture f("X", 2, pixelLine(":0565", 3700));
    f.window->show();
    f.window->Form_Activate();
    f.prompter.answerFile(path);
    f.window->Command1->click();
    const QImage saved = QImage(path).convertToFormat(QImage::Format_RGB32);
    // The chart is drawn again at the saved size, and both images are brought to the same format,
    // so that they can be compared pixel by pixel.
    const QImage screen = f.window->TChart1->toPixmap(saved.width(), saved.height())
                              .toImage()
                              .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(saved.size(), screen.size());
    // Starts empty and grows to the smallest rectangle around the differing pixels. One difference
    // far from the corner would stretch it past the limits checked below.
    QRect differing;
    for (int y = 0; y < saved.height(); ++y)
        for (int x = 0; x < saved.width(); ++x)
            if (saved.pixel(x, y) != screen.pixel(x, y))
                differing |= QRect(x, y, 1, 1);
    QVERIFY2(!differing.isEmpty(), "the saved picture says nothing more than the screen");
    // Two lines of small type in the corner, clear of the header in the middle.
    QVERIFY2(differing.right() < saved.width() / 3 && differing.bottom() < 40,
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(differing.x())
                            .arg(differing.y())
                            .arg(differing.width())
                            .arg(differing.height())));
    // A minimum height, so that a few stray pixels do not count as the note.
    QVERIFY(differing.height() >= 12);
}

void TestGrayScaleChart::pictureThatCannotBeWritten()
{
    QTemporaryDir dir;
    // The folder in this path does not exist, so opening the file fails and nothing can be left
    // behind.
    const QString path = dir.filePath("missing/chart.jpg");
    Fixture f("X", 2, pixelLine(":0565", 3));
    f.window->Form_Activate();
    f.prompter.answerFile(path);
    f.window->Command1->click();
    QCOMPARE(f.prompter.messages().size(), 1);
    // The message names the path and then gives a reason on the next line. The length check that
    // follows requires some reason to be there without fixing its words, which depend on the
    // system.
    QVERIFY(f.prompter.messages().first().startsWith("Cannot save " + path + "\r\n"));
    QVERIFY(f.prompter.messages().first().size() >
            QString("Cannot save \r\n").size() + path.size());
    QVERIFY(!QFile::exists(path));
    // isHidden is used because this window is never shown: isVisible would be false for each of
    // its children, whether hidden on purpose or not.
    QVERIFY(f.window->FileLine->isHidden());

    // Cancel stays silent.
    f.prompter.answerFiles({});
    f.window->Command1->click();
    f.window->Command2->click();
    // Still the one message from the failed save: neither of the two cancelled dialogs added
    // another.
    QCOMPARE(f.prompter.messages().size(), 1);
}

void TestGrayScaleChart::savedDataReadBack()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("gray");
    // Written out by hand to get the values 00, 7F and FF, which are 0, 127 and 255: both ends of
    // the range and a middle value.
    Fixture f("X", 2, QByteArray(":05650003007FFFFF\r\n"));
    f.window->Form_Activate();
    f.prompter.answerFile(path);
    f.window->Command2->click();
    QCOMPARE(f.prompter.fileQuestions().first().filters.first(),
             QStringLiteral("Database file(*.mdb)"));
    QVERIFY(f.prompter.messages().isEmpty());

    // The name typed without an ending gets the chosen filter's.
    QProcess sqlite;
    // The .mdb file is an SQLite database, so the sqlite3 command-line program can read it
    // independently of the code under test. That program has to be installed on the machine
    // running the test.
    sqlite.start("sqlite3",
                 {path + ".mdb", "select sn, hd from data order by sn; pragma table_info(data);"});
    QVERIFY(sqlite.waitForFinished(10000));
    const QStringList lines =
        QString::fromUtf8(sqlite.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // The first statement prints three rows of pixel number and value. The second prints one row
    // per column, beginning with its index, name and type, which the two checks below read.
    QCOMPARE(lines.mid(0, 3), (QStringList{"1|0", "2|127", "3|255"}));
    QVERIFY(lines.value(3).startsWith("0|sn|SMALLINT"));
    QVERIFY(lines.value(4).startsWith("1|hd|SMALLINT"));
    QCOMPARE(f.window->FileLine->text(), "Wrote " + QDir::toNativeSeparators(path + ".mdb"));

    // CSV when the name asks for it.
    const QString csv = dir.filePath("gray.csv");
    f.prompter.answerFile(csv);
    f.window->Command2->click();
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file is opened without text mode, so the line ends are compared as well: a bare line
    // feed after each row, including the last.
    QCOMPARE(file.readAll(), QByteArray("sn,hd\n1,0\n2,127\n3,255\n"));
    QCOMPARE(f.window->FileLine->text(), "Wrote " + QDir::toNativeSeparators(csv));
}

void TestGrayScaleChart::dataOverwriteRefused()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("gray.mdb");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("keep me");
    old.close();

    Fixture f("X", 2, pixelLine(":0565", 3));
    // Assigned in place so that the object keeps its address, which the tracker received in the
    // fixture's constructor. The new one answers the first question with no.
    f.prompter = RecordingPrompter({false});
    f.window->Form_Activate();
    f.prompter.answerFile(path);
    f.window->Command2->click();
    // The question must arrive as a destructive one. Data files ask before replacing, whereas
    // pictures are replaced without a question.
    QCOMPARE(f.prompter.destructiveQuestions(),
             QStringList{"File already exists, overwrite this file?"});
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("keep me"));
}

void TestGrayScaleChart::cancelEndsTheRead_data()
{
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("Cancel clicked") << false;
    QTest::newRow("Escape pressed") << true;
}

void TestGrayScaleChart::cancelEndsTheRead()
{
    // A line of 3700 pixels at the line's own pace (about 8 s); Cancel comes as the window
    // system delivers it, while the line arrives and input is held back.
    QFETCH(bool, byEscape);
    Fixture f("X", 2, QByteArray());
    const QByteArray line = pixelLine(":0565", 3700);
    // Returning nothing and streaming the line instead lets it arrive piece by piece, so there is
    // a stretch of time in which to cancel. The line and the fixture are captured by reference and
    // outlive the read.
    f.port.setResponder([&](const QByteArray &) {
        f.port.streamAfter(1, line);
        return QByteArray();
    });
    bool cancelShown = false;
    QTimer poll;
    poll.setInterval(5);
    connect(&poll, &QTimer::timeout, f.window.get(), [&] {
        // 200 of the 7413 characters of a 3700-pixel line: the read has clearly begun and is far
        // from its end.
        if (f.window->Progress->value() < 200)
            return;
        // Stopped first so that the clicks are sent once.
        poll.stop();
        cancelShown = f.window->Command3->isVisible();
        // A click on a save button sent ahead of Cancel. It must neither reach the button now nor
        // be delivered after the read has ended.
        userClick(f.window->Command1);
        if (byEscape)
            userKey(f.window->Command3, Qt::Key_Escape);
        else
            userClick(f.window->Command3);
    });
    poll.start();
    // The read starts once the window is on screen.
    f.window->show();
    QTRY_VERIFY(!poll.isActive());
    QTRY_VERIFY(!f.window->Progress->isVisible());

    QVERIFY(cancelShown);
    // Nothing stored, no message, and the save buttons as they were before the read.
    QCOMPARE(f.window->grayData().count(), 0);
    QCOMPARE(f.prompter.messages(), QStringList());
    QVERIFY(f.window->isVisible());
    // No line to save: the window reads once, so nothing came before the cancelled line.
    QVERIFY(!f.window->Command1->isEnabled());
    QVERIFY(!f.window->Command2->isEnabled());
    QCOMPARE(f.window->PixelReadout->text(), QStringLiteral("Read cancelled"));
    QVERIFY(!f.window->Command3->isVisible());
    QCOMPARE(f.window->TChart1->header(), grayChartTitle(QStringLiteral("X")));
    // The held click on "Save Graph" asked for no file.
    QCOMPARE(f.port.lines().size(), 1);
}

void TestGrayScaleChart::cancelWaitsForTheRestOfTheLine()
{
    // A line of 2500 pixels (about 5 s) cancelled after its first second: the window says the
    // readout is finishing its line until it has, a second Cancel and Escape meanwhile end
    // nothing, and the next exchange gets its reply whole.
    SimFixture f(2500);
    GrayScaleChart window(f.context);
    // Both flags start with the value that fails the test, so they pass only if the callback ran
    // and set them.
    bool cancelEnabled = true;
    bool lineGoingOn = false;
    CancelMidLine cancel(window, [&] {
        cancelEnabled = window.Command3->isEnabled();
        // Asks the simulated bus itself, so the window's finishing text is checked against a
        // readout that really is still sending.
        lineGoingOn = !f.bus.bus().isIdle();
        userClick(window.Command3);
        userKey(window.Command3, Qt::Key_Escape);
    });
    window.show();
    // The cancelling and the callback both happen inside this call; when it returns, the wait for
    // the rest of the line is over.
    window.Form_Activate();

    QVERIFY(cancel.done());
    QVERIFY(lineGoingOn);
    QVERIFY(!cancelEnabled);
    // The read ended only once the readout had sent its whole line.
    QVERIFY(f.bus.bus().isIdle());
    QVERIFY(window.isVisible());
    QVERIFY(!window.Progress->isVisible() && !window.ProgressText->isVisible());
    QCOMPARE(window.PixelReadout->text(), QStringLiteral("Read cancelled"));
    QVERIFY(window.PixelReadout->isVisible());
    QVERIFY(!window.Command1->isEnabled() && !window.Command2->isEnabled());
    QCOMPARE(window.grayData().count(), 0);
    QCOMPARE(window.TChart1->header(), grayChartTitle(QStringLiteral("X")));
    QVERIFY(f.prompter.messages().isEmpty());

    const ValueReading reading = ReadValues(f.bus.link, f.bus.instrument, 5);
    QVERIFY2(reading.ok, qPrintable(reading.line));
    // One request for the pixel line and one for the values: a repeated request after a garbled
    // reply would make it three.
    QCOMPARE(f.bus.frames().size(), 2);
    QVERIFY(f.bus.frames().at(0).startsWith(QLatin1String(":0565")));
}

void TestGrayScaleChart::closedWhileTheLineEnds()
{
    // The window closed by the window manager while the readout finishes its cancelled line:
    // it goes at once, and the next exchange waits for the line's end and gets its reply whole.
    SimFixture f(2500);
    bool lineGoingOn = false;
    {
        GrayScaleChart window(f.context);
        // Declared after the window, so it is destroyed before the window it refers to.
        CancelMidLine cancel(window, [&] { userClose(&window); });
        window.exec();
        QVERIFY(cancel.done());
        QCOMPARE(window.result(), int(QDialog::Rejected));
        // Read straight after exec returns. Idle here would mean that closing had waited for the
        // line.
        lineGoingOn = !f.bus.bus().isIdle();
    }
    QVERIFY(lineGoingOn);
    // The window is already destroyed at this point, so the wait for the line's end cannot depend
    // on it; only the bus and its link are left.
    const ValueReading reading = ReadValues(f.bus.link, f.bus.instrument, 5);
    QVERIFY2(reading.ok, qPrintable(reading.line));
    QCOMPARE(f.bus.frames().size(), 2);
    QCOMPARE(f.prompter.messages().size(), 1);
    QVERIFY2(kStillSendingText.match(f.prompter.messages().first()).hasMatch(),
             qPrintable(f.prompter.messages().first()));
}

// Closed in the middle of the line, without Cancel first: the window goes at once and says
// that the readout is still sending, and for about how long (the rest of a 2500-pixel line
// at 9600 baud, a few seconds).
void TestGrayScaleChart::closedMidLineSaysTheRestComes()
{
    SimFixture f(2500);
    int shownAtClose = 0;
    {
        GrayScaleChart window(f.context);
        QTimer poll;
        poll.setInterval(5);
        // The window is the connection's context object, so the poll can no longer fire into it
        // once it is destroyed.
        QObject::connect(&poll, &QTimer::timeout, &window, [&] {
            if (!window.Progress->isVisible() || window.Progress->value() < 1000)
                return;
            poll.stop();
            // Kept in a variable outside the block because the window is gone when the value is
            // checked.
            shownAtClose = window.Progress->value();
            userClose(&window);
        });
        poll.start();
        window.exec();
        QCOMPARE(window.result(), int(QDialog::Rejected));
    }
    QVERIFY(shownAtClose >= 1000);
    QCOMPARE(f.prompter.messages().size(), 1);
    const QRegularExpressionMatch said = kStillSendingText.match(f.prompter.messages().first());
    QVERIFY2(said.hasMatch(), qPrintable(f.prompter.messages().first()));
    // 5013 characters in all at about 1.04 ms each, at least 1000 of them in by the close.
    const int seconds = said.captured(1).toInt();
    // At most 4013 characters are left, and 4013 * 1.04 ms is about 4.2 s, so 5 is the upper limit
    // once rounded up. The lower limit rules out a text saying 0 s.
    QVERIFY2(seconds >= 1 && seconds <= 5, qPrintable(said.captured(1)));
    // The next exchange waits for the line's end and gets its reply whole.
    const ValueReading reading = ReadValues(f.bus.link, f.bus.instrument, 5);
    QVERIFY2(reading.ok, qPrintable(reading.line));
}

void TestGrayScaleChart::saveRefusedWhileAnotherOperationRuns()
{
    Fixture f("X", 2, pixelLine(":0565", 3));
    f.window->show();
    f.window->Form_Activate();
    {
        // The scope object stands for the other operation and ends with the block. Clicks inside
        // the block must not open a file dialog.
        OperationScope other(f.tracker);
        QTest::mouseClick(f.window->Command1, Qt::LeftButton);
        QTest::mouseClick(f.window->Command2, Qt::LeftButton);
    }
    QVERIFY(f.prompter.fileQuestions().isEmpty());
    // The same click after the scope has ended. Without it, a button that never worked would also
    // pass the check above.
    QTest::mouseClick(f.window->Command1, Qt::LeftButton);
    QCOMPARE(f.prompter.fileQuestions().size(), qsizetype(1));
}

void TestGrayScaleChart::progressTextBesideItsBar()
{
    Fixture f("X", 3, pixelLine(":0565", 3));
    f.window->show();
    GrayProgress progress;
    progress.received = 1200;
    progress.expected = 3700;
    progress.secondsLeft = 27.6;
    // Called directly without a read, so the text can be checked for exact numbers: 27.6 seconds
    // are shown rounded, as 28.
    f.window->showProgress(progress);
    QVERIFY(f.window->Progress->isVisible() && f.window->ProgressText->isVisible());
    QVERIFY(!f.window->Progress->isTextVisible());
    QCOMPARE(f.window->ProgressText->text(), QStringLiteral("1200 of 3700, 28 s left"));
    QVERIFY(!f.window->Progress->geometry().intersects(f.window->ProgressText->geometry()));
    QVERIFY(f.window->rect().contains(f.window->ProgressText->geometry()));
    QVERIFY(!f.window->ProgressText->geometry().intersects(f.window->Command3->geometry()));
    // The longest line's count is shown whole, not cut at the label's edge.
    progress.received = 40013;
    progress.expected = 40013;
    progress.secondsLeft = 42;
    f.window->showProgress(progress);
    const QLabel *text = f.window->ProgressText;
    // Measures the text in the label's own font against the space inside the label, since a label
    // cuts off text that is too wide without any error.
    QVERIFY2(text->fontMetrics().horizontalAdvance(text->text()) <= text->contentsRect().width(),
             qPrintable(text->text()));
    // So is the finishing state's longest, the rest of the longest line.
    progress.finishing = true;
    // The count no longer appears once finishing is set; only the seconds do, here 41.7 rounded to
    // 42.
    progress.received = 1;
    progress.secondsLeft = 41.7;
    f.window->showProgress(progress);
    QCOMPARE(text->text(), QStringLiteral("Cancelled, 42 s to finish"));
    QVERIFY2(text->fontMetrics().horizontalAdvance(text->text()) <= text->contentsRect().width(),
             qPrintable(text->text()));
    QVERIFY(!f.window->Command3->isEnabled());
}

void TestGrayScaleChart::zoomedChartKeepsCaptions_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("zoomed, type 1") << 1 << Qt::LeftButton;
    QTest::newRow("zoomed, type 3") << 3 << Qt::LeftButton;
    QTest::newRow("panned") << 3 << Qt::RightButton;
}

// A zoomed or panned view keeps both captions and numbers that fit it; the full view comes
// back with the drawing's own labels.
void TestGrayScaleChart::zoomedChartKeepsCaptions()
{
    QFETCH(int, type);
    QFETCH(Qt::MouseButton, button);
    Fixture f("X", type, pixelLine(":0565", 3700));
    f.window->show();
    f.window->Form_Activate();
    GrayPlot *plot = f.window->TChart1;
    const QPoint from(plot->width() / 3, plot->height() / 3);
    // The same movement down and to the right zooms with the left button and pans with the right
    // one, so one test body serves both kinds of row.
    drag(plot, button, from, from + QPoint(60, 80));
    plot->replot();
    for (QCPAxis *axis : {plot->xAxis, plot->yAxis}) {
        QVector<double> at;
        const QStringList labels = tickLabels(axis, &at);
        QCOMPARE(labels.last(), axis == plot->xAxis ? QString("(mm)") : QString("GrayScale"));
        int numbersInView = 0;
        // Leaves out the last label, which is the caption and not a number.
        for (int i = 0; i < labels.size() - 1; ++i) {
            bool number = false;
            QCOMPARE(labels.at(i).toDouble(&number), at.at(i));
            // Adds one for each label that is a number and lies in the visible range; ticks
            // outside the view do not count towards the three required.
            numbersInView += number && axis->range().contains(at.at(i));
        }
        QVERIFY2(numbersInView >= 3, qPrintable(labels.join(' ')));
        QVERIFY(axis->range().contains(at.last()));
    }
    // A left drag back to the upper left restores the full view, after a pan as well as after a
    // zoom.
    drag(plot, Qt::LeftButton, from + QPoint(60, 80), from);
    plot->replot();
    QVector<double> at;
    QCOMPARE(tickLabels(plot->xAxis, &at).last(), QString("(mm)"));
    QCOMPARE(at.last(), 51.5);
}

void TestGrayScaleChart::mmCaptionClearOfLastNumber_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("width");
    // A width of 0 leaves the window at its own size.
    QTest::newRow("type 3") << 3 << 0;
    QTest::newRow("type 1") << 1 << 0;
    QTest::newRow("type 3, narrow window") << 3 << 500;
}

void TestGrayScaleChart::mmCaptionClearOfLastNumber()
{
    QFETCH(int, type);
    QFETCH(int, width);
    Fixture f("X", type, pixelLine(":0565", 3700));
    if (width > 0)
        f.window->resize(width, f.window->height());
    f.window->show();
    f.window->Form_Activate();
    GrayPlot *plot = f.window->TChart1;
    plot->replot();
    plot->replot();
    const auto ticker = plot->xAxis->ticker().dynamicCast<QCPAxisTickerText>();
    // Looking a tick up by a double works here because 51.5 can be stored exactly. The caption is
    // taken with its leading blanks, which the calculation below needs.
    const QString caption = ticker->ticks().value(51.5);
    QCOMPARE(caption.trimmed(), QString("(mm)"));
    // Each label is centred on its tick: the caption's visible text starts after its blanks.
    const QFontMetrics metrics(plot->xAxis->tickLabelFont());
    // Half the text's width right of the tick is where a centred number ends.
    const double numberEnds =
        plot->xAxis->coordToPixel(50) + metrics.horizontalAdvance(QStringLiteral("50")) / 2.0;
    // Half the full width left of the tick is where the caption's blanks begin; adding their width
    // gives the start of the visible text. The 4 is the length of "(mm)", so a caption of 8
    // characters counts as 4 blanks.
    const double captionStarts = plot->xAxis->coordToPixel(51.5) -
                                 metrics.horizontalAdvance(caption) / 2.0 +
                                 metrics.horizontalAdvance(QString(caption.size() - 4, ' '));
    QVERIFY2(captionStarts > numberEnds + 2,
             qPrintable(QStringLiteral("%1 %2").arg(captionStarts).arg(numberEnds)));
}

void TestGrayScaleChart::mmCaptionInThePicture_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("fromWindow");
    QTest::addColumn<int>("lastNumber");
    QTest::newRow("Y type 2, velmora-cli's picture") << "Y" << 2 << false << 100;
    QTest::newRow("X type 2, velmora-cli's picture") << "X" << 2 << false << 50;
    QTest::newRow("Y type 1, velmora-cli's picture") << "Y" << 1 << false << 50;
    QTest::newRow("Y type 2, Save Graph") << "Y" << 2 << true << 100;
    QTest::newRow("X type 2, Save Graph") << "X" << 2 << true << 50;
}

// The picture of a chart drawn once, off screen as velmora-cli's or in the window after its
// first read, carries "(mm)" 1.5 mm after the last number, in ink right of that number and
// within the picture.
void TestGrayScaleChart::mmCaptionInThePicture()
{
    QFETCH(QString, direction);
    QFETCH(int, type);
    QFETCH(bool, fromWindow);
    QFETCH(int, lastNumber);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chart.png"));
    std::unique_ptr<Fixture> f;
    GrayPlot offScreen;
    // Points to whichever plot is measured later: the local one, or the window's, which the
    // fixture keeps alive until the test ends.
    GrayPlot *plot = &offScreen;
    if (fromWindow) {
        f = std::make_unique<Fixture>(direction, type, pixelLine(headOf(direction), 3700));
        f->window->show();
        f->window->Form_Activate();
        plot = f->window->TChart1;
        // An empty text means success; otherwise it would be the error, which the failed
        // comparison then prints.
        QCOMPARE(plot->savePicture(path), QString());
    } else {
        GrayData data;
        data.store(QVector<qint16>(3700, 100));
        QCOMPARE(saveGrayChartPicture(data, direction, type, path, {}), QString());
        // The same chart laid out at the picture's size says where its labels stand.
        const QImage size(path);
        // The plot is resized to the saved picture and then rendered once, so that its axes are
        // laid out at that size. Only then do its pixel coordinates match those of the picture.
        offScreen.resize(size.size());
        drawGrayChart(offScreen, data, direction, type);
        offScreen.toPixmap(size.width(), size.height());
    }
    const QImage picture = QImage(path).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!picture.isNull());
    const double captionAt = lastNumber + 1.5;
    const auto ticker = plot->xAxis->ticker().dynamicCast<QCPAxisTickerText>();
    QVERIFY(ticker);
    QCOMPARE(ticker->ticks().value(captionAt).trimmed(), QString("(mm)"));
    QVERIFY(plot->xAxis->range().contains(captionAt));

    const QFontMetrics metrics(plot->xAxis->tickLabelFont());
    // The first column searched: the right edge of the centred last number, rounded up, plus two
    // pixels so that the number's own ink is not counted.
    const int numberEnds =
        int(std::ceil(plot->xAxis->coordToPixel(lastNumber) +
                      metrics.horizontalAdvance(QString::number(lastNumber)) / 2.0)) +
        2;
    // Starts a few pixels below the chart's frame, so that a dark axis line is not taken for the
    // caption.
    const int labelsTop = plot->xAxis->axisRect()->bottom() + 3;
    int ink = 0;
    // Covers the height of one label line with some room to spare, cut off at the picture's edge
    // so that no pixel outside it is read.
    for (int y = labelsTop; y < qMin(picture.height(), labelsTop + metrics.height() + 10); ++y)
        for (int x = numberEnds; x < picture.width(); ++x)
            ink += qGray(picture.pixel(x, y)) < 128;
    QVERIFY2(ink >= 10,
             qPrintable(QStringLiteral("%1 dark pixels right of %2").arg(ink).arg(numberEnds)));
}

// A language change after the read reaches the fixed texts, the hint and the chart's title; the
// original texts come back with the translator gone.
void TestGrayScaleChart::followsTheLanguage()
{
    Fixture f("X", 2, pixelLine(":0565", 3));
    GrayScaleChart &window = *f.window;
    window.Form_Activate();
    const QString hint = window.Label1->text();
    {
        // Named, and not a temporary, so that the marking lasts to the end of the block; leaving
        // the block brings the original texts back.
        const MarkedTexts marked;
        QCOMPARE(window.windowTitle(), QStringLiteral("«Gray Scale Graph»"));
        QCOMPARE(window.Command1->text(), QStringLiteral("«Save Graph»"));
        QCOMPARE(window.Command2->toolTip(), QStringLiteral("«Save the gray values to a file»"));
        // The expected text is built from the hint read before the change, so this test need not
        // repeat the wording.
        QCOMPARE(window.Label1->text(), MarkingTranslator::marked(hint));
        QCOMPARE(window.TChart1->header(),
                 QStringLiteral("«Grayscale Graph of CCD's Pixels (X-direction)»"));
    }
    QCOMPARE(window.windowTitle(), QStringLiteral("Gray Scale Graph"));
    QCOMPARE(window.Label1->text(), hint);
    QCOMPARE(window.TChart1->header(), grayChartTitle(QStringLiteral("X")));
}

// Supplies main with a QApplication, which the widgets need. The moc include below is required
// because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestGrayScaleChart)
#include "tst_grayscalechart.moc"
