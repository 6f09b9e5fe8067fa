// The compare and restore window offscreen: a file opened beside the readout, the differing
// rows marked, and the Restore button writing them back after its one question.
#include "snapshot/snapshotfile.h"
#include "snapshotwindow/comparerestore.h"
#include "windowkit/filequestions.h"

#include "windowfixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmora;

namespace {

// The table's rows as "caption | file | readout | differs", a marked row ending in " *".
QStringList tableRows(const QTableWidget *grid)
{
    QStringList rows;
    for (int r = 0; r < grid->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid->columnCount(); ++c)
            cells.append(grid->item(r, c)->text());
        // Only the first cell's font is looked at, so a row counts as marked as soon as its
        // caption is bold.
        const bool marked = grid->item(r, 0)->font().bold();
        rows.append(cells.join(QStringLiteral(" | ")) + (marked ? QStringLiteral(" *") : ""));
    }
    return rows;
}

// Keeps the order of the rows, not that of the captions, so a comparison against its result also
// checks the order of the table. The appended separator makes the whole caption count and not just
// its start. A caption that no row has adds nothing.
QStringList rowsOf(const QStringList &rows, const QStringList &captions)
{
    QStringList picked;
    for (const QString &row : rows) {
        for (const QString &caption : captions) {
            if (row.startsWith(caption + QStringLiteral(" | ")))
                picked.append(row);
        }
    }
    return picked;
}

} // namespace

// Every slot builds a DialogFixture of its own with one simulated readout of type 1 at address 5,
// so no setting or prompter answer carries over from one slot to the next.
class TestCompareRestore : public QObject
{
    Q_OBJECT
private slots:
    void controls();
    void compareTable();
    void otherInstrumentType();
    void refusedFile();
};

void TestCompareRestore::controls()
{
    DialogFixture<CompareRestore> f({5}, 1, "5");
    QCOMPARE(f.window.windowTitle(), QStringLiteral("Compare and Restore Settings"));
    QCOMPARE(f.window.Command1->text(), QStringLiteral("Open..."));
    QCOMPARE(f.window.Command3->text(), QStringLiteral("Restore"));
    QCOMPARE(f.window.Check1->text(), QStringLiteral("set the clock to this computer's time"));
    QStringList headers;
    for (int c = 0; c < f.window.Grid1->columnCount(); ++c)
        headers.append(f.window.Grid1->horizontalHeaderItem(c)->text());
    QCOMPARE(headers, QStringList({"Setting", "Value in File", "Value in Readout Now", "Differs"}));
    // Compare and Restore wait for a file.
    QVERIFY(!f.window.Command2->isEnabled());
    QVERIFY(!f.window.Command3->isEnabled());
}

// Goes round the whole window: save, change two settings, open the file, restore, and look at the
// simulated readout itself as well as at the table. The snapshot is taken before the changes, so
// the file holds the old values and the readout the new ones.
void TestCompareRestore::compareTable()
{
    DialogFixture<CompareRestore> f({5}, 1, "5");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.json"));
    const std::optional<Snapshot> saved =
        readSnapshot(f.sim.link, f.sim.instrument, "5", f.prompter);
    QVERIFY(saved);
    QString reason;
    QVERIFY(writeSnapshotFile(path, *saved, &reason));
    f.readout(5)->setOffset(sim::Axis::X, 1.5);
    f.readout(5)->setSwapped(true);

    // The answer has to be lined up first, because the click runs the button's handler before it
    // returns and the file question is asked in there.
    f.prompter.answerFile(path);
    QTest::mouseClick(f.window.Command1, Qt::LeftButton);
    QCOMPARE(f.prompter.fileQuestions().size(), qsizetype(1));
    QCOMPARE(f.prompter.fileQuestions().first().form, FileForm::Open);
    QCOMPARE(f.prompter.fileQuestions().first().filters.first(),
             QStringLiteral("Settings file(*.json)"));
    QCOMPARE(f.window.Text1->text(), path);
    QVERIFY(f.window.Command3->isEnabled());
    const QStringList rows = tableRows(f.window.Grid1);
    // File and readout are of the same type, so both sides have the same settings and the table
    // gets one row for each saved entry.
    QCOMPARE(rows.size(), saved->entries.size());
    QCOMPARE(rowsOf(rows, {"X-Direction offset", "Swap X and Y", "Y-Direction offset",
                           "Reference Feature"}),
             QStringList({"Reference Feature | True | True | no",
                          "X-Direction offset | +0.00000 | +1.50000 | yes *",
                          "Y-Direction offset | +0.00000 | +0.00000 | no",
                          "Swap X and Y | False | True | yes *"}));
    // The clock runs on between saving and opening, so its row carries neither yes nor no. It is
    // also left out of the count in the restore question below.
    QVERIFY(rowsOf(rows, {"Clock"}).first().endsWith(" | not compared"));

    // A new recorder takes the place of the old one in the same object, with one yes lined up for
    // the question that Restore asks.
    f.prompter = RecordingPrompter({true});
    QTest::mouseClick(f.window.Command3, Qt::LeftButton);
    // The two are the X offset, +1.50000 back to +0.00000, and the swap, True back to False. Rows
    // that agree are not written.
    QCOMPARE(f.prompter.destructiveQuestions(),
             QStringList{"Write 2 setting(s) to the readout at address 5?"});
    // Asked of the simulator directly, so the check does not rest on what the window says it
    // wrote.
    QCOMPARE(f.readout(5)->offset(sim::Axis::X), 0.0);
    QCOMPARE(f.readout(5)->swapped(), false);
    QCOMPARE(f.window.List1->item(f.window.List1->count() - 1)->text(),
             QStringLiteral("Compared again: the readout agrees with the file."));
    // The table must have been filled again after the writes, or the two changed rows would still
    // be marked.
    for (const QString &row : tableRows(f.window.Grid1))
        QVERIFY2(!row.endsWith(" *"), qPrintable(row));
}

// A type 3 file with only two entries is opened on a type 1 readout, which gives all three kinds
// of row: a setting on both sides, one only in the file and one only in the readout. The missing
// side shows (none), and such a row is marked like a difference.
void TestCompareRestore::otherInstrumentType()
{
    DialogFixture<CompareRestore> f({5}, 1, "5");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("three.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"formatVersion": 2, "instrumentType": 3, "address": 5, "settings": [
        {"name": "offsetX", "value": "+0.00000"}, {"name": "offsetZ", "value": "-2"}]})");
    // Closing flushes the text to disk. Without it the window could open an empty file.
    file.close();
    f.window.openFile(path);
    const QStringList rows = tableRows(f.window.Grid1);
    // The file's "-2" appears as -2.00000, so values are brought to the readout's form before they
    // are shown.
    QCOMPARE(rowsOf(rows, {"X-Direction offset", "Z-Direction offset", "Swap X and Y"}),
             QStringList({"X-Direction offset | +0.00000 | +0.00000 | no",
                          "Z-Direction offset | -2.00000 | (none) | not on both *",
                          "Swap X and Y | (none) | False | not on both *"}));
    QCOMPARE(f.window.List1->count(), 1);
    QCOMPARE(f.window.List1->item(0)->text(), QStringLiteral("Instrument type: 3 | 1"));
}

// A file that cannot be parsed gives one message, an empty table and not a single frame on the
// bus, so the parsing has to come before any query to the readout.
void TestCompareRestore::refusedFile()
{
    DialogFixture<CompareRestore> f({5}, 1, "5");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("note.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not json");
    file.close();
    f.window.openFile(path);
    QCOMPARE(f.prompter.messages().size(), 1);
    QVERIFY(f.prompter.messages().first().startsWith(path + ": Not a settings file: "));
    QCOMPARE(f.window.Grid1->rowCount(), 0);
    QVERIFY(f.sim.frames().isEmpty());
}

// The window and its widgets need a QApplication, which the guiless main does not create.
QTEST_MAIN(TestCompareRestore)
#include "tst_comparerestore.moc"
