// The calibration window offscreen: its captions per direction, the grid over the working
// table, the cell button, and the buttons wired to the operations.
#include "calibration/calibrationtable.h"
#include "calibrationwindow/calibrationgrid.h"
#include "calibrationwindow/calibrationwindows.h"
#include "calibrationwindow/celebration1.h"
#include "link/link.h"
#include "mainwindow/form1.h"
#include "mainwindow/portcombo.h"
#include "sim/simulatedport.h"
#include "windowkit/menuwindows.h"
#include "windowkit/operationscope.h"
#include "windowkit/writtenfileline.h"

#include "borrowedport.h"
#include "markingtranslator.h"
#include "recordingprompter.h"
#include "simbus.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace velmora;

namespace {

// A calibration window of one direction over a bus with the readout at 5 and a working folder
// of the test's own.
struct Rig
{
    // Members are built in declaration order, not in the order of this list: folder, sim and
    // prompter exist before operations takes them, and context then refers to all but the folder.
    explicit Rig(const QString &direction) : sim({5}, 3), operations(sim.link, &prompter)
    {
        // The direction has to be in the context before the window is made from it, because it
        // decides caption, columns and file.
        context.direction = direction;
        window = std::make_unique<Celebration1>(context, folder.path());
        // The window must be visible for the tests that click by position or compare geometry.
        window->show();
    }
    // The window works on a database inside the folder and holds on to the bus and the prompter,
    // so it goes before any of them.
    ~Rig() { window.reset(); }

    QModelIndex cell(int row, int column) const { return window->model()->index(row, column); }
    QString text(int row, int column) const { return cell(row, column).data().toString(); }
    // Edits go through setData, as an editor's commit would. QVERIFY returns only from this
    // helper: a refused value is recorded as a failure, but the calling test carries on to its
    // next line.
    void type(int row, int column, const QString &value)
    {
        QVERIFY(window->model()->setData(cell(row, column), value));
    }
    // The worked example: Rule_Data 0 to 10, the readings 0.01 above, 5.03 at 5.
    void fillWorkedExample(int columns = 1)
    {
        // Eleven rows fill the whole table. Row 3 gets rule 3 and reading 3.01; row 5 gets rule 5
        // and reading 5.03. With two columns, as for Z, both get the same readings.
        for (int row = 0; row < 11; ++row) {
            type(row, 1, QString::number(row));
            for (int c = 0; c < columns; ++c)
                type(row, 2 + c, row == 5 ? "5.03" : QString::number(row + 0.01));
        }
    }
    void clickCellButton(int row, int column)
    {
        // Making the cell current can scroll the grid, so its rectangle is taken afterwards.
        window->DBGrid1->setCurrentIndex(cell(row, column));
        const QRect rect = window->DBGrid1->visualRect(cell(row, column));
        // visualRect is in viewport coordinates, so the click goes to the viewport and not to the
        // grid itself. The delegate's own buttonRect gives the spot, which keeps the tests right
        // if the button is moved within the cell.
        QTest::mouseClick(window->DBGrid1->viewport(), Qt::LeftButton, {},
                          CellButtonDelegate::buttonRect(rect).center());
    }

    // Keep this order when adding members: each one may use only those above it, and destruction
    // runs from the bottom up, removing the folder last.
    QTemporaryDir folder;
    SimBus sim;
    RecordingPrompter prompter;
    OperationTracker operations;
    // The function stands for the address typed in the main window; opensForDirection expects its
    // "5" in Text1.
    WindowContext context{sim.link, sim.instrument, prompter, operations,
                          [] { return QStringLiteral("5"); }};
    std::unique_ptr<Celebration1> window;
};

// The readings exceed the rule by 0.01 ten times and by 0.03 once, so the offset is 0.13 / 11 =
// 0.0118, shown as 0.012. The odd point sits at 5, the middle of 0 to 10, and leaves the slope at
// 1. Its residual is 0.03 - 0.0118 = 0.0182, the maximum error; the root mean square of all
// residuals rounds to 0.006.
const QString kWorkedFit =
    QStringLiteral("X: Y=1.0000*X+(0.012)\r\nNonlinear Error: 0.006, Max Error: 0.018");

} // namespace

// Qt Test runs the private slots in declaration order. A slot ending in _data is not a test of its
// own: it supplies the rows for the slot of the same name, which then runs once per row. Each test
// builds its own window, bus and folder, so none depends on what another left behind.
class TestCelebration1 : public QObject
{
    Q_OBJECT
private slots:
    void opensForDirection_data();
    void opensForDirection();
    void reopeningKeepsTypedValues();
    void refusesTextThatIsNoNumber();
    void buttonOnlyInMeasuredColumn();
    void cellButtonFillsRow_data();
    void cellButtonFillsRow();
    void zClickFillsBothCells();
    void editsAreStoredBeforeTheFit();
    void downloadButton();
    void editTheFileUndoesFails();
    void saveThenLoad();
    void loadOfWrongFileKeepsGrid();
    void reportButtonWritesPdf();
    void layoutRowsAndGrowth();
    void menuEntryOpensWindow();
    void refusedWhileAnotherOperationRuns_data();
    void refusedWhileAnotherOperationRuns();
    void followsTheLanguage();
};

void TestCelebration1::opensForDirection_data()
{
    // Column names and types must match the QFETCH lines of the test, which look them up by name
    // at run time.
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("gridCaption");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QString>("file");
    QTest::newRow("X") << "X"
                       << "X向标定"
                       << "X_Direction"
                       << "Rule_Data是千分表读数，手动输入；X_Data请点表格中小按钮进行测量！"
                       << QStringList{"SN", "Rule_Data", "X_Data"} << "XDirection.mdb";
    QTest::newRow("Y") << "Y"
                       << "Y向标定"
                       << "Y_Direction"
                       << "Rule_Data是千分表读数，手动输入；Y_Data请点表格中小按钮进行测量！"
                       << QStringList{"SN", "Rule_Data", "Y_Data"} << "YDirection.mdb";
    // Z is the direction with two measured columns, so it alone has four headers and a hint that
    // names both.
    QTest::newRow("Z")
        << "Z"
        << "Z向标定"
        << "Z_Direction"
        << "Rule_Data是千分表读数，手动输入；Z1_Data和Z2_Data请点表格中小按钮进行测量！"
        << QStringList{"SN", "Rule_Data", "Z1_Data", "Z2_Data"} << "ZDirection.mdb";
}

void TestCelebration1::opensForDirection()
{
    QFETCH(QString, direction);
    QFETCH(QString, caption);
    QFETCH(QString, gridCaption);
    QFETCH(QString, hint);
    QFETCH(QStringList, headers);
    QFETCH(QString, file);
    Rig rig(direction);
    Celebration1 &w = *rig.window;
    QCOMPARE(w.windowTitle(), caption);
    QCOMPARE(w.GridCaption->text(), gridCaption);
    QCOMPARE(w.Label2->text(), hint);
    QCOMPARE(w.Label1->text(), QString("地址"));
    QCOMPARE(w.Text1->text(), QString("5"));
    QCOMPARE(w.Command1->text(), QString("下载标定数据"));
    QCOMPARE(w.Command2->text(), QString("计算非线性容差"));
    QCOMPARE(w.Command3->text(), QString("加载标定数据"));
    QCOMPARE(w.Command4->text(), QString("保存标定数据"));
    const QString path = rig.folder.filePath(file);
    QCOMPARE(w.CalibrationDbPath(), path);
    // Opening the window is enough to create the working file; the rig's folder starts empty.
    QVERIFY(QFile::exists(path));
    QVERIFY(w.FileLabel->text().contains(file));
    QCOMPARE(w.DBGrid1->toolTip(), QDir::toNativeSeparators(path));
    QStringList shown;
    for (int c = 0; c < w.model()->columnCount(); ++c)
        shown << w.model()->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(shown, headers);
    QVERIFY(w.DBGrid1->horizontalHeader()->isVisible());
    // A new table has its serial numbers 0 to 10 filled in and the rule column empty.
    QCOMPARE(w.model()->rowCount(), 11);
    for (int row = 0; row < 11; ++row) {
        QCOMPARE(rig.text(row, 0), QString::number(row));
        QCOMPARE(rig.text(row, 1), QString());
    }
}

void TestCelebration1::reopeningKeepsTypedValues()
{
    // The rig's folder vanishes with the rig, so the file is copied to a folder that outlives it.
    QTemporaryDir keep;
    {
        Rig rig("X");
        rig.type(3, 1, "2.5");
        rig.type(3, 2, "-0.125");
        // The copy is made while the window is still open, so the values must already be in the
        // file and cannot depend on something written at closing.
        QFile::copy(rig.window->CalibrationDbPath(), keep.filePath("XDirection.mdb"));
    }
    SimBus sim({5});
    RecordingPrompter prompter;
    OperationTracker operations(sim.link, &prompter);
    // Built by hand because a Rig always brings a new folder. The address function answers "9"
    // here, to show that Text1 follows the context and not anything kept in the file.
    WindowContext context{
        sim.link, sim.instrument, prompter, operations, [] { return QStringLiteral("9"); }, {},
        "X"};
    Celebration1 again(context, keep.path());
    QCOMPARE(again.model()->index(3, 1).data().toString(), QString("2.5"));
    QCOMPARE(again.model()->index(3, 2).data().toString(), QString("-0.125"));
    QCOMPARE(again.Text1->text(), QString("9"));
}

void TestCelebration1::refusesTextThatIsNoNumber()
{
    Rig rig("X");
    rig.type(2, 1, "1.5");
    // Three different reasons to refuse: no number at all, a number that fits a double but exceeds
    // the largest float (about 3.4e38), and a number with text after it.
    for (const char *bad : {"abc", "1e40", "2 mm"})
        QVERIFY(!rig.window->model()->setData(rig.cell(2, 1), bad));
    // A refused edit must leave the earlier value, not clear the cell.
    QCOMPARE(rig.text(2, 1), QString("1.5"));
    // SN is the row number and stays as it is.
    QVERIFY(!rig.window->model()->setData(rig.cell(2, 0), "7"));
    QCOMPARE(rig.text(2, 0), QString("2"));
}

void TestCelebration1::buttonOnlyInMeasuredColumn()
{
    Rig rig("Z");
    CalibrationGrid *grid = rig.window->DBGrid1;
    // In Z, one button in column 2 serves both measured columns; zClickFillsBothCells shows the
    // one click filling the two cells.
    QVERIFY(qobject_cast<CellButtonDelegate *>(grid->itemDelegateForColumn(2)));
    // A column without a delegate of its own gives a null pointer, and qobject_cast passes null
    // through, so this holds for plain columns too.
    for (int column : {0, 1, 3})
        QVERIFY(!qobject_cast<CellButtonDelegate *>(grid->itemDelegateForColumn(column)));
    // A click where the button would stand in the Z2_Data column measures nothing.
    rig.clickCellButton(4, 3);
    QVERIFY(rig.sim.frames().isEmpty());
    QCOMPARE(rig.text(4, 3), QString());
}

void TestCelebration1::cellButtonFillsRow_data()
{
    QTest::addColumn<QString>("direction");
    QTest::newRow("X") << "X";
    QTest::newRow("Y") << "Y";
}

void TestCelebration1::cellButtonFillsRow()
{
    QFETCH(QString, direction);
    Rig rig(direction);
    rig.clickCellButton(6, 2);
    // Comparing the whole list also proves that one click sends exactly one request.
    QCOMPARE(rig.sim.frames(), QStringList{":052101FF\r\n"});
    QVERIFY(rig.prompter.messages().isEmpty());
    // This reading is fetched after the click and is not the one the window received, so the two
    // are compared within 0.05 instead of for equality.
    const sim::Reading now = rig.sim.bus().readout(5)->reading();
    const double expected = direction == "X" ? now.x : now.y;
    QVERIFY2(std::fabs(rig.text(6, 2).toDouble() - expected) < 0.05, qPrintable(rig.text(6, 2)));
    // Stored in the table at once.
    QSqlQuery query(rig.window->model()->database());
    QVERIFY(query.exec(QString("select %1_Data from Calibration where SN = 6").arg(direction)));
    QVERIFY(query.next());
    // Both sides are narrowed to float, because a float widened to double differs from its decimal
    // text: 0.1f becomes 0.10000000149, which is not the double 0.1.
    QCOMPARE(float(query.value(0).toDouble()), rig.text(6, 2).toFloat());
    // The row above stays empty: the measurement goes to the clicked row only.
    QCOMPARE(rig.text(5, 2), QString());
}

void TestCelebration1::zClickFillsBothCells()
{
    Rig rig("Z");
    rig.clickCellButton(2, 2);
    QCOMPARE(rig.sim.frames(), QStringList{":052102FF\r\n"});
    QVERIFY(!rig.text(2, 2).isEmpty());
    QVERIFY(!rig.text(2, 3).isEmpty());
    // After a Z measurement the current cell is the last one filled, in column 3, although the
    // click was in column 2.
    QCOMPARE(rig.window->DBGrid1->currentIndex(), rig.cell(2, 3));

    // A silent readout: "CommError" and the row stays as it was.
    sim::Faults silent;
    silent.silent = true;
    rig.sim.bus().readout(5)->setFaults(silent);
    rig.clickCellButton(3, 2);
    // The list holds this one message, so the successful click before it reported nothing.
    QCOMPARE(rig.prompter.messages(), QStringList{"CommError"});
    QCOMPARE(rig.text(3, 2), QString());
    QCOMPARE(rig.text(3, 3), QString());
}

void TestCelebration1::editsAreStoredBeforeTheFit()
{
    Rig rig("X");
    rig.fillWorkedExample();
    // Emptying the cell first means the missing reading can come only from the editor opened
    // below; without it the table is incomplete and cannot be fitted.
    rig.type(10, 2, "");
    // The last reading is still in the cell's editor when the button is clicked.
    CalibrationGrid *grid = rig.window->DBGrid1;
    grid->setCurrentIndex(rig.cell(10, 2));
    grid->edit(rig.cell(10, 2));
    auto *editor = qobject_cast<QLineEdit *>(grid->indexWidget(rig.cell(10, 2)));
    QVERIFY(editor);
    // No Enter is pressed, so the text is not yet committed.
    QTest::keyClicks(editor, "10.01");
    // click() does not move the keyboard focus, so the editor is not closed by losing it. The
    // window has to commit the open edit itself before it fits, and the full worked result proves
    // that it did.
    rig.window->Command2->click();
    QCOMPARE(rig.prompter.messages(), QStringList{kWorkedFit});

    // The rule column counts as well: one empty cell there stops the fit just as an empty reading
    // does.
    rig.type(7, 1, "");
    rig.window->Command2->click();
    QCOMPARE(rig.prompter.messages().last(), QString("Some Data is empty, Please check!"));
}

void TestCelebration1::editTheFileUndoesFails()
{
    Rig rig("X");
    // An ordinary edit succeeds first, so the refusal further down is due to the trigger and not
    // to a table that was never writable.
    rig.type(2, 1, "1.5");
    // A working file changed by another program: its trigger drops every edit.
    QSqlQuery query(rig.window->model()->database());
    // RAISE(IGNORE) skips the row without raising an error, so the UPDATE reports success while
    // changing nothing. setData therefore cannot rely on the absence of an SQL error to return
    // false here.
    QVERIFY(query.exec("CREATE TRIGGER keep BEFORE UPDATE ON Calibration "
                       "BEGIN SELECT RAISE(IGNORE); END"));
    QVERIFY(!rig.window->model()->setData(rig.cell(3, 1), "2.5"));
    QVERIFY(query.exec("SELECT Rule_Data FROM Calibration WHERE SN = 3"));
    QVERIFY(query.next());
    QVERIFY(query.value(0).isNull());
}

void TestCelebration1::downloadButton()
{
    Rig rig("Z");
    // Both measured columns are needed, since Z downloads one set of data for each.
    rig.fillWorkedExample(2);
    rig.window->Text1->setText("5");
    rig.window->Command1->click();
    QCOMPARE(rig.prompter.messages(),
             QStringList({"Z1向标定参数下载完毕！", "Z2向标定参数下载完毕！"}));
    QCOMPARE(rig.sim.frames().size(), 2);
    // The values go in pairs, reading first and rule second: row 0 gives +000.010 and +000.000,
    // row 1 gives +001.010 and +001.000.
    QVERIFY(rig.sim.frames().first().startsWith(":05780111+000.010+000.000+001.010+001.000"));
    // The window asked first, No offered first, naming the direction and the readout.
    QCOMPARE(rig.prompter.destructiveQuestions(),
             QStringList{"The download replaces the Z-direction calibration of readout 5.\r\n"
                         "Download the calibration data?"});
}

void TestCelebration1::saveThenLoad()
{
    Rig rig("Y");
    rig.type(1, 1, "4.25");
    // The name is given without an ending on purpose; the save adds ".mdb".
    const QString saved = rig.folder.filePath("copy");
    rig.prompter.answerFile(saved);
    rig.window->Command4->click();
    QVERIFY(QFile::exists(saved + ".mdb"));
    // The window names the file the save wrote, with the ending it took.
    QCOMPARE(rig.window->WrittenLine->text(), "Wrote " + QDir::toNativeSeparators(saved + ".mdb"));
    // The model must still be there after the save, as type() goes straight through the pointer.
    QVERIFY(rig.window->model());
    // The table now differs from the saved copy, so the 4.25 expected after loading can come only
    // from the file. It also shows that edits after a save do not reach the copy.
    rig.type(1, 1, "9");
    QCOMPARE(rig.text(1, 1), QString("9"));

    rig.prompter.answerFile(saved + ".mdb");
    rig.window->Command3->click();
    // Save asks with the save form for a database, Load with the open form.
    QCOMPARE(rig.prompter.fileQuestions().size(), 2);
    QCOMPARE(rig.prompter.fileQuestions().at(0).form, FileForm::Save);
    QCOMPARE(rig.prompter.fileQuestions().at(0).filters.first(), QString("Database file(*.mdb)"));
    QCOMPARE(rig.prompter.fileQuestions().at(1).form, FileForm::Open);
    QVERIFY(rig.prompter.messages().isEmpty());
    QCOMPARE(rig.text(1, 1), QString("4.25"));
    // Cancel changes nothing and says nothing.
    rig.prompter.answerFiles({});
    rig.window->Command3->click();
    rig.window->Command4->click();
    QVERIFY(rig.prompter.events().isEmpty());
    QCOMPARE(rig.text(1, 1), QString("4.25"));
}

void TestCelebration1::loadOfWrongFileKeepsGrid()
{
    Rig rig("X");
    rig.type(0, 1, "1.5");
    const QString zFile = rig.folder.filePath("ZDirection.mdb");
    // The file exists and was made by the program's own function, so the refusal is not about a
    // missing or unreadable file: it belongs to another direction.
    QVERIFY(CreateCalibrationDb(zFile));
    rig.prompter.answerFile(zFile);
    rig.window->Command3->click();
    QCOMPARE(rig.prompter.messages().size(), 1);
    // Only the start of the message is fixed here; what follows the path may change freely.
    QVERIFY(rig.prompter.messages().first().startsWith("Cannot load " + zFile));
    // A failed load must leave the grid with its model, or text() below would follow a null
    // pointer.
    QVERIFY(rig.window->model());
    QCOMPARE(rig.text(0, 1), QString("1.5"));
}

void TestCelebration1::reportButtonWritesPdf()
{
    Rig rig("X");
    rig.fillWorkedExample();
    const QString pdf = rig.folder.filePath("report.pdf");
    rig.prompter.answerFile(pdf);
    rig.window->Command5->click();
    QCOMPARE(rig.prompter.messages(), QStringList{"Calibration report saved: " + pdf});
    QCOMPARE(rig.prompter.fileQuestions().size(), qsizetype(1));
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Every PDF begins with these five bytes, so an empty or foreign file fails here.
    QVERIFY(file.read(5) == "%PDF-");
    QCOMPARE(rig.window->WrittenLine->text(), "Wrote " + QDir::toNativeSeparators(pdf));

    // A table that cannot be fitted says so before any file is asked for.
    rig.type(4, 2, "");
    // An answer is supplied although no question is expected: the count staying at 1 is what shows
    // that the check of the table comes before the file dialog.
    rig.prompter.answerFile(pdf);
    rig.window->Command5->click();
    QCOMPARE(rig.prompter.messages().last(), QString("Some Data is empty, Please check!"));
    QCOMPARE(rig.prompter.fileQuestions().size(), qsizetype(1));
}

void TestCelebration1::layoutRowsAndGrowth()
{
    Rig rig("Z");
    Celebration1 &w = *rig.window;
    const auto below = [](const QWidget *upper, const QWidget *lower) {
        // QRect's bottom() is the last row inside the rectangle, so widgets that touch still pass:
        // one at y 0 with height 20 has bottom 19, and the next may start at 20.
        return upper->geometry().bottom() < lower->geometry().top();
    };
    // Top to bottom: the address row, the hint, the grid's caption, the grid, the buttons side
    // by side from left to right, the status line; each across the window's width.
    QCOMPARE(w.Label1->geometry().center().y(), w.Text1->geometry().center().y());
    QVERIFY(w.Label1->geometry().right() < w.Text1->geometry().left());
    QVERIFY(below(w.Text1, w.Label2));
    QVERIFY(below(w.Label2, w.GridCaption));
    QVERIFY(below(w.GridCaption, w.DBGrid1));
    const QPushButton *buttons[] = {w.Command1, w.Command2, w.Command3, w.Command4, w.Command5};
    for (int i = 0; i < 5; ++i) {
        QVERIFY(below(w.DBGrid1, buttons[i]));
        QVERIFY(below(buttons[i], w.FileLabel));
        QCOMPARE(buttons[i]->y(), w.Command1->y());
        if (i > 0)
            QVERIFY(buttons[i - 1]->geometry().right() < buttons[i]->geometry().left());
    }
    const QWidget *fullWidth[] = {w.Label2, w.GridCaption, w.DBGrid1, w.FileLabel};
    for (const QWidget *control : fullWidth) {
        QCOMPARE(control->x(), w.Label1->x());
        QCOMPARE(control->geometry().right(), w.Command5->geometry().right());
    }
    QVERIFY(w.rect().contains(w.FileLabel->geometry()));
    QCOMPARE(w.GridCaption->alignment(), Qt::AlignCenter);
    // A taller window gives the grid the room; the rows below it keep their heights.
    const int gridHeight = w.DBGrid1->height();
    const int buttonsAt = w.Command1->y();
    w.resize(w.width() + 100, w.height() + 120);
    // Lets any pending layout work finish before the geometry is read again.
    QApplication::processEvents();
    // The grid takes all of the 120 added pixels, which is why the buttons move down by the same
    // 120.
    QCOMPARE(w.DBGrid1->height(), gridHeight + 120);
    QCOMPARE(w.Command1->y(), buttonsAt + 120);
    // The right margin equals the left one. With a width of 600 and Label1 at x 9, the last button
    // ends at 600 - 1 - 9 = 590.
    QCOMPARE(w.Command5->geometry().right(), w.width() - 1 - (w.Label1->x()));
}

void TestCelebration1::menuEntryOpensWindow()
{
    if (isUserEdition())
        QSKIP("The calibration menu exists only in editions other than USER");
    QTemporaryDir folder;
    // Bus, port and prompter are declared before the form, so the form that uses them is destroyed
    // first. The port is a local variable, which is why the form gets it only on loan.
    sim::Bus bus(SimBus::options({5}, 1));
    sim::SimulatedPort port(&bus);
    RecordingPrompter prompter;
    Form1 form;
    form.setPrompter(&prompter);
    form.addPort(sim::kSimulatedPortName, borrowing(&port));
    // The lambda passes each opener on to the form, and the folder keeps the working files out of
    // the user's own directories.
    registerCalibrationWindows(
        [&](MenuWindow window, WindowOpener opener) {
            form.setWindowOpener(window, std::move(opener));
        },
        folder.path());
    form.Combo1->setCurrentText(sim::kSimulatedPortName);
    form.Command1->click();
    QVERIFY(port.isOpen());
    form.TestNo->setText("5");
    QString seen;
    QString address;
    // trigger() does not return until the modal window closes, so the look at that window is
    // queued beforehand and runs inside its event loop. If no such window is active, seen stays
    // empty and the comparison below fails.
    QTimer::singleShot(0, [&] {
        if (auto *w = qobject_cast<Celebration1 *>(QApplication::activeModalWidget())) {
            seen = w->windowTitle();
            address = w->Text1->text();
            w->close();
        }
    });
    form.ZD->trigger();
    QCOMPARE(seen, QString("Z向标定"));
    // The address typed into the main form's TestNo has travelled through the context into the new
    // window.
    QCOMPARE(address, QString("5"));
    QVERIFY(QFile::exists(folder.filePath("ZDirection.mdb")));
}

void TestCelebration1::refusedWhileAnotherOperationRuns_data()
{
    // The number is an index into the buttons array of the test; 0 stands for the cell button,
    // which is no QPushButton.
    QTest::addColumn<int>("control");
    QTest::newRow("cell button (measure)") << 0;
    QTest::newRow("Download") << 1;
    QTest::newRow("Fit") << 2;
    QTest::newRow("Load") << 3;
    QTest::newRow("Save") << 4;
    QTest::newRow("Report") << 5;
}

void TestCelebration1::refusedWhileAnotherOperationRuns()
{
    QFETCH(int, control);
    Rig rig(QStringLiteral("X"));
    // The table is complete, so Fit and Report would have a result to show. Their silence then
    // comes from the running operation and not from empty cells.
    rig.fillWorkedExample();
    // The null entry keeps the indexes equal to the data rows 1 to 5; row 0 takes the other branch
    // and never uses it.
    QPushButton *const buttons[] = {nullptr,
                                    rig.window->Command1,
                                    rig.window->Command2,
                                    rig.window->Command3,
                                    rig.window->Command4,
                                    rig.window->Command5};
    {
        // Another window's operation holds the line.
        OperationScope other(rig.operations);
        if (control == 0)
            rig.clickCellButton(2, 2);
        else
            QTest::mouseClick(buttons[control], Qt::LeftButton);
    }
    QVERIFY(rig.sim.frames().isEmpty());
    QVERIFY(rig.prompter.messages().isEmpty());
    QVERIFY(rig.prompter.fileQuestions().isEmpty());
    // 2.01 is the value filled in for row 2; a measurement that slipped through would have
    // replaced it.
    QCOMPARE(rig.text(2, 2), QStringLiteral("2.01"));
}

// The Chinese window in another language: a language change with the window open reaches its
// caption, hint, grid caption and buttons, the fit's message comes in the language installed,
// and the original texts come back.
void TestCelebration1::followsTheLanguage()
{
    Rig rig(QStringLiteral("Z"));
    Celebration1 &w = *rig.window;
    rig.fillWorkedExample(2);
    // Kept to check later that the original hint returns whole, including its inserted column
    // names.
    const QString hint = w.Label2->text();
    {
        // While this object lives, each translated text comes back between « and »; a text without
        // the marks did not go through translation.
        const MarkedTexts marked;
        QCOMPARE(w.windowTitle(), QStringLiteral("«Z向标定»"));
        QCOMPARE(w.Label1->text(), QStringLiteral("«地址»"));
        QCOMPARE(w.GridCaption->text(), QStringLiteral("«Z_Direction»"));
        // The marks are nested because the column names are translated as a text of their own and
        // then inserted into the translated hint.
        QCOMPARE(w.Label2->text(),
                 QStringLiteral("«Rule_Data是千分表读数，手动输入；«Z1_Data和Z2_Data»"
                                "请点表格中小按钮进行测量！»"));
        QCOMPARE(w.Command5->text(), QStringLiteral("«生成标定报告»"));
        QCOMPARE(w.Command2->toolTip(),
                 QStringLiteral("«Work out the nonlinearity from the points»"));
        w.Command2->click();
        // Z reports one fit for each measured column, hence two messages.
        QCOMPARE(rig.prompter.messages().size(), 2);
        // The line with the errors is marked by itself, so it is translated apart from the formula
        // line before it. The numbers are those of the worked example.
        QVERIFY2(rig.prompter.messages().first().endsWith(
                     QStringLiteral("\r\n«Nonlinear Error: 0.006, Max Error: 0.018»")),
                 qPrintable(rig.prompter.messages().first()));
    }
    // The marks are gone once the block has ended, so the window also follows the removal of a
    // translation, not only its arrival.
    QCOMPARE(w.windowTitle(), QStringLiteral("Z向标定"));
    QCOMPARE(w.Label2->text(), hint);
    QCOMPARE(w.Command1->text(), QStringLiteral("下载标定数据"));
}

// Supplies main() with the application object that widgets need. The class with Q_OBJECT stands in
// a .cpp, so its moc output has to be included after it, or the link fails.
QTEST_MAIN(TestCelebration1)
#include "tst_celebration1.moc"
