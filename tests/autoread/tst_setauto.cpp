// The automatic-reading window offscreen: what it shows when it opens, its layout, and that
// each button runs its operation with the window's boxes.
#include "autoreadwindow/setauto.h"
#include "link/database.h"
#include "markingtranslator.h"
#include "recordingprompter.h"
#include "simbus.h"
#include "windowkit/operationscope.h"
#include "windowkit/writtenfileline.h"
#include "windowsysteminput.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace velmora;

namespace {

// The members are built in the order they are declared, and the tracker takes the bus link and the
// prompter's address. Both must therefore stay declared before the tracker, and the context, which
// is made from all of them, comes last.
struct Fixture
{
    // `answers` are the replies the prompter gives to yes-or-no questions, and `address` is what
    // the context's function returns when the window asks for the address. The lambda captures the
    // text by value, so it stays valid after the constructor returns.
    explicit Fixture(QList<bool> answers = {}, QString address = QStringLiteral("5"))
        : prompter(std::move(answers)),
          tracker(sim.link, &prompter), context{sim.link, sim.instrument, prompter, tracker,
                                                [address] { return address; }}
    {
    }
    SimBus sim;
    RecordingPrompter prompter;
    OperationTracker tracker;
    WindowContext context;
};

// Counts the rows of the "data" table in a downloaded database. A file that does not open gives
// -1, which no expected count equals, so it cannot pass for an empty download.
int rowCount(const QString &path)
{
    Database db;
    if (!db.open(path))
        return -1;
    // The size is cast to int because QCOMPARE needs both sides to have the same type, and the
    // tests compare with int literals.
    return int(db.openRecordset(QStringLiteral("data")).rows.size());
}

} // namespace

class TestSetAuto : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before every test function and every data row, so a folder that could not
    // be created fails each of them at once.
    void init() { QVERIFY(m_dir.isValid()); }
    void opensAfresh();
    void layout();
    void setUsesAddressBox();
    void deleteUsesAddressBox();
    void downloadShowsProgress();
    void cancelStopsAfterRecordInHand();
    void closingStopsDownload();
    void cancelReachesTheDownload_data();
    void cancelReachesTheDownload();
    void refusedWhileAnotherOperationRuns_data();
    void refusedWhileAnotherOperationRuns();
    void downloadFileFromTheQuestion_data();
    void downloadFileFromTheQuestion();
    void eachRunStartsWithoutTheLastProgress();
    void followsTheLanguage();

private:
    // One folder serves the whole run, so files left by one test or data row are still there for
    // the next. Tests that must not meet an existing file need a name of their own.
    QTemporaryDir m_dir;
};

void TestSetAuto::opensAfresh()
{
    // 18 differs from the fixture's default of 5, so the box can show it only by asking the
    // context.
    Fixture f({}, QStringLiteral("18"));
    // The order matters, not only the texts: other tests choose an interval by its index, 0 for
    // "20 seconds" and 2 for "02 minutes".
    const QStringList entries{"20 seconds", "01 minute",  "02 minutes", "05 minutes",
                              "10 minutes", "20 minutes", "30 minutes", "01 hour"};
    // The window is destroyed at the end of each pass. The second pass shows that a new window
    // starts from the defaults and not from what was typed into the first.
    for (int opening = 0; opening < 2; ++opening) {
        SetAuto window(f.context);
        window.show();
        QCOMPARE(window.windowTitle(), QStringLiteral("Set AutoReading"));
        QStringList shown;
        for (int i = 0; i < window.Combo1->count(); ++i)
            shown << window.Combo1->itemText(i);
        QCOMPARE(shown, entries);
        QCOMPARE(window.Combo1->currentText(), QStringLiteral("01 hour"));
        QVERIFY(!window.Combo1->isEditable());
        // The label, the bar and the Cancel button belong to a download and stay hidden until one
        // runs. isVisible() is also false for children of a window not yet shown, so these checks
        // mean something only after show().
        QVERIFY(!window.Label3->isVisible());
        QVERIFY(!window.ProgressBar1->isVisible());
        QVERIFY(!window.Command4->isVisible());
        QCOMPARE(window.Text1->text(), QStringLiteral("18"));
        // What the technician changes does not outlive the window.
        window.Combo1->setCurrentIndex(0);
        window.Text1->setText(QStringLiteral("200"));
        // Loading again in the same window must restore the address and the interval. It must also
        // replace the list, not add to it: eight entries appended to eight would give a count of
        // 16.
        window.Form_Load();
        QCOMPARE(window.Combo1->count(), 8);
        QCOMPARE(window.Combo1->currentIndex(), 7);
        QCOMPARE(window.Text1->text(), QStringLiteral("18"));
    }
}

void TestSetAuto::layout()
{
    Fixture f;
    SetAuto window(f.context);
    // The layout gives the widgets their final geometry when the window is shown, so the positions
    // below can be read only after this call.
    window.show();
    QCOMPARE(window.Label2->text(), QStringLiteral("Address"));
    QCOMPARE(window.Label1->text(), QStringLiteral("Interval"));
    QCOMPARE(window.Command1->text(), QStringLiteral("Set Auto_Reading Mode"));
    QCOMPARE(window.Command3->text(), QStringLiteral("Delete Data from Readout"));
    QCOMPARE(window.Command2->text(), QStringLiteral("Get Auto_Reading Data"));
    // One row at the top: the address at the left, the interval at the right.
    QCOMPARE(window.Text1->y(), window.Combo1->y());
    // right() is the last pixel inside a widget, x + width - 1, so "less than the next x" means
    // that the two do not overlap.
    QVERIFY(window.Label2->geometry().right() < window.Text1->x());
    QVERIFY(window.Text1->geometry().right() < window.Label1->x());
    QVERIFY(window.Label1->geometry().right() < window.Combo1->x());
    // The buttons one under the other at the same full width, then the progress.
    const QList<QWidget *> column{window.Text1,    window.Command1, window.Command3,
                                  window.Command2, window.Label3,   window.ProgressBar1};
    // Each widget is compared with the one before it, hence the start at 1. The label and the bar
    // are hidden at this point but still compared, so the layout has to place them before a
    // download shows them.
    for (int i = 1; i < column.size(); ++i)
        QVERIFY(column[i - 1]->geometry().bottom() < column[i]->y());
    // The left edge is that of the address label and the right edge that of the interval box, so
    // the buttons span the whole top row.
    for (QPushButton *button : {window.Command1, window.Command3, window.Command2}) {
        QCOMPARE(button->x(), window.Label2->x());
        QCOMPARE(button->geometry().right(), window.Combo1->geometry().right());
    }
    QVERIFY(window.Command4->geometry().bottom() < window.height());
}

void TestSetAuto::setUsesAddressBox()
{
    // The one true answers Yes to the question that is asked before the mode is changed.
    Fixture f({true});
    SetAuto window(f.context);
    window.Text1->setText(QStringLiteral("18"));
    window.Combo1->setCurrentIndex(0);
    // click() runs the whole operation before it returns, so the frames and the message can be
    // checked right after it, without waiting. It also works on a window that was never shown.
    window.Command1->click();
    // Both frames begin with 12, which is 18 in hexadecimal. The context's own address 5 would
    // give 05, so this proves that the text in the box is used.
    QCOMPARE(f.sim.frames(), (QStringList{":1206FF\r\n", ":12050100002000FF\r\n"}));
    QCOMPARE(f.prompter.messages(), QStringList{"Set OK"});
    // The tracker must be released when the operation ends, or each later one would be refused.
    QVERIFY(!f.tracker.busy());
}

void TestSetAuto::deleteUsesAddressBox()
{
    Fixture f({true});
    SetAuto window(f.context);
    window.Text1->setText(QStringLiteral("200"));
    window.Command3->click();
    // 200 is C8 in hexadecimal, and the deletion is a single frame.
    QCOMPARE(f.sim.frames(), QStringList{":C825FF\r\n"});
    QCOMPARE(f.prompter.messages(), QStringList{"Data Deleted"});
}

void TestSetAuto::downloadShowsProgress()
{
    Fixture f;
    // The download covers the span between the last two numbers: 15 - 10 gives the 5 records
    // expected below.
    f.sim.bus().readout(5)->setRing(1000, 10, 15);
    const QString path = m_dir.filePath(QStringLiteral("window.mdb"));
    // The file answer is stored before the click, since the question is asked while click() is
    // still running.
    f.prompter.answerFile(path);
    SetAuto window(f.context);
    window.show();
    window.Command2->click();
    // The database filter comes first in the list, followed by CSV and then by all files.
    QCOMPARE(f.prompter.fileQuestions().first().filters,
             (QStringList{"Database file(*.mdb)", "CSV file(*.csv)", "All files (*)"}));
    // After a finished download the label and the bar stay on screen with the final count, while
    // the Cancel button goes away and the other three buttons work again.
    QVERIFY(window.Label3->isVisible());
    QCOMPARE(window.Label3->text(),
             QStringLiteral("Total 5 records. 5 records have been received."));
    QCOMPARE(window.ProgressBar1->maximum(), 5);
    QCOMPARE(window.ProgressBar1->value(), 5);
    QVERIFY(!window.Command4->isVisible());
    QVERIFY(window.Command1->isEnabled() && window.Command2->isEnabled() &&
            window.Command3->isEnabled());
    QCOMPARE(rowCount(path), 5);
    // Success brings no message; the line under the progress reports the file.
    QCOMPARE(f.prompter.messages(), QStringList());
    // The file on a line of its own under the progress, inside the window.
    QVERIFY(window.FileLine->isVisible());
    QCOMPARE(window.FileLine->text(), "Wrote " + QDir::toNativeSeparators(path));
    QVERIFY(window.ProgressBar1->geometry().bottom() < window.FileLine->y());
    QVERIFY(window.Command4->geometry().bottom() < window.FileLine->y());
    QVERIFY(window.FileLine->geometry().bottom() < window.height());
}

void TestSetAuto::cancelStopsAfterRecordInHand()
{
    Fixture f;
    // 40 - 10 gives 30 records, enough to leave a good part of the download undone when Cancel
    // comes at record 3.
    f.sim.bus().readout(5)->setRing(1000, 10, 40);
    const QString path = m_dir.filePath(QStringLiteral("cancel.mdb"));
    f.prompter.answerFile(path);
    SetAuto window(f.context);
    window.show();
    // These states exist only while the download runs, so the timer's function notes them and the
    // test checks them after click() has returned. If the third record is never seen, both stay
    // false and the test fails.
    bool othersDisabled = false;
    bool cancelShown = false;
    QTimer poll;
    // The timer can fire inside the click below because the download keeps the event loop running
    // while it waits for the readout.
    poll.setInterval(5);
    // The space before the 3 is needed: without it "13 records have been received" would match as
    // well.
    connect(&poll, &QTimer::timeout, &window, [&] {
        if (!window.Label3->text().contains(QLatin1String(" 3 records have been received")))
            return;
        // The buttons are read before Cancel is clicked, because the end of the download enables
        // them again.
        othersDisabled = !window.Command1->isEnabled() && !window.Command2->isEnabled() &&
                         !window.Command3->isEnabled();
        cancelShown = window.Command4->isVisible();
        window.Command4->click();
        poll.stop();
    });
    poll.start();
    window.Command2->click();
    QVERIFY(othersDisabled);
    QVERIFY(cancelShown);
    const int stored = rowCount(path);
    // Record 3 is on disk when it is shown; the click is heard before record 4 goes out or
    // while it is on the line: the record in flight is kept, nothing after it.
    QVERIFY2(stored == 3 || stored == 4, qPrintable(QString::number(stored)));
    // The label must give the same count as the file, whichever of the two possible counts came
    // out.
    QCOMPARE(window.Label3->text(),
             QStringLiteral("Total 30 records. %1 records have been received. Download cancelled.")
                 .arg(stored));
    QVERIFY(window.Command2->isEnabled());
    QVERIFY(!window.Command4->isVisible());
}

void TestSetAuto::closingStopsDownload()
{
    Fixture f;
    f.sim.bus().readout(5)->setRing(1000, 10, 40);
    const QString path = m_dir.filePath(QStringLiteral("closed.mdb"));
    f.prompter.answerFile(path);
    SetAuto window(f.context);
    window.show();
    // The close falls in the middle of the download. The window is a local object, so it is hidden
    // but still exists when the running click handler returns.
    QTimer::singleShot(300, &window, [&] { window.reject(); });
    window.Command2->click();
    QVERIFY(!window.isVisible());
    const int stored = rowCount(path);
    // 0 would mean that the window closed before the first record was stored, and 30 that the
    // download had already finished. Neither would test a stop halfway.
    QVERIFY2(stored > 0 && stored < 30, qPrintable(QString::number(stored)));
    // The progress label closed with the window: a message says how many records were kept.
    QCOMPARE(f.prompter.messages(),
             QStringList{QStringLiteral("Download cancelled as the window closed: %1 of 30 "
                                        "records are kept in %2.")
                             .arg(stored)
                             .arg(QDir::toNativeSeparators(path))});
}

void TestSetAuto::cancelReachesTheDownload_data()
{
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("Cancel clicked") << false;
    QTest::newRow("Escape pressed") << true;
}

void TestSetAuto::cancelReachesTheDownload()
{
    // Clicks and keys come as the window system delivers them, so they meet the hold of the
    // download's waits: Cancel gets through, the rest is dropped.
    QFETCH(bool, byEscape);
    Fixture f;
    // 600 records keep the download running long past the cancel, so a low count can only come
    // from the cancel itself.
    f.sim.bus().readout(5)->setRing(1000, 0, 600);
    const QString path = m_dir.filePath(QStringLiteral("cancelled.mdb"));
    f.prompter.answerFile(path);
    SetAuto window(f.context);
    window.show();
    // Input sent through the window system reaches a window only once it is exposed, so both
    // windows are waited for before the download starts.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Another window's box, as the main window's address box: typing there during the
    // download is dropped.
    QLineEdit elsewhere;
    elsewhere.show();
    QVERIFY(QTest::qWaitForWindowExposed(&elsewhere));

    // Stays -1 if the timer's function never gets to cancel, and the check for at least 3 then
    // fails.
    int receivedAtCancel = -1;
    QTimer poll;
    poll.setInterval(5);
    // The condition is "3 or more" and not "exactly 3", as the bar may move on by more than one
    // record between two polls.
    connect(&poll, &QTimer::timeout, &window, [&] {
        if (window.ProgressBar1->value() < 3)
            return;
        // The timer is stopped before any input is sent, so the keys and clicks go out only once.
        poll.stop();
        receivedAtCancel = window.ProgressBar1->value();
        // The key and the click that must be dropped are sent before the cancel, while the
        // download still holds input back.
        userKey(&elsewhere, Qt::Key_A, QStringLiteral("a"));
        userClick(window.Command1);
        if (byEscape)
            userKey(window.Command4, Qt::Key_Escape);
        else
            userClick(window.Command4);
    });
    poll.start();
    window.Command2->click();

    QVERIFY(receivedAtCancel >= 3);
    // If the bar showed 3 at the cancel, 3 to 6 stored records are accepted.
    const int stored = rowCount(path);
    // The records in flight when Cancel came are kept; the download ends long before 600.
    QVERIFY2(
        stored >= receivedAtCancel && stored <= receivedAtCancel + 3,
        qPrintable(QStringLiteral("%1 at the click, %2 stored").arg(receivedAtCancel).arg(stored)));
    QCOMPARE(window.Label3->text(),
             QStringLiteral("Total 600 records. %1 records have been received. Download cancelled.")
                 .arg(stored));
    QCOMPARE(f.prompter.messages(), QStringList());
    // Gives input that was merely delayed the time to arrive; the other box must still be empty
    // afterwards.
    QTest::qWait(50);
    QCOMPARE(elsewhere.text(), QString());
    // The held click on "Set Auto_Reading Mode" started nothing: the counters, then fetches.
    const QStringList frames = f.sim.frames();
    // The frames start with 05, the context's address. A Set begins with the frame 06FF after the
    // address, as setUsesAddressBox shows, so here it would appear as ":0506FF" and fail the loop.
    QCOMPARE(frames.first(), QStringLiteral(":0522FF\r\n"));
    for (const QString &frame : frames.mid(1))
        QVERIFY2(frame.startsWith(QLatin1String(":0524")), qPrintable(frame));
    // Escape would normally close a dialog; during a download it may only cancel, so the window
    // has to remain open.
    QVERIFY(window.isVisible());
    QVERIFY(!window.Command4->isVisible());
    QVERIFY(window.Command2->isEnabled());
}

void TestSetAuto::refusedWhileAnotherOperationRuns_data()
{
    // The number is that of the button's member: 1 for Command1, 2 for Command2 and 3 for
    // Command3.
    QTest::addColumn<int>("button");
    QTest::newRow("Set Auto_Reading Mode") << 1;
    QTest::newRow("Get Auto_Reading Data") << 2;
    QTest::newRow("Delete Data from Readout") << 3;
}

void TestSetAuto::refusedWhileAnotherOperationRuns()
{
    QFETCH(int, button);
    // The answers, the records and the file answer together let the same fixture serve any of the
    // three buttons when the second click goes through.
    Fixture f({true, true});
    f.sim.bus().readout(5)->setRing(1000, 0, 5);
    f.prompter.answerFile(m_dir.filePath(QStringLiteral("refused.mdb")));
    SetAuto window(f.context);
    window.show();
    QPushButton *const buttons[] = {window.Command1, window.Command2, window.Command3};
    {
        // Another window's operation holds the line.
        OperationScope other(f.tracker);
        // `other` lives until the end of this block, so this click comes while the tracker is
        // taken. Leaving the block frees it for the second click.
        QTest::mouseClick(buttons[button - 1], Qt::LeftButton);
    }
    // The refusal comes before anything else: no frame, no message and no file question.
    QCOMPARE(f.sim.frames(), QStringList());
    QCOMPARE(f.prompter.messages(), QStringList());
    QVERIFY(f.prompter.fileQuestions().isEmpty());
    // Once the line is free the same button works.
    QTest::mouseClick(buttons[button - 1], Qt::LeftButton);
    QVERIFY(!f.sim.frames().isEmpty());
}

void TestSetAuto::downloadFileFromTheQuestion_data()
{
    // `typed` is the name given in the file question, `filter` the format chosen there, and
    // `written` the file that must exist afterwards.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("written");
    QTest::newRow("no ending, database") << "run"
                                         << "Database file(*.mdb)"
                                         << "run.mdb";
    QTest::newRow("no ending, CSV chosen") << "run"
                                           << "CSV file(*.csv)"
                                           << "run.csv";
    // An ending that was typed wins over the chosen filter: this must give a CSV file, not
    // "run.csv.mdb".
    QTest::newRow("own ending") << "run.csv"
                                << "Database file(*.mdb)"
                                << "run.csv";
    // "All files" adds no ending: any name but "*.csv" is a database.
    QTest::newRow("all files, own ending") << "records.db"
                                           << "All files (*)"
                                           << "records.db";
    QTest::newRow("all files, no ending") << "plain"
                                          << "All files (*)"
                                          << "plain";
}

// The window asks its file question through the prompter; the answer's filter decides the
// ending of a bare name, and the file written is of that format.
void TestSetAuto::downloadFileFromTheQuestion()
{
    QFETCH(QString, typed);
    QFETCH(QString, filter);
    QFETCH(QString, written);
    Fixture f;
    f.sim.bus().readout(5)->setRing(1000, 10, 13);
    f.prompter.answerFile(m_dir.filePath(typed), filter);
    SetAuto window(f.context);
    window.show();
    QTest::mouseClick(window.Command2, Qt::LeftButton);
    QCOMPARE(f.prompter.fileQuestions().size(), 1);
    QCOMPARE(f.prompter.fileQuestions().first().form, FileForm::Save);
    const QString path = m_dir.filePath(written);
    QVERIFY(QFile::exists(path));
    // The content is checked by format. A CSV file is counted in lines, and anything else, also
    // "plain" and "records.db", must open as a database with 3 rows.
    if (written.endsWith(QLatin1String(".csv"))) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().count('\n'), 4); // the header and three records
    } else {
        QCOMPARE(rowCount(path), 3);
    }
    // Where an ending was added, no second file may be left under the bare name.
    if (typed != written)
        QVERIFY(!QFile::exists(m_dir.filePath(typed)));
    QCOMPARE(f.prompter.messages(), QStringList());
    QCOMPARE(window.FileLine->text(), "Wrote " + QDir::toNativeSeparators(path));
}

// The last run's "3 records have been received" is not shown during the next run's overwrite
// question, nor after Delete.
void TestSetAuto::eachRunStartsWithoutTheLastProgress()
{
    // Notes what the window shows at the moment a destructive question is asked, which cannot be
    // seen once click() has returned, and then answers as its base class does.
    struct WatchingPrompter : RecordingPrompter
    {
        // Set after the window is built, because the window needs the context and the context
        // needs this prompter. It must be set before the first question, which reads through it.
        SetAuto *window = nullptr;
        QStringList seen;
        bool askDestructive(const QString &question, const QString &title) override
        {
            // A clean window gives an empty text. Progress left from the run before would give
            // "Total 3 records. 3 records have been received.|bar".
            seen << (window->Label3->isVisible() ? window->Label3->text() : QString()) +
                        (window->ProgressBar1->isVisible() ? QStringLiteral("|bar") : QString());
            return RecordingPrompter::askDestructive(question, title);
        }
    };
    WatchingPrompter prompter;
    Fixture f;
    // The context is built anew on the fixture's bus and tracker, so that the window's questions
    // go to the watching prompter.
    WindowContext context{f.sim.link, f.sim.instrument, prompter, f.tracker,
                          [] { return QStringLiteral("5"); }};
    f.sim.bus().readout(5)->setRing(1000, 10, 13);
    const QString path = m_dir.filePath(QStringLiteral("again.mdb"));
    SetAuto window(context);
    prompter.window = &window;
    window.show();
    prompter.answerFile(path);
    QTest::mouseClick(window.Command2, Qt::LeftButton);
    QCOMPARE(window.Label3->text(),
             QStringLiteral("Total 3 records. 3 records have been received."));

    // The second run: the overwrite question comes with an empty label and no bar; No ends it.
    RecordingPrompter &recording = prompter;
    // Assigning through the base reference replaces only the base part, its answers and its
    // records. `window` and `seen` of the derived struct keep their values.
    recording = RecordingPrompter({false});
    // The file answer has to be given again after the assignment. The first run left the file
    // behind, so naming it again brings up the overwrite question.
    prompter.answerFile(path);
    QTest::mouseClick(window.Command2, Qt::LeftButton);
    // `seen` covers both runs, so a single entry also shows that the first run, into a new file,
    // asked nothing.
    QCOMPARE(prompter.seen, QStringList{QString()});
    QVERIFY(!window.Label3->isVisible() && !window.ProgressBar1->isVisible());
    QVERIFY(!window.FileLine->isVisible());

    // Delete after a download: the label does not come back.
    recording = RecordingPrompter();
    // A new name, so this download meets no overwrite question.
    prompter.answerFile(m_dir.filePath(QStringLiteral("third.mdb")));
    QTest::mouseClick(window.Command2, Qt::LeftButton);
    QVERIFY(window.Label3->isVisible());
    QTest::mouseClick(window.Command3, Qt::LeftButton);
    QVERIFY(!window.Label3->isVisible() && !window.ProgressBar1->isVisible());
    // The text is emptied as well as hidden, so that a later show of the label cannot bring the
    // old count back.
    QVERIFY(window.Label3->text().isEmpty());
}

// A language change reaches the fixed texts and the interval list, the chosen interval kept; the
// operations' messages come in the language installed, and the original texts come back.
void TestSetAuto::followsTheLanguage()
{
    Fixture f({true});
    SetAuto window(f.context);
    window.Text1->setText(QStringLiteral("18"));
    // An entry other than the default "01 hour", so that falling back to the default on a language
    // change would be noticed.
    window.Combo1->setCurrentIndex(2);
    {
        // The translator puts « » around each text it is asked for while this object lives; the
        // end of the block removes it and the original texts return.
        const MarkedTexts marked;
        QCOMPARE(window.windowTitle(), QStringLiteral("«Set AutoReading»"));
        QCOMPARE(window.Label1->text(), QStringLiteral("«Interval»"));
        QCOMPARE(window.Command1->text(), QStringLiteral("«Set Auto_Reading Mode»"));
        QCOMPARE(window.Command4->toolTip(), QStringLiteral("«Stop the download»"));
        QCOMPARE(window.Combo1->itemText(7), QStringLiteral("«01 hour»"));
        // The list gets new texts, but the selection has to stay on the third entry.
        QCOMPARE(window.Combo1->currentIndex(), 2);
        window.Command1->click();
        QCOMPARE(f.prompter.questions().size(), 1);
        QVERIFY2(
            f.prompter.questions().first().endsWith(QStringLiteral("«Change AutoReading Mode?»")),
            qPrintable(f.prompter.questions().first()));
        QCOMPARE(f.prompter.messages(), QStringList{QStringLiteral("«Set OK»")});
    }
    QCOMPARE(window.windowTitle(), QStringLiteral("Set AutoReading"));
    QCOMPARE(window.Combo1->itemText(7), QStringLiteral("01 hour"));
    QCOMPARE(window.Combo1->currentIndex(), 2);
}

// The test creates widgets, so it needs the main function that sets up a full QApplication.
QTEST_MAIN(TestSetAuto)
#include "tst_setauto.moc"
