// What the main window keeps around its own controls: the trend and the log get every reading
// the list gets, the list's Copy and Save as CSV, the status line (and the file the windows
// opened from the main window wrote), and the memory of the port, type and address between
// starts (in a settings file of the test's own).
#include "autoreadwindow/autoreadwindows.h"
#include "autoreadwindow/setauto.h"
#include "borrowedport.h"
#include "calibrationwindow/calibrationwindows.h"
#include "calibrationwindow/celebration1.h"
#include "form1rig.h"
#include "grayscalewindow/grayscalechart.h"
#include "grayscalewindow/grayscalewindows.h"
#include "mainwindow/bustraffic.h"
#include "mainwindow/form1.h"
#include "mainwindow/form3.h"
#include "mainwindow/portcombo.h"
#include "mainwindow/readinglistmenu.h"
#include "mainwindow/readinglogentry.h"
#include "mainwindow/statusline.h"
#include "mainwindow/trendentry.h"
#include "mainwindow/trendwindow.h"
#include "mainwindow/windowmemory.h"
#include "pictures/trendplot.h"
#include "recordingprompter.h"
#include "settingswindow/form51.h"
#include "sim/bus.h"
#include "sim/readout.h"
#include "sim/simulatedport.h"
#include "snapshotwindow/snapshotwindows.h"
#include "windowkit/filequestions.h"
#include "windowkit/messageboxprompter.h"
#include "windowkit/writtenfileline.h"
#include "windowsysteminput.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>
#include <memory>

using namespace velmora;

namespace {

// Readings from one readout at 05 unless a test gives its bus.
struct Rig : Form1Rig
{
    explicit Rig(const sim::BusOptions &options = fastBus({5})) : Form1Rig(options) {}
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

// Once a modal window of this class is up and `ready`, runs `work` on it and closes it. The
// timer looks from whatever loop runs, so it waits for a read the window runs on opening
// without holding that read's loop up.
template <typename Window>
void whenOpen(
    QObject *owner, std::function<void(Window &)> work,
    std::function<bool(Window &)> ready = [](Window &) { return true; })
{
    auto *poll = new QTimer(owner);
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [poll, work, ready] {
        auto *window = qobject_cast<Window *>(QApplication::activeModalWidget());
        if (!window || !ready(*window))
            return;
        poll->stop();
        poll->deleteLater();
        work(*window);
        window->close();
    });
    poll->start();
}

// A save done through the main window with the file name to answer; it returns the file the
// save writes, with the ending it adds.
using SaveThrough = std::function<QString(Rig &, const QString &typed)>;

} // namespace

Q_DECLARE_METATYPE(SaveThrough)

class TstForm1Parts : public QObject
{
    Q_OBJECT
private slots:
    void trendAndLogGetEveryReading();
    void logThatCannotBeOpened();
    void trendWindowIsNotModal();
    void trendStartsAfreshForAnotherAddress();
    void listCopyAndSave();
    void listKeepsTwelveHours();
    void newLineKeepsTheSelection_data();
    void newLineKeepsTheSelection();
    void copyWithTheMenuOpenWhileAReadingComes();
    void noCatchUpReadingAfterAWindow();
    void statusLine();
    void windowsNameTheirFileInTheStatusLine_data();
    void windowsNameTheirFileInTheStatusLine();
    void trendWindowAloneNamesItsPicture();
    void rememberedAfterRestart();
    void rememberedPortChosenAfterFirstPaint();
    void rememberedPortNoLongerThere();
    void rememberedPortTypedByPath();
    void echoSettingFollowsThePort();
    void trafficAndTrendLiveWhileADialogIsOpen();
    void trafficWindowPlaceRemembered();
};

void TstForm1Parts::trendAndLogGetEveryReading()
{
    QTemporaryDir dir;
    const QString log = dir.filePath("readings.csv");
    Rig rig;
    rig.prompter.answerFile(log);
    rig.form.readingLog().entry()->trigger();
    // A log is appended to: its question asks nothing about an existing file.
    QCOMPARE(rig.prompter.fileQuestions().last().form, FileForm::Append);
    QVERIFY(rig.form.readingLog().entry()->isChecked());
    rig.openPort();
    // Readout 5 is silent for two readings in the middle.
    sim::Faults silent;
    silent.silent = true;
    silent.after = 2;
    silent.count = 2;
    rig.bus.readout(5)->setFaults(silent);
    rig.read({"5", "5", "5", "5", "5"});

    QCOMPARE(rig.form.List1->count(), 5);
    const TrendData &trend = rig.form.trend().data();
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
    QVERIFY(lines.at(3).contains(QStringLiteral(",5,1,,,,,CommError")));
    QVERIFY(rig.form.statusLine().label()->text().contains(log));
}

void TstForm1Parts::logThatCannotBeOpened()
{
    QTemporaryDir dir;
    Rig rig;
    // A folder that is not there: the log cannot be opened.
    rig.prompter.answerFile(dir.filePath("missing/readings.csv"));
    rig.form.readingLog().entry()->trigger();
    QVERIFY(!rig.form.readingLog().entry()->isChecked());
    QCOMPARE(rig.prompter.messages().size(), 1);
    QVERIFY2(rig.prompter.messages().first().contains(dir.path()),
             qPrintable(rig.prompter.messages().first()));
    // Cancelling the file question leaves the log off without a message.
    rig.prompter.answerFiles({});
    rig.form.readingLog().entry()->trigger();
    QVERIFY(!rig.form.readingLog().entry()->isChecked());
    QCOMPARE(rig.prompter.messages().size(), 1);
}

void TstForm1Parts::trendWindowIsNotModal()
{
    Rig rig;
    rig.form.show();
    rig.form.trend().entry()->trigger();
    TrendWindow *trend = rig.form.trend().window();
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

void TstForm1Parts::trendStartsAfreshForAnotherAddress()
{
    // The address typed over while readings run: the trend starts afresh for the new readout
    // and says so.
    Rig rig(fastBus({5, 18}));
    rig.form.show();
    rig.form.trend().entry()->trigger();
    TrendWindow *trend = rig.form.trend().window();
    QVERIFY(trend->noteLabel()->isHidden());
    rig.openPort();
    rig.read({"5", "5", "18", "18"});
    QCOMPARE(rig.form.trend().data().count(), 2);
    QCOMPARE(rig.form.trend().data().addresses(), QList<int>{18});
    QVERIFY(trend->noteLabel()->isVisible());
    QVERIFY2(trend->noteLabel()->text().startsWith(QStringLiteral("Readout 18 from ")),
             qPrintable(trend->noteLabel()->text()));
    QVERIFY(trend->plot()->caption().startsWith(QStringLiteral("Readout 18, type 1, ")));
}

void TstForm1Parts::listCopyAndSave()
{
    Rig rig;
    rig.openPort();
    rig.read({"5", "7", "5"});
    QCOMPARE(rig.form.List1->count(), 3);
    rig.form.List1->clearSelection();
    rig.form.List1->item(0)->setSelected(true);
    rig.form.List1->item(2)->setSelected(true);
    rig.form.listMenu().copySelected();
    QCOMPARE(QApplication::clipboard()->text(),
             rig.form.List1->item(0)->text() + "\n" + rig.form.List1->item(2)->text());

    QTemporaryDir dir;
    const QString path = dir.filePath("list.csv");
    QCOMPARE(rig.form.listMenu().saveListAsCsv(path), QString());
    const QStringList lines = fileLines(path);
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(0), readingLogHeader());
    QVERIFY(lines.at(2).endsWith(QStringLiteral(",CommError")));
    QVERIFY(!rig.form.listMenu().saveListAsCsv(dir.path()).isEmpty());
}

void TstForm1Parts::listKeepsTwelveHours()
{
    // Lines as the readings list them: the oldest leave the list (and its Save as CSV) once it
    // holds twelve hours of them; the trend keeps them.
    Rig rig;
    const QDateTime start(QDate(2024, 3, 15), QTime(8, 0, 0));
    const int readings = Form1::kListedLines + 5;
    for (int i = 0; i < readings; ++i) {
        LiveReading reading;
        reading.time = start.addSecs(10LL * i);
        reading.address = 5;
        reading.x = reading.y = QStringLiteral("+024.295");
        reading.line = QStringLiteral("reading %1").arg(i);
        rig.form.listLine(reading.line);
        emit rig.form.readingTaken(reading);
    }
    QCOMPARE(rig.form.List1->count(), Form1::kListedLines);
    QCOMPARE(rig.form.List1->item(0)->text(), QStringLiteral("reading 5"));
    QCOMPARE(rig.form.List1->currentItem()->text(), QStringLiteral("reading %1").arg(readings - 1));
    const QList<LiveReading> &listed = rig.form.listMenu().listed();
    QCOMPARE(listed.size(), Form1::kListedLines);
    QCOMPARE(listed.first().line, QStringLiteral("reading 5"));
    QCOMPARE(rig.form.trend().data().count(), readings);
}

void TstForm1Parts::newLineKeepsTheSelection_data()
{
    // The rows selected among three lines before a fourth comes, and the rows selected after.
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<QList<int>>("after");
    QTest::newRow("none selected: the new line is") << QList<int>{} << QList<int>{3};
    QTest::newRow("the last selected: the new line is") << QList<int>{2} << QList<int>{3};
    QTest::newRow("the last among others: the new line alone") << QList<int>{0, 2} << QList<int>{3};
    QTest::newRow("an earlier line stays selected") << QList<int>{1} << QList<int>{1};
    QTest::newRow("earlier lines stay selected") << QList<int>{0, 1} << QList<int>{0, 1};
}

void TstForm1Parts::newLineKeepsTheSelection()
{
    QFETCH(QList<int>, before);
    QFETCH(QList<int>, after);
    Rig rig;
    QListWidget *list = rig.form.List1;
    for (int i = 0; i < 3; ++i)
        rig.form.listLine(QStringLiteral("line %1").arg(i));
    list->clearSelection();
    for (int row : before) {
        list->setCurrentRow(row, QItemSelectionModel::Select);
    }
    const int currentBefore = list->currentRow();
    rig.form.listLine(QStringLiteral("line 3"));
    QList<int> selected;
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->isSelected())
            selected.append(row);
    }
    QCOMPARE(selected, after);
    QCOMPARE(list->currentRow(), after == QList<int>{3} ? 3 : currentBefore);
}

void TstForm1Parts::copyWithTheMenuOpenWhileAReadingComes()
{
    // The readings' clock runs ten times faster than the wall clock: a reading about every
    // second, with an idle wait between two. The technician's clicks come through the window
    // system: a line picked, the list's menu opened on it, a reading arriving while the menu
    // is open, then Copy.
    Rig rig;
    QElapsedTimer wall;
    wall.start();
    const QDateTime start(QDate(2024, 3, 15), QTime(12, 0, 5));
    rig.form.setReadingClock([&] { return start.addMSecs(wall.elapsed() * 10); });
    rig.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.form));
    rig.openPort();
    rig.form.TestNo->setText(QStringLiteral("5"));
    QApplication::clipboard()->clear();
    QListWidget *list = rig.form.List1;

    enum class Step { Pick, OpenMenu, AwaitReading, Copy, Done } step = Step::Pick;
    int listedWithMenu = -1;
    QString picked;
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&] {
        // Clicks go in only between two readings, where the list takes them.
        if (rig.form.operations().busy())
            return;
        QMenu *menu = rig.form.findChild<QMenu *>(QStringLiteral("ListMenu"));
        const bool menuOpen = menu && menu->isVisible();
        switch (step) {
        case Step::Pick:
            if (list->count() < 3)
                return;
            userClickAt(list->viewport(), list->visualItemRect(list->item(1)).center());
            step = Step::OpenMenu;
            return;
        case Step::OpenMenu:
            if (!list->item(1)->isSelected())
                return;
            picked = list->item(1)->text();
            userClickAt(list->viewport(), list->visualItemRect(list->item(1)).center(),
                        Qt::RightButton);
            step = Step::AwaitReading;
            return;
        case Step::AwaitReading:
            if (!menuOpen)
                return;
            if (listedWithMenu < 0)
                listedWithMenu = list->count();
            if (list->count() == listedWithMenu)
                return;
            step = Step::Copy;
            return;
        case Step::Copy: {
            QAction *copy = menu->findChild<QAction *>(QStringLiteral("CopyLines"));
            userClickAt(menu, menu->actionGeometry(copy).center());
            step = Step::Done;
            return;
        }
        case Step::Done:
            if (menuOpen || QApplication::clipboard()->text().isEmpty())
                return;
            poll.stop();
            rig.form.Command2->click();
            return;
        }
    });
    poll.start();
    QTimer::singleShot(60000, this, [&] {
        if (rig.form.Command2->text() == QStringLiteral("Stop"))
            rig.form.Command2->click();
    });
    rig.form.Command2->click();

    QCOMPARE(step, Step::Done);
    QVERIFY(list->count() > listedWithMenu);
    QCOMPARE(QApplication::clipboard()->text(), picked);
    QVERIFY(list->item(1)->isSelected());
    QCOMPARE(list->selectedItems().size(), 1);
}

void TstForm1Parts::noCatchUpReadingAfterAWindow()
{
    // The readings' clock runs ten times faster than the wall clock. Once two readings are
    // listed the Help window is opened from the menu in the wait that follows and kept open
    // over a few boundaries, then closed by a click on its button in the middle of a ten
    // seconds' span.
    QTemporaryDir dir;
    const QString log = dir.filePath("readings.csv");
    Rig rig;
    rig.prompter.answerFile(log);
    rig.form.readingLog().entry()->trigger();
    QElapsedTimer wall;
    wall.start();
    const QDateTime start(QDate(2024, 3, 15), QTime(12, 0, 5));
    const auto now = [&] { return start.addMSecs(wall.elapsed() * 10); };
    rig.form.setReadingClock(now);
    rig.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.form));
    rig.openPort();
    rig.form.TestNo->setText(QStringLiteral("5"));
    QListWidget *list = rig.form.List1;

    int listedBefore = -1;
    QDateTime openedAt, closedAt;
    QString statusWhileOpen;
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&] {
        if (listedBefore < 0) {
            if (list->count() < 2 || rig.form.operations().busy())
                return;
            listedBefore = list->count();
            openedAt = now();
            // Help runs modally inside this wait of the readings (from a call of its own, so
            // this timer goes on meanwhile).
            QTimer::singleShot(0, &rig.form, [&] { rig.form.Help->trigger(); });
            return;
        }
        auto *help = qobject_cast<Form3 *>(QApplication::activeModalWidget());
        if (help && closedAt.isNull()) {
            const QDateTime t = now();
            const qint64 intoSpan = t.toMSecsSinceEpoch() % 10000;
            if (openedAt.msecsTo(t) < 25000 || intoSpan < 3000 || intoSpan > 6000)
                return;
            statusWhileOpen = rig.form.statusLine().label()->text();
            closedAt = t;
            userClick(help->Command1);
            return;
        }
        if (!closedAt.isNull() && list->count() > listedBefore) {
            poll.stop();
            rig.form.Command2->click();
        }
    });
    poll.start();
    QTimer::singleShot(60000, this, [&] {
        if (auto *help = qobject_cast<Form3 *>(QApplication::activeModalWidget()))
            help->reject();
        if (rig.form.Command2->text() == QStringLiteral("Stop"))
            rig.form.Command2->click();
    });
    rig.form.Command2->click();

    QVERIFY(!closedAt.isNull());
    QVERIFY2(statusWhileOpen.contains(QStringLiteral("Readings paused while a window is open")),
             qPrintable(statusWhileOpen));
    QVERIFY(rig.form.statusLine().label()->text().contains(QStringLiteral("Readings stopped")));

    // The list holds readings only: those before the window and the one after it, which came
    // at the first boundary after the window closed, not at once.
    const QList<LiveReading> &listed = rig.form.listMenu().listed();
    QCOMPARE(list->count(), listedBefore + 1);
    QCOMPARE(listed.size(), list->count());
    const QDateTime after = listed.last().time;
    const qint64 nextBoundary = (closedAt.toMSecsSinceEpoch() / 10000 + 1) * 10000;
    QVERIFY2(after.toMSecsSinceEpoch() >= nextBoundary,
             qPrintable(after.toString() + " closed " + closedAt.toString()));
    QVERIFY(after.toMSecsSinceEpoch() < nextBoundary + 10000);
    QVERIFY(listed.last().ok());

    // The boundaries missed: one gap in the trend (not a failure) and one line in the log.
    const TrendData &trend = rig.form.trend().data();
    QCOMPARE(trend.count(), listed.size() + 1);
    QVERIFY(std::isnan(trend.values(TrendDirection::X).at(listedBefore)));
    QVERIFY(trend.failureTimes().isEmpty());
    const double missedAt = trend.times().at(listedBefore);
    QVERIFY(missedAt > listed.at(listedBefore - 1).time.toMSecsSinceEpoch() / 1000.0);
    QVERIFY(missedAt < closedAt.toMSecsSinceEpoch() / 1000.0);
    const QStringList lines = fileLines(log);
    QCOMPARE(lines.size(), 1 + listed.size() + 1);
    QVERIFY2(lines.at(1 + listedBefore)
                 .endsWith(QStringLiteral(",5,1,,,,,missed while a window was open")),
             qPrintable(lines.at(1 + listedBefore)));
}

void TstForm1Parts::statusLine()
{
    Rig rig;
    // Below the controls, which keep their place: the inner area is the design's.
    const QLabel *status = rig.form.statusLine().label();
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

void TstForm1Parts::windowsNameTheirFileInTheStatusLine_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<SaveThrough>("save");

    QTest::newRow("download") << "records" << SaveThrough([](Rig &rig, const QString &typed) {
        rig.bus.readout(5)->setRing(1000, 10, 15);
        whenOpen<SetAuto>(&rig.form, [&](SetAuto &window) {
            rig.prompter.answerFile(typed);
            QTest::mouseClick(window.Command2, Qt::LeftButton);
            QVERIFY(window.FileLine->isVisible());
        });
        rig.form.AutomaticReading->trigger();
        return typed + ".mdb";
    });
    // The read runs first; the saves wait for it.
    const auto readDone = [](GrayScaleChart &window) { return window.Command1->isEnabled(); };
    QTest::newRow("grayscale picture")
        << "gray.png" << SaveThrough([readDone](Rig &rig, const QString &typed) {
               whenOpen<GrayScaleChart>(
                   &rig.form,
                   [&](GrayScaleChart &window) {
                       rig.prompter.answerFile(typed);
                       QTest::mouseClick(window.Command1, Qt::LeftButton);
                       QVERIFY(window.FileLine->isVisible());
                   },
                   readDone);
               rig.form.X_GrayScale_Data->trigger();
               return typed;
           });
    QTest::newRow("grayscale data")
        << "gray.csv" << SaveThrough([readDone](Rig &rig, const QString &typed) {
               whenOpen<GrayScaleChart>(
                   &rig.form,
                   [&](GrayScaleChart &window) {
                       rig.prompter.answerFile(typed);
                       QTest::mouseClick(window.Command2, Qt::LeftButton);
                       QVERIFY(window.FileLine->isVisible());
                   },
                   readDone);
               rig.form.Y_GrayScale_Data->trigger();
               return typed;
           });
    QTest::newRow("calibration table")
        << "table" << SaveThrough([](Rig &rig, const QString &typed) {
               whenOpen<Celebration1>(&rig.form, [&](Celebration1 &window) {
                   rig.prompter.answerFile(typed);
                   QTest::mouseClick(window.Command4, Qt::LeftButton);
                   QVERIFY(window.WrittenLine->isVisible());
               });
               rig.form.XD->trigger();
               return typed + ".mdb";
           });
    QTest::newRow("settings") << "settings" << SaveThrough([](Rig &rig, const QString &typed) {
        rig.prompter.answerFile(typed);
        rig.form.SaveAllSettings->trigger();
        return typed + ".json";
    });
    QTest::newRow("trend picture")
        << "trend.png" << SaveThrough([](Rig &rig, const QString &typed) {
               rig.form.trend().entry()->trigger();
               TrendWindow *trend = rig.form.trend().window();
               rig.prompter.answerFile(typed);
               QTest::mouseClick(trend->saveButton(), Qt::LeftButton);
               // Beside the main window and not modal: the status line in sight says it alone.
               [&] { QVERIFY(trend->writtenLine()->isHidden()); }();
               return typed;
           });
    QTest::newRow("log") << "readings.csv" << SaveThrough([](Rig &rig, const QString &typed) {
        rig.prompter.answerFile(typed);
        rig.form.readingLog().entry()->trigger();
        rig.read({"5"});
        // While the log is open the status line names it; once closed, as a file written.
        [&] {
            QVERIFY2(rig.form.statusLine().label()->text().endsWith(
                         "Log: " + QDir::toNativeSeparators(typed)),
                     qPrintable(rig.form.statusLine().label()->text()));
        }();
        rig.form.readingLog().entry()->trigger();
        return typed;
    });
}

// Each window opened from the main window names the file it wrote in the main window's status
// line, with the full path; the modal ones, which cover the main window, on their own line too.
void TstForm1Parts::windowsNameTheirFileInTheStatusLine()
{
    QFETCH(QString, typed);
    QFETCH(SaveThrough, save);
    QTemporaryDir dir;
    Rig rig(fastBus({5}, 3));
    const WindowRegistrar add = [&rig](MenuWindow window, WindowOpener opener) {
        rig.form.setWindowOpener(window, std::move(opener));
    };
    registerAutoReadWindows(add);
    registerGrayScaleWindows(add);
    registerCalibrationWindows(add, dir.path());
    registerSnapshotWindows(add);
    rig.form.show();
    rig.form.Option3->click();
    rig.form.TestNo->setText(QStringLiteral("5"));
    rig.openPort();
    const WrittenFileLine *status = rig.form.statusLine().writtenLine();
    QVERIFY(status->isHidden());
    const QSize size = rig.form.size();
    const QRect inner = rig.form.centralWidget()->geometry();

    const QString written = save(rig, dir.filePath(typed));
    QVERIFY2(QFileInfo(written).size() > 0, qPrintable(rig.prompter.messages().join("|")));
    QVERIFY(rig.form.statusBar()->isAncestorOf(status));
    QVERIFY(status->isVisible());
    QCOMPARE(status->text(), "Wrote " + QDir::toNativeSeparators(written));
    // The port's state stays in sight beside it.
    QVERIFY(rig.form.statusLine().label()->isVisible());
    QVERIFY(rig.form.statusLine().label()->text().startsWith("Port: sim open"));
    // The main window and its controls keep their size: a long path scrolls in its line.
    QCOMPARE(rig.form.size(), size);
    QCOMPARE(rig.form.centralWidget()->geometry(), inner);
}

// On its own, without a main window to tell, the trend window names its picture on a line under
// the plot.
void TstForm1Parts::trendWindowAloneNamesItsPicture()
{
    QTemporaryDir dir;
    TrendData data;
    RecordingPrompter prompter;
    TrendWindow window(data, prompter);
    window.show();
    QVERIFY(window.writtenLine()->isHidden());
    const QString path = dir.filePath("alone.png");
    prompter.answerFile(path);
    QTest::mouseClick(window.saveButton(), Qt::LeftButton);
    QVERIFY(QFileInfo(path).size() > 0);
    QVERIFY(window.writtenLine()->isVisible());
    QCOMPARE(window.writtenLine()->text(), "Wrote " + QDir::toNativeSeparators(path));
    QVERIFY(window.writtenLine()->y() > window.plot()->geometry().bottom());
}

void TstForm1Parts::rememberedAfterRestart()
{
    QTemporaryDir dir;
    const QString settings = dir.filePath("velmora.ini");
    {
        Rig rig;
        rig.form.rememberIn(settingsIn(settings));
        rig.openPort();
        rig.form.Option3->click();
        rig.form.TestNo->setText(QStringLiteral("18"));
        rig.form.EchoCheck->click();
        rig.form.move(40, 50);
        // Any window's file question: its folder is kept for the next one of its kind.
        const FolderMemory &folders = rig.form.messageBoxes().folderMemory();
        rememberChosenFolder(folders, recordFileQuestion(), dir.filePath("site/a.mdb"));
        QCOMPARE(startFolder(folders, recordFileQuestion()), dir.filePath("site") + "/");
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
    rig.form.rememberIn(settingsIn(settings));
    QCOMPARE(rig.form.Combo1->currentText(), QStringLiteral("sim"));
    QVERIFY(rig.form.Option3->isChecked());
    QCOMPARE(rig.form.instrument().type, 3);
    QVERIFY(rig.form.Z1_GrayScale_Data->isVisible());
    QCOMPARE(rig.form.TestNo->text(), QStringLiteral("18"));
    // The echo setting comes back with its port, and the link takes the echo off again.
    QVERIFY(rig.form.EchoCheck->isChecked());
    QVERIFY(rig.form.link().echoTakenOff());
}

void TstForm1Parts::rememberedPortNoLongerThere()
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
    form.rememberIn(settingsIn(settings));
    QCOMPARE(form.Combo1->currentText(), QStringLiteral("ttyS0"));
}

// A port typed by its device path comes back as typed, with its echo setting; the texts the
// box passed through while it was typed are not kept.
void TstForm1Parts::rememberedPortTypedByPath()
{
    QTemporaryDir dir;
    const QString settings = dir.filePath("velmora.ini");
    const QString device = dir.filePath("serial-by-id-converter");
    QFile file(device);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    {
        Rig rig;
        rig.form.rememberIn(settingsIn(settings));
        rig.form.Combo1->setEditText(QString());
        for (int i = 1; i <= device.size(); ++i)
            rig.form.Combo1->setEditText(device.left(i));
        // Not in use yet: nothing is kept for it.
        rig.form.EchoCheck->setChecked(true);
    }
    QStringList keys = settingsIn(settings)->allKeys();
    QVERIFY2(keys.filter(QStringLiteral("echo/")).isEmpty(), qPrintable(keys.join(' ')));

    settingsIn(settings)->setValue(QStringLiteral("main/port"), device);
    WindowMemory(settingsIn(settings)).setEchoes(device, true);
    keys = settingsIn(settings)->allKeys();
    QCOMPARE(keys.filter(QStringLiteral("echo/")).size(), qsizetype(1));
    Form1 form;
    form.setPortLister([] {
        return QList<SerialPortEntry>{{QStringLiteral("ttyS0"), QStringLiteral("/dev/ttyS0")}};
    });
    form.rememberIn(settingsIn(settings));
    form.show();
    QTRY_COMPARE(form.Combo1->currentText(), device);
    QVERIFY(form.EchoCheck->isChecked());
}

void TstForm1Parts::rememberedPortChosenAfterFirstPaint()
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
    form.rememberIn(settingsIn(settings));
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

void TstForm1Parts::echoSettingFollowsThePort()
{
    // Remembered: the converter on sim echoes, the one on ttyS0 does not; ttyS1 has none yet.
    QTemporaryDir dir;
    const QString settings = dir.filePath("velmora.ini");
    {
        WindowMemory memory(settingsIn(settings));
        memory.setPort(QStringLiteral("sim"));
        memory.setEchoes(QStringLiteral("sim"), true);
        memory.setEchoes(QStringLiteral("ttyS0"), false);
    }
    Rig rig;
    rig.form.setPortLister([] {
        return QList<SerialPortEntry>{{QStringLiteral("ttyS0"), QStringLiteral("/dev/ttyS0")},
                                      {QStringLiteral("ttyS1"), QStringLiteral("/dev/ttyS1")}};
    });
    rig.form.listPortsAtStart();
    rig.form.rememberIn(settingsIn(settings));
    PortCombo *box = rig.form.Combo1;
    QCOMPARE(box->currentText(), QStringLiteral("sim"));
    QVERIFY(rig.form.EchoCheck->isChecked());

    // Chosen with the keys in the list (ttyS0, ttyS1, sim): the box follows each port.
    const auto choose = [&](const QString &name) {
        box->setFocus();
        for (int i = 0; i < box->count() && box->currentText() != name; ++i)
            QTest::keyClick(box,
                            box->currentIndex() < box->findText(name) ? Qt::Key_Down : Qt::Key_Up);
        QCOMPARE(box->currentText(), name);
    };
    choose(QStringLiteral("ttyS0"));
    QVERIFY(!rig.form.EchoCheck->isChecked());
    choose(QStringLiteral("sim"));
    QVERIFY(rig.form.EchoCheck->isChecked());
    rig.form.EchoCheck->click();
    choose(QStringLiteral("ttyS1"));
    QVERIFY(!rig.form.EchoCheck->isChecked());
    rig.form.EchoCheck->click();
    // sim was changed but never opened so: still its old setting.
    choose(QStringLiteral("sim"));
    QVERIFY(rig.form.EchoCheck->isChecked());
    QVERIFY(rig.form.link().echoTakenOff());

    // Opening stores the port's own setting and no other's.
    rig.form.EchoCheck->click();
    rig.openPort();
    rig.form.Command1->click();
    choose(QStringLiteral("ttyS0"));
    QVERIFY(!rig.form.EchoCheck->isChecked());
    choose(QStringLiteral("sim"));
    QVERIFY(!rig.form.EchoCheck->isChecked());
    {
        WindowMemory memory(settingsIn(settings));
        QVERIFY(!memory.echoes(QStringLiteral("sim")));
        QVERIFY(!memory.knowsEchoes(QStringLiteral("ttyS1")));
    }

    // A name typed takes its port's setting once it names one that has one.
    rig.form.EchoCheck->click();
    rig.openPort();
    rig.form.Command1->click();
    box->lineEdit()->selectAll();
    QTest::keyClicks(box, QStringLiteral("ttyS"));
    QVERIFY(rig.form.EchoCheck->isChecked());
    QTest::keyClicks(box, QStringLiteral("0"));
    QVERIFY(!rig.form.EchoCheck->isChecked());
}

void TstForm1Parts::trafficAndTrendLiveWhileADialogIsOpen()
{
    // A settings dialog open over the main window: clicks through the window system reach the
    // Bus Traffic and trend windows beside it, not the main window under it.
    Rig rig;
    rig.form.setWindowOpener(MenuWindow::Offset, opener<Form51>());
    rig.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.form));
    rig.openPort();
    rig.form.BusTraffic->trigger();
    BusTrafficWindow *traffic = rig.form.busTrafficWindow();
    QVERIFY(traffic);
    QVERIFY(QTest::qWaitForWindowExposed(traffic));
    rig.form.trend().entry()->trigger();
    TrendWindow *trend = rig.form.trend().window();
    QVERIFY(QTest::qWaitForWindowExposed(trend));
    for (QWidget *control :
         {static_cast<QWidget *>(trend->spanBox()), static_cast<QWidget *>(trend->saveButton()),
          static_cast<QWidget *>(trend->plot())})
        QVERIFY2(!control->toolTip().isEmpty(), qPrintable(control->objectName()));

    bool dialogSeen = false, pauseTaken = false, saveTaken = false, searched = true;
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<Form51 *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        dialogSeen = true;
        userClick(traffic->Pause);
        QTRY_VERIFY(traffic->Pause->isChecked());
        pauseTaken = true;
        const qsizetype asked = rig.prompter.fileQuestions().size();
        userClick(trend->saveButton());
        QTRY_COMPARE(rig.prompter.fileQuestions().size(), asked + 1);
        saveTaken = true;
        userClick(rig.form.Command4);
        QTest::qWait(100);
        searched = !rig.bus.receivedFrames().isEmpty();
        dialog->reject();
    });
    rig.form.offset->trigger();

    QVERIFY(dialogSeen);
    QVERIFY(pauseTaken);
    QVERIFY(saveTaken);
    QVERIFY(!searched);
}

void TstForm1Parts::trafficWindowPlaceRemembered()
{
    QTemporaryDir dir;
    const QString settings = dir.filePath("velmora.ini");
    QRect placed;
    {
        Rig rig;
        rig.form.rememberIn(settingsIn(settings));
        rig.form.BusTraffic->trigger();
        BusTrafficWindow *traffic = rig.form.busTrafficWindow();
        traffic->setGeometry(QRect(QPoint(321, 234), traffic->size() - QSize(40, 30)));
        placed = traffic->geometry();
        traffic->close();
    }
    Rig rig;
    rig.form.rememberIn(settingsIn(settings));
    rig.form.BusTraffic->trigger();
    QCOMPARE(rig.form.busTrafficWindow()->geometry(), placed);
}

QTEST_MAIN(TstForm1Parts)
#include "tst_form1parts.moc"
