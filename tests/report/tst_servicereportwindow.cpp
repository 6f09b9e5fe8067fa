// The service report window on the in-process simulated bus: Write Report... clicked as the
// window system delivers it writes the PDF with the session's readings and the remembered
// names; Cancel clicked while a sensor's line arrives at the line's pace ends the gathering,
// the line waited for, the report written with the parts not read marked; a close during the
// gathering writes nothing and the next exchange gets a clean reply.
#include "ops/livereading.h"
#include "reportwindow/servicereportwindow.h"
#include "settings/readouttarget.h"
#include "settings/wireparameters.h"

#include "markingtranslator.h"
#include "recordingprompter.h"
#include "simbus.h"
#include "windowsysteminput.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace velmora;

namespace {

// The session's readings: one, a minute ago.
TrendData oneReading()
{
    LiveReading reading;
    reading.time = QDateTime::currentDateTime().addSecs(-60);
    reading.address = 5;
    reading.x = QStringLiteral("+024.250");
    reading.y = QStringLiteral("+023.700");
    TrendData readings;
    readings.add(reading);
    return readings;
}

struct ReportRig
{
    explicit ReportRig(bool lineTiming, const QString &memoryFile)
        : sim({5, 18}, 1, lineTiming),
          operations(sim.link, &prompter), context{sim.link, sim.instrument, prompter, operations,
                                                   [] { return QStringLiteral("5"); }},
          window(context, {[this] { return session; },
                           [memoryFile] {
                               return std::make_unique<QSettings>(memoryFile, QSettings::IniFormat);
                           }})
    {
        sim.bus().readout(5)->setPixelCount(300);
        window.show();
        exposed = QTest::qWaitForWindowExposed(&window);
    }

    SimBus sim;
    RecordingPrompter prompter;
    OperationTracker operations;
    WindowContext context;
    TrendData session = oneReading();
    ServiceReportWindow window;
    bool exposed = false;
};

QString pdfText(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {"-layout", path, "-"});
    if (!process.waitForFinished(30000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

// Clicks `button` as soon as the status line starts with `status`, looking every 10 ms.
void clickWhenStatus(ServiceReportWindow &window, QWidget *button, const QString &status)
{
    auto *timer = new QTimer(&window);
    QObject::connect(timer, &QTimer::timeout, &window, [&window, button, status, timer] {
        if (window.Status->text().startsWith(status)) {
            timer->stop();
            userClick(button);
        }
    });
    timer->start(10);
}

} // namespace

class TestServiceReportWindow : public QObject
{
    Q_OBJECT
private slots:
    void writesTheSessionsReport();
    void cancelDuringALine();
    void closeDuringTheGathering();
    void anotherReadoutsSessionIsLeftOut();
    void followsTheLanguage();

private:
    QTemporaryDir m_dir;
};

void TestServiceReportWindow::writesTheSessionsReport()
{
    const QString memory = m_dir.filePath(QStringLiteral("memory.ini"));
    const QString pdf = m_dir.filePath(QStringLiteral("session.pdf"));
    {
        ReportRig rig(false, memory);
        QVERIFY(rig.exposed);
        QCOMPARE(rig.window.Text5->text(), QStringLiteral("This session's live readings (1)"));
        rig.window.Text1->setText(QStringLiteral("B. Field"));
        rig.window.Text2->setText(QStringLiteral("Tower 7"));
        rig.window.Text4->setPlainText(QStringLiteral("Clamp tightened."));
        rig.window.Check1->setChecked(false);
        rig.prompter.answerFile(pdf);
        userClick(rig.window.Command2);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(pdf), 20000);
        QTRY_COMPARE(rig.window.Status->text(), QStringLiteral("Ready"));
        QVERIFY2(rig.prompter.messages().contains("Service report saved: " + pdf),
                 qPrintable(rig.prompter.messages().join('|')));
    }
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains("Technician B. Field"), qPrintable(text));
    QVERIFY(text.contains("Site Tower 7"));
    QVERIFY(text.contains("Clamp tightened."));
    QVERIFY(text.contains("Readings 1"));
    QVERIFY(text.contains("From: This session's live readings"));
    QVERIFY(text.contains("Diameter(mm) 1.5"));
    // The names come back in the next window.
    ReportRig again(false, memory);
    QCOMPARE(again.window.Text1->text(), QStringLiteral("B. Field"));
    QCOMPARE(again.window.Text2->text(), QStringLiteral("Tower 7"));
}

void TestServiceReportWindow::cancelDuringALine()
{
    ReportRig rig(true, m_dir.filePath(QStringLiteral("cancel.ini")));
    const QString pdf = m_dir.filePath(QStringLiteral("cancelled.pdf"));
    rig.prompter.answerFile(pdf);
    clickWhenStatus(rig.window, rig.window.Command3, QStringLiteral("Reading the X line ("));
    userClick(rig.window.Command2);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(pdf), 60000);
    QTRY_COMPARE(rig.window.Status->text(), QStringLiteral("Ready"));
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains("X sensor: Failed: Not read: the report was cancelled"),
             qPrintable(text));
    QVERIFY(text.contains("Y sensor: Failed: Not read: the report was cancelled"));
    QVERIFY(rig.prompter.messages().last().contains("These parts failed:"));
    // The readout finished its line before the gathering ended: the next reply is whole.
    QVERIFY(queryWireParameters(ReadoutTarget(rig.sim.link, QStringLiteral("5"), rig.prompter)));
}

void TestServiceReportWindow::closeDuringTheGathering()
{
    ReportRig rig(true, m_dir.filePath(QStringLiteral("close.ini")));
    const QString pdf = m_dir.filePath(QStringLiteral("closed.pdf"));
    rig.prompter.answerFile(pdf);
    auto *timer = new QTimer(&rig.window);
    QObject::connect(timer, &QTimer::timeout, &rig.window, [&rig, timer] {
        if (rig.window.Status->text().startsWith(QStringLiteral("Reading the X line ("))) {
            timer->stop();
            userClose(&rig.window);
        }
    });
    timer->start(10);
    userClick(rig.window.Command2);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.window.isVisible(), 60000);
    QVERIFY(!QFileInfo::exists(pdf));
}

void TestServiceReportWindow::anotherReadoutsSessionIsLeftOut()
{
    // The session's readings are of readout 5; the report is of readout 18.
    ReportRig rig(false, m_dir.filePath(QStringLiteral("other.ini")));
    rig.context.mainAddress = [] { return QStringLiteral("18"); };
    rig.window.Check1->setChecked(false);
    const QString pdf = m_dir.filePath(QStringLiteral("other.pdf"));
    rig.prompter.answerFile(pdf);
    userClick(rig.window.Command2);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(pdf), 20000);
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains("Address 18"), qPrintable(text));
    QVERIFY(text.contains("No readings were taken during the visit."));
    QVERIFY(text.contains("Diameter(mm) 1.5"));
}

// A language change reaches the labels, buttons, tooltips and the status line, and the readings'
// line; what the technician typed stays; the original texts come back.
void TestServiceReportWindow::followsTheLanguage()
{
    ReportRig rig(false, m_dir.filePath(QStringLiteral("language.ini")));
    rig.window.Text1->setText(QStringLiteral("Li Wei"));
    {
        const MarkedTexts marked;
        QCOMPARE(rig.window.windowTitle(), QStringLiteral("«Service Report»"));
        QCOMPARE(rig.window.Label1->text(), QStringLiteral("«Technician»"));
        QCOMPARE(rig.window.Command2->text(), QStringLiteral("«Write Report...»"));
        QCOMPARE(rig.window.Command4->toolTip(), QStringLiteral("«Close the window»"));
        QCOMPARE(rig.window.Status->text(), QStringLiteral("«Ready»"));
        QCOMPARE(rig.window.Text5->text(), QStringLiteral("«This session's live readings (1)»"));
        QCOMPARE(rig.window.Text1->text(), QStringLiteral("Li Wei"));
    }
    QCOMPARE(rig.window.windowTitle(), QStringLiteral("Service Report"));
    QCOMPARE(rig.window.Status->text(), QStringLiteral("Ready"));
    QCOMPARE(rig.window.Text5->text(), QStringLiteral("This session's live readings (1)"));
}

QTEST_MAIN(TestServiceReportWindow)
#include "tst_servicereportwindow.moc"
