// What the main window keeps around its own controls: the trend and the log get every reading
// the list gets, the list's Copy and Save as CSV, the status line, and the memory of the port,
// type and address between starts (in a settings file of the test's own).
#include "borrowedport.h"
#include "mainwindow/form1.h"
#include "mainwindow/form1additions.h"
#include "mainwindow/portcombo.h"
#include "mainwindow/trendplot.h"
#include "mainwindow/trendwindow.h"
#include "mainwindow/windowmemory.h"
#include "recordingprompter.h"
#include "sim/bus.h"
#include "sim/simulatedport.h"
#include "windowkit/filequestions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

using namespace velmora;

namespace {

// Not inlined: copying the options' default address list inline draws a false warning from GCC.
Q_NEVER_INLINE sim::BusOptions fastBus(const QList<int> &addresses, int type = 1)
{
    sim::BusOptions options;
    options.addresses = addresses;
    options.instrumentType = type;
    options.lineTiming = false;
    return options;
}

// A main window with a fast bus and a reading clock that moves ten seconds at every look.
struct Rig
{
    explicit Rig(const sim::BusOptions &options = fastBus({5})) : bus(options), port(&bus)
    {
        form.setPrompter(&prompter);
        form.addPort(sim::kSimulatedPortName, borrowing(&port));
        auto time = std::make_shared<QDateTime>(QDateTime(QDate(2024, 3, 15), QTime(12, 0, 5)));
        form.setReadingClock([time] {
            *time = time->addSecs(10);
            return *time;
        });
    }
    void openPort()
    {
        form.Command1->click();
        QVERIFY(port.isOpen());
    }
    // Runs live readings; `address` gives the address box's text before each reading, and the
    // readings stop after that many.
    void read(const QStringList &addresses)
    {
        int taken = 0;
        form.TestNo->setText(addresses.first());
        QObject::connect(form.List1->model(), &QAbstractItemModel::rowsInserted, &form, [&] {
            ++taken;
            if (taken < addresses.size())
                form.TestNo->setText(addresses.at(taken));
            else if (form.Command2->text() == QStringLiteral("Stop"))
                form.Command2->click();
        });
        form.Command2->click();
    }

    sim::Bus bus;
    sim::SimulatedPort port;
    RecordingPrompter prompter;
    Form1 form;
};

QStringList fileLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

std::unique_ptr<QSettings> settingsIn(const QString &path)
{
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

} // namespace

class TstForm1Additions : public QObject
{
    Q_OBJECT
private slots:
    void trendAndLogGetEveryReading();
    void logThatCannotBeOpened();
    void trendWindowIsNotModal();
    void listCopyAndSave();
    void statusLine();
    void rememberedAfterRestart();
    void rememberedPortChosenAfterFirstPaint();
    void rememberedPortNoLongerThere();
};

void TstForm1Additions::trendAndLogGetEveryReading()
{
    QTemporaryDir dir;
    const QString log = dir.filePath("readings.csv");
    Rig rig;
    rig.prompter.answerFile(log);
    rig.form.additions().logEntry()->trigger();
    // A log is appended to: its question asks nothing about an existing file.
    QCOMPARE(rig.prompter.fileQuestions().last().form, FileForm::Append);
    QVERIFY(rig.form.additions().logEntry()->isChecked());
    rig.openPort();
    // Readout 7 is silent: two failed readings in the middle.
    rig.read({"5", "5", "7", "7", "5"});

    QCOMPARE(rig.form.List1->count(), 5);
    const TrendData &trend = rig.form.additions().trend();
    QCOMPARE(trend.count(), 5);
    QCOMPARE(trend.failureTimes().size(), 2);
    const QVector<double> &x = trend.values(TrendDirection::X);
    for (int i = 0; i < 5; ++i) {
        const bool failed = rig.form.List1->item(i)->text().endsWith(QStringLiteral(" CommError"));
        QCOMPARE(failed, i == 2 || i == 3);
        // A failure is a gap, never a zero.
        QCOMPARE(std::isnan(x.at(i)), failed);
        QCOMPARE(std::isnan(trend.values(TrendDirection::Y).at(i)), failed);
    }
    QCOMPARE(trend.failureTimes().at(0), trend.times().at(2));

    const QStringList lines = fileLines(log);
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines.at(0), readingLogHeader());
    QVERIFY(lines.at(1).endsWith(QStringLiteral(",ok")));
    QVERIFY(lines.at(3).contains(QStringLiteral(",7,1,,,,,CommError")));
    QVERIFY(rig.form.additions().statusLine()->text().contains(log));
}

void TstForm1Additions::logThatCannotBeOpened()
{
    QTemporaryDir dir;
    Rig rig;
    // A folder that is not there: the log cannot be opened.
    rig.prompter.answerFile(dir.filePath("missing/readings.csv"));
    rig.form.additions().logEntry()->trigger();
    QVERIFY(!rig.form.additions().logEntry()->isChecked());
    QCOMPARE(rig.prompter.messages().size(), 1);
    QVERIFY2(rig.prompter.messages().first().contains(dir.path()),
             qPrintable(rig.prompter.messages().first()));
    // Cancelling the file question leaves the log off without a message.
    rig.prompter.answerFiles({});
    rig.form.additions().logEntry()->trigger();
    QVERIFY(!rig.form.additions().logEntry()->isChecked());
    QCOMPARE(rig.prompter.messages().size(), 1);
}

void TstForm1Additions::trendWindowIsNotModal()
{
    Rig rig;
    rig.form.show();
    rig.form.additions().trendEntry()->trigger();
    TrendWindow *trend = rig.form.additions().trendWindow();
    QVERIFY(trend);
    QVERIFY(trend->isVisible());
    QVERIFY(!trend->isModal());
    rig.openPort();
    rig.read({"5", "5"});
    // The open window follows the readings, with the readout and type on the picture.
    QVERIFY2(trend->plot()->caption().startsWith(QStringLiteral("Readout 05, type 1, ")),
             qPrintable(trend->plot()->caption()));
    QTemporaryDir dir;
    for (const char *name : {"trend.png", "trend.jpg", "trend.pdf"}) {
        const QString path = dir.filePath(QLatin1String(name));
        rig.prompter.answerFile(path);
        trend->saveButton()->click();
        QVERIFY2(QFileInfo(path).size() > 0, name);
    }
    QVERIFY(rig.prompter.messages().isEmpty());
}

void TstForm1Additions::listCopyAndSave()
{
    Rig rig;
    rig.openPort();
    rig.read({"5", "7", "5"});
    QCOMPARE(rig.form.List1->count(), 3);
    rig.form.List1->clearSelection();
    rig.form.List1->item(0)->setSelected(true);
    rig.form.List1->item(2)->setSelected(true);
    rig.form.additions().copySelected();
    QCOMPARE(QApplication::clipboard()->text(),
             rig.form.List1->item(0)->text() + "\n" + rig.form.List1->item(2)->text());

    QTemporaryDir dir;
    const QString path = dir.filePath("list.csv");
    QCOMPARE(rig.form.additions().saveListAsCsv(path), QString());
    const QStringList lines = fileLines(path);
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(0), readingLogHeader());
    QVERIFY(lines.at(2).endsWith(QStringLiteral(",CommError")));
    QVERIFY(!rig.form.additions().saveListAsCsv(dir.path()).isEmpty());
}

void TstForm1Additions::statusLine()
{
    Rig rig;
    // Below the controls, which keep their place: the inner area is the design's.
    const QLabel *status = rig.form.additions().statusLine();
    QVERIFY(rig.form.statusBar()->isAncestorOf(status));
    rig.form.show();
    QVERIFY(rig.form.statusBar()->geometry().top() >=
            rig.form.centralWidget()->geometry().bottom());
    rig.form.TestNo->setText(QStringLiteral("05"));
    rig.form.Option3->click();
    QCOMPARE(status->text(), QStringLiteral("Port: sim closed   |   Address: 05   |   Type 3   |   "
                                            "Readings stopped   |   Log: off"));
    rig.openPort();
    QVERIFY2(status->text().startsWith(QStringLiteral("Port: sim open")),
             qPrintable(status->text()));
    QString during;
    connect(rig.form.List1->model(), &QAbstractItemModel::rowsInserted, this,
            [&] { during = status->text(); });
    rig.read({"5"});
    QVERIFY2(during.contains(QStringLiteral("Readings running")), qPrintable(during));
    QVERIFY(status->text().contains(QStringLiteral("Readings stopped")));
}

void TstForm1Additions::rememberedAfterRestart()
{
    QTemporaryDir dir;
    const QString settings = dir.filePath("velmora.ini");
    {
        Rig rig;
        rig.form.additions().rememberIn(settingsIn(settings));
        rig.openPort();
        rig.form.Option3->click();
        rig.form.TestNo->setText(QStringLiteral("18"));
        rig.form.EchoCheck->click();
        rig.form.move(40, 50);
        // Any window's file question: its folder is kept for the next one of its kind.
        rememberChosenFolder(recordFileQuestion(), dir.filePath("site/a.mdb"));
        QCOMPARE(startFolder(recordFileQuestion()), dir.filePath("site") + "/");
    }
    QCOMPARE(WindowMemory(settingsIn(settings)).folder(QStringLiteral("Database file(*.mdb)")),
             dir.filePath("site") + "/");
    Rig rig;
    rig.form.setPortLister([] {
        return QList<SerialPortEntry>{{QStringLiteral("ttyS0"), QStringLiteral("/dev/ttyS0")}};
    });
    rig.form.ComboList();
    rig.form.Combo1->setCurrentIndex(0);
    QCOMPARE(rig.form.Combo1->currentText(), QStringLiteral("ttyS0"));
    rig.form.additions().rememberIn(settingsIn(settings));
    QCOMPARE(rig.form.Combo1->currentText(), QStringLiteral("sim"));
    QVERIFY(rig.form.Option3->isChecked());
    QCOMPARE(rig.form.link().InstrumentType, 3);
    QVERIFY(rig.form.Z1_GrayScale_Data->isVisible());
    QCOMPARE(rig.form.TestNo->text(), QStringLiteral("18"));
    // The echo setting comes back with its port, and the link takes the echo off again.
    QVERIFY(rig.form.EchoCheck->isChecked());
    QVERIFY(rig.form.link().echoTakenOff());
}

void TstForm1Additions::rememberedPortNoLongerThere()
{
    QTemporaryDir dir;
    const QString settings = dir.filePath("velmora.ini");
    settingsIn(settings)->setValue(QStringLiteral("main/port"), QStringLiteral("ttyGone"));
    Form1 form;
    form.setPortLister([] {
        return QList<SerialPortEntry>{{QStringLiteral("ttyS0"), QStringLiteral("/dev/ttyS0")}};
    });
    form.ComboList();
    form.Combo1->setCurrentIndex(0);
    form.additions().rememberIn(settingsIn(settings));
    QCOMPARE(form.Combo1->currentText(), QStringLiteral("ttyS0"));
}

void TstForm1Additions::rememberedPortChosenAfterFirstPaint()
{
    QTemporaryDir dir;
    const QString settings = dir.filePath("velmora.ini");
    settingsIn(settings)->setValue(QStringLiteral("main/port"), QStringLiteral("ttyS1"));
    settingsIn(settings)->setValue(QStringLiteral("echo/ttyS1"), true);
    Form1 form;
    int listings = 0;
    form.setPortLister([&listings] {
        ++listings;
        return QList<SerialPortEntry>{{QStringLiteral("ttyS0"), QStringLiteral("/dev/ttyS0")},
                                      {QStringLiteral("ttyS1"), QStringLiteral("/dev/ttyS1")}};
    });
    form.additions().rememberIn(settingsIn(settings));
    // Nothing asks the system for its ports before the window is seen.
    QCOMPARE(listings, 0);
    bool shown = false;
    connect(&form, &Form1::firstShown, this, [&shown] { shown = true; });
    form.show();
    QTRY_VERIFY(shown);
    QCOMPARE(listings, 1);
    QCOMPARE(form.Combo1->currentText(), QStringLiteral("ttyS1"));
    QVERIFY(form.EchoCheck->isChecked());
    QVERIFY(form.link().echoTakenOff());
}

QTEST_MAIN(TstForm1Additions)
#include "tst_form1additions.moc"
