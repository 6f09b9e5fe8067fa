// The tool under another style and a dark palette, as a dark desktop gives it: the colours the
// tool chooses itself (a failed exchange's text in the traffic, a differing row of the compare
// window, the chart's marks) keep their contrast on a light and on a dark palette, every
// caption of the main window stands out from its background, and the controls placed at fixed
// positions keep their captions clear (the echo check box beside its caption) under Fusion.
#include "mainwindow/form1.h"
#include "mainwindow/trafficmodel.h"
#include "pictures/trendplot.h"
#include "readings/trenddata.h"
#include "windowkit/contrast.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QtTest>

using namespace velmora;

namespace {

// Fusion's own dark palette, as dark desktop themes give it.
QPalette darkPalette()
{
    QPalette palette;
    const QColor window(53, 53, 53);
    const QColor base(42, 42, 42);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(127, 127, 127));
    return palette;
}

// Fusion with the larger check box indicator other styles draw (Adwaita's is about 20 pixels).
class LargeIndicatorStyle : public QProxyStyle
{
public:
    LargeIndicatorStyle() : QProxyStyle(QStringLiteral("Fusion")) {}
    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override
    {
        if (metric == PM_IndicatorWidth || metric == PM_IndicatorHeight)
            return 24;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

QPalette lightPalette()
{
    return QStyleFactory::create(QStringLiteral("Fusion"))->standardPalette();
}

QByteArray contrastText(const QColor &a, const QColor &b)
{
    return QStringLiteral("%1 on %2: %3:1")
        .arg(a.name(), b.name())
        .arg(contrastRatio(a, b), 0, 'f', 2)
        .toUtf8();
}

} // namespace

class TestDarkPalette : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void contrastOfKnownColours();
    void chosenColours_data();
    void chosenColours();
    void mainWindowUnderFusion_data();
    void mainWindowUnderFusion();
};

void TestDarkPalette::initTestCase()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
}

// The measure itself: black on white is 21:1, a colour on itself 1:1, and the guidelines'
// example of mid grey.
void TestDarkPalette::contrastOfKnownColours()
{
    QCOMPARE(contrastRatio(Qt::black, Qt::white), 21.0);
    QCOMPARE(contrastRatio(QColor(0x77, 0x77, 0x77), QColor(0x77, 0x77, 0x77)), 1.0);
    QVERIFY(qAbs(contrastRatio(QColor(0x76, 0x76, 0x76), Qt::white) - 4.54) < 0.01);
    // The red the traffic used on Fusion's dark base: far too faint.
    QVERIFY(contrastRatio(QColor(0xB0, 0x00, 0x00), QColor(42, 42, 42)) < 2.5);
}

void TestDarkPalette::chosenColours_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << lightPalette();
    QTest::newRow("dark") << darkPalette();
}

void TestDarkPalette::chosenColours()
{
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
    const QColor base = palette.color(QPalette::Base);

    // The traffic's failure rows, as the model gives them to the view.
    TrafficModel traffic;
    TrafficLine failed;
    failed.kind = TrafficKind::Received;
    failed.text = QStringLiteral(":05");
    failed.failure = true;
    failed.verdict = QStringLiteral("timed out after 1500 ms");
    traffic.add(failed);
    QVERIFY(traffic.takeArrived());
    const QColor failure =
        traffic.data(traffic.index(0, 0), Qt::ForegroundRole).value<QBrush>().color();
    QVERIFY2(contrastRatio(failure, base) >= kTextContrast, contrastText(failure, base));
    // Still a red, not plain text.
    QVERIFY(failure.red() > failure.green() && failure.red() > failure.blue());

    // The compare window's differing rows: their text on their tint.
    const RowColours differing = differingRowColours(palette);
    QVERIFY2(contrastRatio(differing.text, differing.background) >= kTextContrast,
             contrastText(differing.text, differing.background));
    QVERIFY(differing.background != base);

    // The chart's marks against the chart's own background (3:1 for marks and lines).
    TrendPlot plot;
    TrendData readings;
    plot.plotReadings(readings, TrendSpan::All);
    const QColor chart = plot.background().toImage().isNull()
                             ? QColor(Qt::white)
                             : plot.background().toImage().pixelColor(0, 0);
    QVERIFY(plot.graphCount() > 0);
    for (int i = 0; i < plot.graphCount(); ++i) {
        const QCPGraph *graph = plot.graph(i);
        for (const QColor &mark : {graph->pen().color(), graph->scatterStyle().pen().color()}) {
            if (mark.alpha() == 0 || (graph->scatterStyle().isNone() && mark == Qt::black))
                continue;
            QVERIFY2(contrastRatio(mark, chart) >= 3.0, contrastText(mark, chart));
        }
    }
}

void TestDarkPalette::mainWindowUnderFusion_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("largeIndicator");
    QTest::newRow("light") << lightPalette() << false;
    QTest::newRow("dark") << darkPalette() << false;
    QTest::newRow("dark, large indicator") << darkPalette() << true;
}

void TestDarkPalette::mainWindowUnderFusion()
{
    QFETCH(QPalette, palette);
    QFETCH(bool, largeIndicator);
    QApplication::setStyle(largeIndicator ? new LargeIndicatorStyle
                                          : QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(palette);
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // Every caption stands out from what it is drawn on.
    for (QWidget *widget : form.findChildren<QWidget *>()) {
        if (!widget->isVisible())
            continue;
        QColor text;
        QColor background;
        if (qobject_cast<QLabel *>(widget)) {
            text = widget->palette().color(QPalette::WindowText);
            background = widget->palette().color(QPalette::Window);
        } else if (qobject_cast<QAbstractButton *>(widget)) {
            text = widget->palette().color(widget->foregroundRole());
            background = widget->palette().color(widget->backgroundRole());
        } else {
            continue;
        }
        QVERIFY2(contrastRatio(text, background) >= kTextContrast,
                 widget->objectName().toUtf8() + ": " + contrastText(text, background));
    }

    // The echo check box holds the indicator the style draws and leaves its caption clear.
    auto *box = form.findChild<QCheckBox *>(QStringLiteral("EchoCheck"));
    auto *caption = form.findChild<QLabel *>(QStringLiteral("EchoLabel"));
    QVERIFY(box && caption);
    QVERIFY2(box->width() >= box->sizeHint().width() && box->height() >= box->sizeHint().height(),
             qPrintable(QStringLiteral("%1x%2 for %3x%4")
                            .arg(box->width())
                            .arg(box->height())
                            .arg(box->sizeHint().width())
                            .arg(box->sizeHint().height())));
    QVERIFY2(!box->geometry().intersects(caption->geometry()),
             qPrintable(QStringLiteral("box right %1, caption left %2")
                            .arg(box->geometry().right())
                            .arg(caption->geometry().left())));
    // The caption still has room for its two lines.
    const QRect needed = caption->fontMetrics().boundingRect(QRect(0, 0, caption->width(), 1000),
                                                             Qt::TextWordWrap, caption->text());
    QVERIFY2(needed.height() <= caption->height(),
             qPrintable(QStringLiteral("%1 of %2").arg(needed.height()).arg(caption->height())));
}

QTEST_MAIN(TestDarkPalette)
#include "tst_darkpalette.moc"
