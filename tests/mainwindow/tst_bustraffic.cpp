// The Bus Traffic window: opened from the Readings menu and Ctrl+T beside the main window, its
// lines of real exchanges on the in-process simulated bus while they run, its bound, its filter
// and its saved file read back.
#include "borrowedport.h"
#include "mainwindow/bustraffic.h"
#include "mainwindow/form1.h"
#include "recordingprompter.h"
#include "sim/bus.h"
#include "sim/readout.h"
#include "sim/simulatedport.h"
#include "windowkit/filequestions.h"

#include "link/readvalues.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace velmora;

namespace {

// The members are destroyed in reverse order, so the form goes first, while the prompter, port and
// bus whose addresses it was given still exist. The port in turn goes before the bus it points to.
// Keep the form last and the bus first when adding members.
struct Rig
{
    Rig() : bus(options()), port(&bus)
    {
        form.setPrompter(&prompter);
        form.addPort(sim::kSimulatedPortName, borrowing(&port));
        form.show();
        // The tests send keys and clicks to real widgets, so the form has to be on screen before
        // openTraffic presses its shortcut.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
    }
    static sim::BusOptions options()
    {
        sim::BusOptions o;
        // Three addresses on the bus mean three answers to a search, which the search test counts
        // on.
        o.addresses = {5, 18, 200};
        o.lineTiming = false;
        return o;
    }
    // Opens the window by its shortcut, as a user does, and then asks the form for it, so the
    // tests that start here depend on Ctrl+T working.
    BusTrafficWindow *openTraffic()
    {
        QTest::keyClick(&form, Qt::Key_T, Qt::ControlModifier);
        return form.busTrafficWindow();
    }

    sim::Bus bus;
    sim::SimulatedPort port;
    RecordingPrompter prompter;
    Form1 form;
};

// The number goes into both time and text, so a test can recognise a line by building it again:
// numbered(2) has the text ":052\r\n" and length 6. The text begins with ":05" whatever the
// address argument is; just the address field changes, and that is what the filter test varies.
TrafficLine numbered(int n, bool failure = false, int address = 5)
{
    TrafficLine line;
    line.timeMs = 1710500000000 + n;
    line.kind = TrafficKind::Received;
    line.address = address;
    line.command = QStringLiteral("value query X/Y");
    line.text = QStringLiteral(":05%1\r\n").arg(n);
    line.length = line.text.size();
    line.verdict = failure ? QStringLiteral("no reply") : QString();
    line.failure = failure;
    return line;
}

} // namespace

// Lines take two steps to become visible: add() queues them in the model, and takeArrived(), or
// showArrived() on the window, turns the queue into rows. Tests that add lines by hand therefore
// call one of these before they count rows, unless the window's own updating is what they test.
class TestBusTraffic : public QObject
{
    Q_OBJECT

private slots:
    void readingsMenuHasBusTrafficAfterASeparator()
    {
        // After the Part's entries, behind a separator (the log and Trend follow it).
        Rig rig;
        auto *readings = rig.form.findChild<QMenu *>(QStringLiteral("Readings"));
        QVERIFY(readings);
        const QList<QAction *> actions = readings->actions();
        // Stays -1 when the entry is missing, which the check below rejects before the entries in
        // front of it are read.
        qsizetype at = -1;
        for (qsizetype i = 0; i < actions.size(); ++i) {
            if (actions.at(i)->text() == QStringLiteral("Bus Traffic"))
                at = i;
        }
        QVERIFY(at >= 1);
        QVERIFY(actions.at(at - 1)->isSeparator());
        QCOMPARE(actions.at(at - 2)->text(), QStringLiteral("Z2-GrayScale-Data"));
        QCOMPARE(actions.at(at)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    }

    void ctrlTOpensAWindowBesideTheMainWindowThatShowsTheSearchAsItRuns()
    {
        Rig rig;
        BusTrafficWindow *window = rig.openTraffic();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(!window->isModal());
        QVERIFY(window->isWindow());
        rig.form.Command1->click();
        QVERIFY(rig.port.isOpen());
        // While the search collects its answers the window already shows the broadcast.
        int shownDuringSearch = -1;
        // The click on Command4 returns when the search is over, so this timer can fire in time
        // only if the search runs the event loop while it waits. If it has not fired by then, the
        // count is still -1 and the check fails.
        QTimer::singleShot(800, window, [&] { shownDuringSearch = window->model().rowCount(); });
        QTest::mouseClick(rig.form.Command4, Qt::LeftButton);
        QVERIFY(shownDuringSearch >= 1);
        // The last answers may still be queued when the search ends, so they are brought in before
        // the rows are compared.
        window->showArrived();
        QStringList commands;
        for (int row = 0; row < window->model().rowCount(); ++row)
            commands.append(traffic::directionText(window->model().line(row).kind) +
                            QLatin1Char(' ') + window->model().line(row).command);
        // The line for the opened port has no command, hence the trailing space in "port ". One
        // broadcast and the answers of addresses 5, 18 and 200 follow.
        QCOMPARE(commands,
                 (QStringList{QStringLiteral("port "), QStringLiteral("sent search"),
                              QStringLiteral("received search"), QStringLiteral("received search"),
                              QStringLiteral("received search")}));
        // Closed, it stops listening: the link reports to nobody.
        window->close();
        QCOMPARE(rig.form.link().traffic(), nullptr);
    }

    void keepsUpdatingWhileAModalDialogRuns()
    {
        Rig rig;
        BusTrafficWindow *window = rig.openTraffic();
        rig.form.Command1->click();
        QDialog dialog(&rig.form);
        dialog.setModal(true);
        int shownMeanwhile = -1;
        // A zero timer fires once exec() below has started its event loop, so the exchange takes
        // place while the dialog is modal.
        QTimer::singleShot(0, &dialog, [&] {
            // An exchange of the dialog's, then a look at the window a moment later.
            ReadValues(rig.form.link(), rig.form.instrument(), 5);
            // No showArrived() here: the 600 ms leave the window time to bring in the lines by
            // itself, which is the point of the test.
            QTimer::singleShot(600, &dialog, [&] {
                shownMeanwhile = window->model().rowCount();
                dialog.accept();
            });
        });
        dialog.exec();
        QVERIFY(window->isVisible());
        // The port line, the value query and its reply.
        QCOMPARE(shownMeanwhile, 3);
    }

    void columnsFitTheOpeningWidth()
    {
        Rig rig;
        BusTrafficWindow *window = rig.openTraffic();
        // Column positions and the viewport's width are measured below, so the window must have
        // been laid out first.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The verdict column begins inside the table, with room for a verdict of a failed
        // reply, and the table does not scroll sideways.
        QTableView *table = window->Table;
        const int verdictAt = table->columnViewportPosition(traffic::Verdict);
        const int verdictWidth = table->fontMetrics().horizontalAdvance(
            QStringLiteral("timed out after 1500 ms; no reply"));
        QVERIFY2(verdictAt >= 0 && verdictAt + verdictWidth <= table->viewport()->width(),
                 qPrintable(QStringLiteral("%1 + %2 in %3")
                                .arg(verdictAt)
                                .arg(verdictWidth)
                                .arg(table->viewport()->width())));
        QVERIFY(!table->horizontalScrollBar()->isVisible());
        QVERIFY(table->columnWidth(traffic::Text) >=
                table->fontMetrics().horizontalAdvance(QStringLiteral(":05210FF\r\n")));
        // The controls are of different widget classes, so the list's type is spelled out to
        // convert them all to QWidget pointers.
        for (QWidget *control : std::initializer_list<QWidget *>{
                 window->AddressFilter, window->FailuresOnly, window->Pause, window->Clear,
                 window->Copy, window->Save, window->Table})
            QVERIFY2(!control->toolTip().isEmpty(), qPrintable(control->objectName()));
    }

    void theRingKeepsTheNewest20000Lines()
    {
        TrafficModel model;
        // One line more than the bound: numbered(1) is dropped and numbered(2) becomes row 0.
        for (int n = 1; n <= kTrafficWindowLines + 1; ++n)
            model.add(numbered(n));
        model.takeArrived();
        QCOMPARE(model.rowCount(), kTrafficWindowLines);
        QCOMPARE(model.dropped(), 1);
        QCOMPARE(model.line(0).text, numbered(2).text);
        QCOMPARE(model.line(model.rowCount() - 1).text, numbered(kTrafficWindowLines + 1).text);
        // Shown in batches, the bound holds the same.
        model.add(numbered(0));
        model.takeArrived();
        QCOMPARE(model.rowCount(), kTrafficWindowLines);
        QCOMPARE(model.dropped(), 2);
    }

    void longRepliesAreBoundedByTheirCharacters()
    {
        TrafficModel model;
        TrafficLine gray = numbered(1);
        gray.text = QString(40015, QLatin1Char('7'));
        gray.length = gray.text.size();
        for (int n = 0; n < 1000; ++n) {
            model.add(gray);
            // Mixes small batches with the bound: rows are taken at n = 0, 7, 14 and so on up to
            // 994, which leaves the lines of 995 to 999 for the call after the loop.
            if (n % 7 == 0)
                model.takeArrived();
        }
        model.takeArrived();
        QVERIFY(qint64(model.rowCount()) * gray.text.size() <= kTrafficWindowCharacters);
        // A line is either still a row or counted as dropped, so the two add up to the 1000 added.
        QCOMPARE(model.rowCount() + model.dropped(), 1000);
        // Shown shortened with its full length; kept whole.
        const QString cell = model.data(model.index(0, traffic::Text)).toString();
        QVERIFY(cell.size() < 200);
        QVERIFY(cell.endsWith(QStringLiteral("(40015 characters)")));
        QCOMPARE(model.line(0).text.size(), 40015);
    }

    void newestLineStaysInViewUnlessScrolledUp()
    {
        Rig rig;
        BusTrafficWindow *window = rig.openTraffic();
        QVERIFY(window);
        for (int n = 0; n < 500; ++n)
            window->model().add(numbered(n));
        window->showArrived();
        QScrollBar *bar = window->Table->verticalScrollBar();
        QCOMPARE(bar->value(), bar->maximum());
        // Moving off the maximum stands for a user who has scrolled up; new lines must then leave
        // the position alone.
        bar->setValue(10);
        window->model().add(numbered(600));
        window->showArrived();
        QCOMPARE(bar->value(), 10);
    }

    void filterByAddressAndFailures()
    {
        Rig rig;
        BusTrafficWindow *window = rig.openTraffic();
        window->model().add(numbered(1, false, 5));
        window->model().add(numbered(2, true, 5));
        window->model().add(numbered(3, false, 18));
        window->model().add(numbered(4, true, 18));
        window->showArrived();
        QTest::keyClicks(window->AddressFilter, QStringLiteral("18"));
        QCOMPARE(window->Table->model()->rowCount(), 2);
        // Clicks near the left edge, on the indicator, because the middle of a wide check box can
        // lie outside the part that reacts to clicks.
        QTest::mouseClick(window->FailuresOnly, Qt::LeftButton, {},
                          QPoint(4, window->FailuresOnly->height() / 2));
        QVERIFY(window->FailuresOnly->isChecked());
        QCOMPARE(window->Table->model()->rowCount(), 1);
        // The test selects no row, and the text is still that of the one row the filters leave.
        QCOMPARE(window->selectedText(), traffic::formatLine(numbered(4, true, 18), true));
        window->AddressFilter->clear();
        QCOMPARE(window->Table->model()->rowCount(), 2);
    }

    void aFailedReadingShowsUnderFailuresOnly()
    {
        // A reply shifted by two stray characters: 31 characters, a reading that failed.
        Rig rig;
        sim::Faults shifted;
        // The two characters come in front of a 29-character reply, which gives the 31 in the
        // expected verdict.
        shifted.staleBefore = "??";
        rig.bus.readout(5)->setFaults(shifted);
        BusTrafficWindow *window = rig.openTraffic();
        rig.form.Command1->click();
        QVERIFY(!ReadValues(rig.form.link(), rig.form.instrument(), 5).ok);
        window->showArrived();
        QTest::mouseClick(window->FailuresOnly, Qt::LeftButton, {},
                          QPoint(4, window->FailuresOnly->height() / 2));
        QCOMPARE(window->Table->model()->rowCount(), 1);
        // Read through the table's own model, which is the filtered one, so row 0 is the failed
        // reply and not the port line or the query.
        const QString shown = window->Table->model()->index(0, traffic::Verdict).data().toString();
        QCOMPARE(shown, QStringLiteral("long reply: 31 of 29 characters"));
    }

    void pauseHoldsLinesBackAndClearEmpties()
    {
        Rig rig;
        BusTrafficWindow *window = rig.openTraffic();
        QTest::mouseClick(window->Pause, Qt::LeftButton);
        window->model().add(numbered(1));
        // Long enough for the window to update by itself if Pause did not hold the line back.
        QTest::qWait(300);
        QCOMPARE(window->model().rowCount(), 0);
        QTest::mouseClick(window->Pause, Qt::LeftButton);
        // Ending the pause shows the held line at once, without a call to showArrived().
        QCOMPARE(window->model().rowCount(), 1);
        QTest::mouseClick(window->Clear, Qt::LeftButton);
        QCOMPARE(window->model().rowCount(), 0);
    }

    void savedTraceReadsBack_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::newRow("text") << QStringLiteral("trace.txt");
        QTest::newRow("csv") << QStringLiteral("trace.csv");
    }

    void savedTraceReadsBack()
    {
        QFETCH(QString, fileName);
        Rig rig;
        BusTrafficWindow *window = rig.openTraffic();
        TrafficLine gray = numbered(1);
        gray.command = QStringLiteral("gray line X");
        // 5 characters, 40007 digits, one escape and the two line-end characters make the 40015
        // expected below. The length shows that the file holds the text whole, not shortened as in
        // the table.
        gray.text = QStringLiteral(":0565") + QString(40007, QLatin1Char('3')) + QChar(0x1B) +
                    QStringLiteral("\r\n");
        gray.length = gray.text.size();
        // The comma and the quotes make the CSV writer quote this field and double the quotes
        // inside it.
        gray.verdict = QStringLiteral("complete, as \"expected\"");
        window->model().add(numbered(0));
        window->model().add(gray);
        window->showArrived();
        QTemporaryDir dir;
        const QString path = dir.filePath(fileName);
        rig.prompter.answerFile(path);
        QTest::mouseClick(window->Save, Qt::LeftButton);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray saved = file.readAll();
        const QString shownGray = QStringLiteral(":0565") + QString(40007, QLatin1Char('3')) +
                                  QStringLiteral("<1B><CR><LF>");
        if (fileName.endsWith(QLatin1String(".csv"))) {
            // Control characters are written as names such as <CR>, so a line feed in the file
            // only ends a record. The carriage return before it stays at the end of the split
            // record, as the expected values show.
            const QList<QByteArray> records = saved.split('\n');
            QCOMPARE(records.value(0), QByteArray("Time,Direction,Address,Command,Text,Length,"
                                                  "Verdict\r"));
            QCOMPARE(records.value(2),
                     (traffic::timeOfDay(gray.timeMs) +
                      QStringLiteral(",received,05,gray line X,") + shownGray +
                      QStringLiteral(",40015,\"complete, as \"\"expected\"\"\"\r"))
                         .toLatin1());
        } else {
            const QList<QByteArray> lines = saved.split('\n');
            // Two lines and the empty piece after the last line feed.
            QCOMPARE(lines.size(), 3);
            QCOMPARE(lines.at(0), traffic::formatLine(numbered(0), true).toLatin1());
            QVERIFY(lines.at(1).contains(shownGray.toLatin1()));
            QVERIFY(lines.at(1).endsWith("40015 characters  complete, as \"expected\""));
        }
        QVERIFY(rig.prompter.messages().isEmpty());
    }

    // An existing file is replaced only after the one overwrite question (the file dialog
    // asks none): No keeps it as it was.
    void saveOverAnExistingFile_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }
    void saveOverAnExistingFile()
    {
        QFETCH(bool, yes);
        Rig rig;
        BusTrafficWindow *window = rig.openTraffic();
        window->model().add(numbered(0));
        window->showArrived();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("trace.txt"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("kept");
        old.close();
        // Assigned in place, so the form's pointer to the prompter stays valid. It has to come
        // before answerFile(), because the assignment replaces the whole prompter, prepared
        // answers included.
        rig.prompter = RecordingPrompter({yes});
        rig.prompter.answerFile(path);
        QTest::mouseClick(window->Save, Qt::LeftButton);
        QCOMPARE(rig.prompter.questions(),
                 QStringList{QStringLiteral("File already exists, overwrite this file?")});
        QVERIFY(old.open(QIODevice::ReadOnly));
        const QByteArray saved = old.readAll();
        // Holds for both rows: "kept" must survive a No and must be gone after a Yes.
        QCOMPARE(saved == "kept", !yes);
    }
};

QTEST_MAIN(TestBusTraffic)
#include "tst_bustraffic.moc"
