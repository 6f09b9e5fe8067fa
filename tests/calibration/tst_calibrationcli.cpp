// velmora-cli calibration end to end: the commands on a table file against velmora-sim on a
// pseudo-terminal (editions other than USER), and the USER edition's refusal.
#include "calibration/calibrationtable.h"
#include "link/link.h"

#include "clirun.h"
#include "simprocess.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <QtTest>

using namespace velmora;

namespace {

using Run = CliOutcome;

// velmora-sim with one readout at 5, and a fresh X table in a folder of the test's own.
struct Rig
{
    // The readout at address 5 answers without line timing unless a test passes other arguments. A
    // check that fails in here leaves only the constructor: the failure is recorded, but the test
    // body still runs.
    explicit Rig(const QStringList &simArguments = {"--no-timing"})
        : sim(QStringList{"--addresses", "5"} + simArguments)
    {
        table = folder.filePath("XDirection.mdb");
        QVERIFY(CreateCalibrationDb(table));
        QString error;
        QVERIFY2(sim.start(&error), qPrintable(error));
    }
    // Runs one calibration command on the rig's table and returns its exit code and both outputs.
    // `--yes` is always given, so a test of an unanswered question has to call runCli itself.
    Run
    calibration(const QStringList &arguments, const QString &address = "5",
                const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
    {
        // The general options stand before the word "calibration", and its own `--table` and the
        // arguments follow it.
        return runCliIn(environment, QStringList{"--port", sim.devicePath(), "--address", address,
                                                 "--yes", "calibration", "--table", table} +
                                         arguments);
    }
    // Rule_Data 0 to 10 with the readings 0.012 above, typed through the command.
    void typeTable()
    {
        for (int row = 0; row < 11; ++row) {
            QCOMPARE(
                calibration({"x", "rule", QString::number(row), QString::number(row)}).exitCode, 0);
        }
        // The readings are written straight into the file, since `measure` would store what the
        // simulator sends and not these exact values. The commands have ended by now, so no other
        // process has the file open.
        Database db;
        QVERIFY(db.open(table));
        Database::RecordSet set = db.openRecordset(kCalibrationQuery);
        // Row 4 becomes 4.012, the value saveAndLoad looks for. The constant distance of 0.012
        // makes the points a perfect line.
        for (int row = 0; row < 11; ++row)
            QVERIFY(db.setField(set, row, "X_Data", row + 0.012));
    }

    // Members are destroyed in reverse order, so the simulator goes before the folder with the
    // table is removed.
    QTemporaryDir folder;
    QString table;
    SimProcess sim;
};

// True in the editions that have the calibration command. The tests use it to skip themselves
// where they do not apply.
bool factory()
{
    return !isUserEdition();
}

// The question is part of standard output also when `--yes` answers it, so tests of a download
// expect it before the result.
QString downloadQuestion(const QString &direction, const QString &address)
{
    return QString("The download replaces the %1-direction calibration of readout %2.\n"
                   "Download the calibration data?\n")
        .arg(direction, address);
}

// What the sqlite3 client prints for `sql` on the file; its error text when it fails.
QString sqlite(const QString &path, const QString &sql)
{
    QProcess process;
    process.start("sqlite3", {"-batch", path, sql});
    // Also false when the client cannot be started. The phrase returned matters: an empty text is
    // what a statement that prints nothing gives on success, so a failure must not look like that.
    if (!process.waitForFinished(60000))
        return "sqlite3 did not finish";
    // Errors are added to the output, so comparing with an empty text proves that the statements
    // ran. trimmed() takes off the last line break.
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError())
        .trimmed();
}

} // namespace

// In the USER edition only the first test does its work, and in the others all but the first; each
// test decides this by factory() before it does anything else.
class TestCalibrationCli : public QObject
{
    Q_OBJECT
private slots:
    void userEditionSaysSo();
    void ruleMeasureFitDownload();
    void badArguments_data();
    void badArguments();
    void failureMessages_data();
    void failureMessages();
    void silentReadoutFailsDownload();
    void saveAndLoad();
    void reportAsPdfAndPicture();
    void downloadAnsweredNo();
    void hostileFilesRefused_data();
    void hostileFilesRefused();
    void loadLeavesTriggersBehind();
    void tableFileCheckedAsLoaded_data();
    void tableFileCheckedAsLoaded();
    void missingTableFileIsCreated_data();
    void missingTableFileIsCreated();
    void olderDataFolderBroughtIn();
    void reportWithoutChineseFont();
};

void TestCalibrationCli::userEditionSaysSo()
{
    if (factory())
        QSKIP("Only the USER edition refuses the calibration command");
    // No port and no table are given: the refusal must come without either.
    const Run run = runCli({"calibration", "x", "table"});
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(run.err.contains("editions other than USER"), qPrintable(run.err));
}

void TestCalibrationCli::ruleMeasureFitDownload()
{
    if (!factory())
        QSKIP("The calibration command exists only in editions other than USER");
    // The line at 9600 baud, as a readout answers.
    Rig rig(QStringList{});
    // `\1` repeats the row number, so the second column must equal the first, as it was typed:
    // "3", tab, "3", tab and a reading. The reading may be whole or have decimals, but not be
    // negative or missing.
    const QRegularExpression measuredRow(QStringLiteral("^(\\d+)\\t\\1\\t\\d+\\.?\\d*\\n$"));
    for (int row = 0; row < 11; ++row) {
        const Run rule = rig.calibration({"x", "rule", QString::number(row), QString::number(row)});
        QCOMPARE(rule.exitCode, 0);
        // The last column is still empty, because the row has its rule value but has not been
        // measured yet.
        QCOMPARE(rule.out, QString("%1\t%1\t\n").arg(row));
        const Run measure = rig.calibration({"x", "measure", QString::number(row)});
        QVERIFY2(measure.exitCode == 0, qPrintable(measure.out + measure.err));
        QVERIFY2(measuredRow.match(measure.out).hasMatch(), qPrintable(measure.out));
    }
    const Run table = rig.calibration({"x", "table"});
    QCOMPARE(table.exitCode, 0);
    // The header and the 11 rows, SN 0 to 10.
    QCOMPARE(table.out.count('\n'), 12);
    QVERIFY(table.out.startsWith("SN\tRule_Data\tX_Data\n0\t0\t"));

    const Run fit = rig.calibration({"x", "fit"});
    QCOMPARE(fit.exitCode, 0);
    // The slope has four decimals and the offset three. The offset stands in brackets so that a
    // negative one reads as "+(-0.012)". Both errors have a single digit before the point, so a
    // fit off by 10 or more fails here.
    QVERIFY2(QRegularExpression("^X: Y=-?\\d+\\.\\d{4}\\*X\\+\\(-?\\d+\\.\\d{3}\\)\\n"
                                "Nonlinear Error: \\d\\.\\d{3}, Max Error: \\d\\.\\d{3}\\n$")
                 .match(fit.out)
                 .hasMatch(),
             qPrintable(fit.out));

    // The fit needs each row filled in, and so does the download, which is why it comes after the
    // measuring loop.
    const Run download = rig.calibration({"x", "download"});
    QCOMPARE(download.out, downloadQuestion("X", "5") + "X向标定参数下载完毕！\n");
    QCOMPARE(download.exitCode, 0);
}

// These are mistakes in how the command is written, found from the arguments alone, unlike the
// failures in failureMessages_data, which depend on the table, the values or the readout.
void TestCalibrationCli::badArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no direction") << QStringList{};
    QTest::newRow("unknown direction") << QStringList{"w", "table"};
    // The direction is case-sensitive: "x" is accepted and "X" is not.
    QTest::newRow("upper-case direction") << QStringList{"X", "table"};
    QTest::newRow("unknown action") << QStringList{"x", "clear"};
    QTest::newRow("rule without value") << QStringList{"x", "rule", "3"};
    QTest::newRow("measure without row") << QStringList{"x", "measure"};
    QTest::newRow("row that is no number") << QStringList{"x", "rule", "three", "1"};
    QTest::newRow("negative row") << QStringList{"x", "measure", "-1"};
    QTest::newRow("fit with argument") << QStringList{"x", "fit", "now"};
    // An empty name is a usage error for the three actions that take a file name.
    QTest::newRow("save to no name") << QStringList{"x", "save", ""};
    QTest::newRow("report to no name") << QStringList{"x", "report", ""};
    QTest::newRow("load of no name") << QStringList{"x", "load", ""};
}

void TestCalibrationCli::badArguments()
{
    if (!factory())
        QSKIP("The calibration command exists only in editions other than USER");
    QFETCH(QStringList, arguments);
    // No rig is needed, as no simulator process or table file has to exist for the arguments to be
    // refused.
    const Run run = runCli(QStringList{"--port", "sim", "calibration"} + arguments);
    // 2 stands for wrong usage and 1 for a command that was understood but failed. Scripts can
    // tell the two apart, so the codes must not be mixed.
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.out.isEmpty());
    QVERIFY(run.err.contains("usage:"));
}

void TestCalibrationCli::failureMessages_data()
{
    // `filled` says whether the table gets its values first. `out` must match exactly, while `err`
    // only has to occur in standard error, so an empty `err` checks nothing there.
    QTest::addColumn<bool>("filled");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    const QString empty = "Some Data is empty, Please check!\n";
    QTest::newRow("fit of an empty table")
        << false << QStringList{"x", "fit"} << "5" << empty << "";
    QTest::newRow("download of an empty table")
        << false << QStringList{"x", "download"} << "5" << empty << "";
    QTest::newRow("rule that is no number") << false << QStringList{"x", "rule", "2", "abc"} << "5"
                                            << ""
                                            << "not a number";
    // 1e40 is a valid double but lies beyond the range of a single-precision number, about 3.4e38.
    // It is refused in the same way as text.
    QTest::newRow("rule of 1e40") << false << QStringList{"x", "rule", "2", "1e40"} << "5"
                                  << ""
                                  << "not a number";
    // The rows run from 0 to 10, so 11 is the first number outside the table.
    QTest::newRow("row not in the table") << false << QStringList{"x", "rule", "11", "1"} << "5"
                                          << ""
                                          << "no row 11";
    QTest::newRow("measure at address 0") << false << QStringList{"x", "measure", "1"} << "0"
                                          << "Address Error\n"
                                          << "";
    // The table is filled here so that the message about empty data cannot come in place of the
    // one about the address.
    QTest::newRow("download at address 250") << true << QStringList{"x", "download"} << "250"
                                             << "Address Error\n"
                                             << "";
    // The rig's file has an X_Data field, which does not suit the Y direction. The file is refused
    // because of its fields, not because of its name.
    QTest::newRow("X file as Y table") << false << QStringList{"y", "table"} << "5"
                                       << ""
                                       << "Calibration table has the fields";
}

void TestCalibrationCli::failureMessages()
{
    if (!factory())
        QSKIP("The calibration command exists only in editions other than USER");
    QFETCH(bool, filled);
    QFETCH(QStringList, arguments);
    QFETCH(QString, address);
    QFETCH(QString, out);
    QFETCH(QString, err);
    Rig rig;
    if (filled)
        rig.typeTable();
    const Run run = rig.calibration(arguments, address);
    QCOMPARE(run.out, out);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(err), qPrintable(run.err));
}

// A readout that never answers must end both commands with an error and not leave them waiting.
// Typing the table still works, since `rule` only changes the file.
void TestCalibrationCli::silentReadoutFailsDownload()
{
    if (!factory())
        QSKIP("The calibration command exists only in editions other than USER");
    Rig rig({"--no-timing", "--silent"});
    rig.typeTable();
    const Run download = rig.calibration({"x", "download"});
    // The question still comes first, because the silence is noticed only when something is sent.
    QCOMPARE(download.out, downloadQuestion("X", "5") + "X向标定参数下载失败！\n");
    QCOMPARE(download.exitCode, 1);
    const Run measure = rig.calibration({"x", "measure", "3"});
    QCOMPARE(measure.out, QString("CommError\n"));
    QCOMPARE(measure.exitCode, 1);
}

void TestCalibrationCli::saveAndLoad()
{
    if (!factory())
        QSKIP("The calibration command exists only in editions other than USER");
    Rig rig;
    rig.typeTable();
    // The name has no ending, and the check below expects the command to have added ".mdb".
    const QString copy = rig.folder.filePath("copy");
    QCOMPARE(rig.calibration({"x", "save", copy}).exitCode, 0);
    QVERIFY(QFileInfo::exists(copy + ".mdb"));
    // Saving again replaces the copy without a question, also without --yes.
    QCOMPARE(rig.calibration({"x", "rule", "4", "4"}).exitCode, 0);
    // Called through runCli because the rig's own call would add `--yes`, and this run has to show
    // that saving asks nothing. It also gives no port, since saving needs no readout.
    const Run again = runCli({"calibration", "--table", rig.table, "x", "save", copy + ".mdb"});
    QCOMPARE(again.out, QString());
    QCOMPARE(again.exitCode, 0);
    // The copy is read with the sqlite3 client and not with the program's own code. "4.0" shows
    // that the column holds floating-point numbers.
    QCOMPARE(sqlite(copy + ".mdb", "SELECT Rule_Data FROM Calibration WHERE SN = 4"), "4.0");

    // 99 goes only into the working table, so a 4 in that row after the load can come only from
    // the copy.
    QCOMPARE(rig.calibration({"x", "rule", "4", "99"}).exitCode, 0);
    QCOMPARE(rig.calibration({"x", "load", copy + ".mdb"}).exitCode, 0);
    // The line break in front ties the match to the start of a row, so that only the row with SN 4
    // can fit.
    QVERIFY(rig.calibration({"x", "table"}).out.contains("\n4\t4\t4.012\n"));

    const QString notes = rig.folder.filePath("notes.mdb");
    QFile file(notes);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a database at all, just some notes\n");
    file.close();
    const Run refused = rig.calibration({"x", "load", notes});
    // A refused load is an error with its reason on standard output, and the working table keeps
    // the values it had.
    QCOMPARE(refused.exitCode, 1);
    QVERIFY2(refused.out.startsWith("Cannot load " + notes + ":\n"), qPrintable(refused.out));
    QVERIFY(rig.calibration({"x", "table"}).out.contains("\n4\t4\t4.012\n"));
}

void TestCalibrationCli::reportAsPdfAndPicture()
{
    if (!factory())
        QSKIP("The calibration command exists only in editions other than USER");
    Rig rig;
    rig.typeTable();
    // Drawn off screen on a machine without a display, with no notes of the toolkit on
    // standard error; a command that only prints needs no display either.
    const QProcessEnvironment noDisplay = environmentWithoutDisplay();
    // Each command on the table names the file it works on in standard error. Comparing the whole
    // of that output also catches any stray line from the toolkit.
    const QString tableLine = "calibration table: " + rig.table + "\n";
    const QString pdf = rig.folder.filePath("report.pdf");
    const Run run = rig.calibration({"x", "report", pdf}, "5", noDisplay);
    QCOMPARE(run.out, "Calibration report saved: " + pdf + "\n");
    // Standard output unchanged; the file written is named on standard error.
    QCOMPARE(run.err, tableLine + "Wrote " + QDir::toNativeSeparators(pdf) + "\n");
    QCOMPARE(run.exitCode, 0);
    const Run table = rig.calibration({"x", "table"}, "5", noDisplay);
    QCOMPARE(table.err, tableLine);
    QCOMPARE(table.exitCode, 0);
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A PDF file begins with these five characters, so this tells a real PDF from an empty file or
    // a picture under that name.
    QVERIFY(file.read(5) == "%PDF-");

    const QString png = rig.folder.filePath("report.png");
    // The ending of the name chooses the format: the same command writes a picture for ".png".
    QCOMPARE(rig.calibration({"x", "report", png}).exitCode, 0);
    QImage page(png);
    QCOMPARE(page.size(), QSize(1240, 1754));
    // Ink in the table's band and in the chart's band of the page (the table is a perfect fit:
    // the chart's frame, its labels and the flat residual line with its points).
    auto inked = [&](int top, int bottom) {
        // Counts dark points, looking at every second pixel in both directions to save time. The
        // sides are left out by taking x from 100 to 1138. The comparison gives 0 or 1, which is
        // added up.
        int dark = 0;
        for (int y = top; y < bottom; y += 2)
            for (int x = 100; x < 1140; x += 2)
                dark += qGray(page.pixel(x, y)) < 128;
        return dark;
    };
    // The band has 190 sampled lines of 520 points, 98800 in all, and more than 2000 must be dark.
    // A blank page gives 0.
    QVERIFY(inked(220, 600) > 2000);
    QVERIFY(inked(800, 1550) > 1000);
}

void TestCalibrationCli::downloadAnsweredNo()
{
    if (!factory())
        QSKIP("The calibration command exists only in editions other than USER");
    Rig rig;
    rig.typeTable();
    // No line on standard input is No: nothing goes out, the readout's calibration stays.
    const Run download = runCli({"--port", rig.sim.devicePath(), "--address", "5", "calibration",
                                 "--table", rig.table, "x", "download"});
    // Nothing follows the question, neither the success text nor the failure text, so the download
    // was not tried.
    QCOMPARE(download.out, downloadQuestion("X", "5"));
    // A download answered with No counts as not done, so a script does not take it for a success.
    QCOMPARE(download.exitCode, 1);
}

void TestCalibrationCli::hostileFilesRefused_data()
{
    QTest::addColumn<QString>("sql");
    // -2 has the file cut in half after the statements ran, and -1 leaves it whole.
    QTest::addColumn<qint64>("keptBytes");
    // The start of the explanation after "Cannot load". It is empty for the cut file, where only
    // the first line of the message is checked.
    QTest::addColumn<QString>("reason");
    // A table of several pages, the file then cut in half.
    QTest::newRow("truncated")
        << "WITH RECURSIVE n(i) AS (SELECT 11 UNION ALL SELECT i + 1 FROM n WHERE i < 900) "
           "INSERT INTO Calibration SELECT i, i, i + 0.5 FROM n;"
        << qint64(-2) << "";
    // The view has the same name, fields and rows as the table had, so only a look at what kind of
    // object it is can tell them apart.
    QTest::newRow("view named Calibration")
        << "ALTER TABLE Calibration RENAME TO Points; "
           "CREATE VIEW Calibration AS SELECT * FROM Points;"
        << qint64(-1) << "Its Calibration is a view, not a table.";
    // i runs from 11 to 1000000, which adds 999990 rows to the 11 already there: 1000001. The
    // refusal gives this full count.
    QTest::newRow("too many rows")
        << "WITH RECURSIVE n(i) AS (SELECT 11 UNION ALL SELECT i + 1 FROM n WHERE i < 1000000) "
           "INSERT INTO Calibration (SN) SELECT i % 30000 FROM n;"
        << qint64(-1) << "Its Calibration table has 1000001 rows, more than 1000.";
    QTest::newRow("missing field") << "ALTER TABLE Calibration DROP COLUMN X_Data;" << qint64(-1)
                                   << "Its Calibration table has the fields SN, Rule_Data, not "
                                      "SN, Rule_Data, X_Data.";
    // Messages count rows from 1 while SN starts at 0, so the row with SN 10 is row 11.
    QTest::newRow("text in a cell")
        << "UPDATE Calibration SET Rule_Data = 'ten' WHERE SN = 10;" << qint64(-1) << "Row 11:";
}

void TestCalibrationCli::hostileFilesRefused()
{
    if (!factory())
        QSKIP("The calibration command exists only in editions other than USER");
    QFETCH(QString, sql);
    QFETCH(qint64, keptBytes);
    QFETCH(QString, reason);
    Rig rig;
    rig.typeTable();
    const QString hostile = rig.folder.filePath("hostile.mdb");
    // The settings are dereferenced without a check, which relies on "X" being a known direction.
    QVERIFY(createCalibrationFile(hostile, *calibrationDirectionSettings("X")));
    // An empty answer proves that the file was changed as planned; otherwise a refusal could have
    // another cause.
    QCOMPARE(sqlite(hostile, sql), QString());
    // The file has 901 rows here, fewer than the 1000 allowed, so the row limit cannot be the
    // cause of the refusal. It must exceed 8192 bytes, so that more than 4096 remain after the
    // cut.
    if (keptBytes == -2) {
        QFile file(hostile);
        QVERIFY(file.size() > 8192);
        QVERIFY(file.resize(file.size() / 2));
    }
    // The working table is filled and its output kept, so that a load that fails halfway through
    // would show as a difference afterwards.
    const QString before = rig.calibration({"x", "table"}).out;
    const Run load = rig.calibration({"x", "load", hostile});
    QCOMPARE(load.exitCode, 1);
    QVERIFY2(load.out.startsWith("Cannot load " + hostile + ":\n" + reason), qPrintable(load.out));
    QCOMPARE(rig.calibration({"x", "table"}).out, before);
    // The refused file must not have damaged the working table either; SQLite answers "ok" when
    // its structure is sound.
    QCOMPARE(sqlite(rig.table, "PRAGMA integrity_check"), "ok");
}

// A load takes over the rows and nothing else, so a file with a trigger can be loaded. With
// `--table` the same trigger is refused, as tableFileCheckedAsLoaded shows, because there the file
// itself is worked on.
void TestCalibrationCli::loadLeavesTriggersBehind()
{
    if (!factory())
        QSKIP("The calibration command exists only in editions other than USER");
    Rig rig;
    const QString hostile = rig.folder.filePath("hostile.mdb");
    QVERIFY(createCalibrationFile(hostile, *calibrationDirectionSettings("X")));
    // The trigger is created after the update, or it would empty the table during the preparation.
    // The extra table and the index are further objects that must stay behind.
    QCOMPARE(sqlite(hostile, "UPDATE Calibration SET Rule_Data = SN; "
                             "CREATE TRIGGER wipe AFTER UPDATE ON Calibration "
                             "BEGIN DELETE FROM Calibration; END; "
                             "CREATE TABLE Notes (a); CREATE INDEX bySn ON Calibration (SN);"),
             QString());
    const Run load = rig.calibration({"x", "load", hostile});
    QVERIFY2(load.exitCode == 0, qPrintable(load.out + load.err));
    // sqlite_master lists every object in a database, so this single line means that no trigger,
    // index or second table came along.
    QCOMPARE(sqlite(rig.table, "SELECT type || ' ' || name FROM sqlite_master"),
             "table Calibration");
    const Run rule = rig.calibration({"x", "rule", "3", "7.5"});
    QCOMPARE(rule.out, QString("3\t7.5\t\n"));
    QCOMPARE(rule.exitCode, 0);
    // The rule values 0 to 10 add up to 55; replacing 3 by 7.5 gives 59.5. A trigger brought in by
    // the load would have left no rows at this point.
    QCOMPARE(sqlite(rig.table, "SELECT count(*), sum(Rule_Data) FROM Calibration"), "11|59.5");
    // The file loaded is read, never written.
    QCOMPARE(sqlite(hostile, "SELECT count(*) FROM sqlite_master WHERE type = 'trigger'"), "1");
}

void TestCalibrationCli::tableFileCheckedAsLoaded_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QStringList>("action");
    QTest::addColumn<QString>("reason");
    const QString trigger = "CREATE TRIGGER wipe AFTER UPDATE ON Calibration "
                            "BEGIN DELETE FROM Calibration; END;";
    // The message names the trigger, so that the user can find it in the file.
    const QString reasonOfTrigger =
        "It holds a trigger (wipe), which an edit of the table would run.";
    QTest::newRow("trigger, rule")
        << trigger << QStringList{"x", "rule", "3", "7.5"} << reasonOfTrigger;
    // Printing the table changes nothing and would not fire the trigger, but the file is refused
    // all the same: the check does not depend on the action.
    QTest::newRow("trigger, table") << trigger << QStringList{"x", "table"} << reasonOfTrigger;
    QTest::newRow("view named Calibration, fit")
        << "ALTER TABLE Calibration RENAME TO Points; "
           "CREATE VIEW Calibration AS SELECT * FROM Points;"
        << QStringList{"x", "fit"} << "Its Calibration is a view, not a table.";
    // SN 3 is the fourth row, so the message says row 4. It repeats the cell's text to help find
    // it.
    QTest::newRow("text in a cell, fit")
        << "UPDATE Calibration SET X_Data = 'abc' WHERE SN = 3;" << QStringList{"x", "fit"}
        << "Row 4: abc is not a number a cell holds.";
    // The escape character is shown as "?", since printing it as it is would let the content of a
    // cell control the terminal.
    QTest::newRow("text with an escape in a cell, table")
        << "UPDATE Calibration SET X_Data = 'a' || char(27) || '[2J' WHERE SN = 3;"
        << QStringList{"x", "table"} << "Row 4: a?[2J is not a number a cell holds.";
    // Binary data is described and not printed. REPORT stands for a path in the test's own folder,
    // which does not exist yet when these rows are made.
    QTest::newRow("blob in a cell, report")
        << "UPDATE Calibration SET Rule_Data = x'00ff' WHERE SN = 0;"
        << QStringList{"x", "report", "REPORT"}
        << "Row 1: its Rule_Data cell holds binary data, not a number.";
    QTest::newRow("SN that is no whole number, rule")
        << "UPDATE Calibration SET SN = 2.5 WHERE SN = 2;" << QStringList{"x", "rule", "3", "1"}
        << "Row 3: its SN 2.5 is not a whole number.";
    // i runs from 11 to 1000, which adds 990 rows to the 11 there. The 1001 rows are just one more
    // than allowed.
    QTest::newRow("too many rows, table")
        << "WITH RECURSIVE n(i) AS (SELECT 11 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
           "INSERT INTO Calibration (SN) SELECT i FROM n;"
        << QStringList{"x", "table"} << "Its Calibration table has 1001 rows, more than 1000.";
    QTest::newRow("missing field, fit")
        << "ALTER TABLE Calibration DROP COLUMN X_Data;" << QStringList{"x", "fit"}
        << "Its Calibration table has the fields SN, Rule_Data, not SN, Rule_Data, X_Data.";
}

// A file given with --table is worked on in place: it is checked as a loaded file is, and one
// with a trigger is refused too, since the edit would run it (a trigger once deleted every row
// while the command said the row was not changed). Nothing of the file changes.
void TestCalibrationCli::tableFileCheckedAsLoaded()
{
    if (!factory())
        QSKIP("The calibration command exists only in editions other than USER");
    QFETCH(QString, sql);
    QFETCH(QStringList, action);
    QFETCH(QString, reason);
    // No rig is needed: the file is refused before a readout would be used, so no simulator runs
    // and no port is given.
    QTemporaryDir folder;
    const QString hostile = folder.filePath("hostile.mdb");
    QVERIFY(createCalibrationFile(hostile, *calibrationDirectionSettings("X")));
    // The table is filled first, so that `fit` and `report` would find complete data and can fail
    // only because of `sql`. That part runs last, after the update that a trigger would react to.
    QCOMPARE(sqlite(hostile, "UPDATE Calibration SET Rule_Data = SN, X_Data = SN + 0.012; " + sql),
             QString());
    // Covers the definitions and the rows, so that a trigger dropped by the command would be
    // noticed as well as a changed value.
    const QString contents = "SELECT * FROM sqlite_master; SELECT * FROM Calibration;";
    const QString before = sqlite(hostile, contents);
    const QString report = folder.filePath("report.pdf");
    // The pattern covers a whole argument, so only the placeholder is replaced and the other rows
    // stay as they are.
    action.replaceInStrings(QRegularExpression("^REPORT$"), report);
    const Run run = runCli(QStringList{"calibration", "--table", hostile} + action);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QString());
    // The complete text is compared: the refusal is the only line on standard error, with the
    // file's name before the reason.
    QCOMPARE(run.err, "velmora-cli: " + hostile + ": " + reason + "\n");
    QCOMPARE(sqlite(hostile, contents), before);
    // Matters for the report row, where no file may be left behind after the refusal.
    QVERIFY(!QFileInfo::exists(report));
}

void TestCalibrationCli::missingTableFileIsCreated_data()
{
    // `type` is passed as `--type`, and `header` is the first line the new table must print. The Z
    // table has two reading fields where X and Y have one.
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("header");
    QTest::newRow("x on type 4") << "4"
                                 << "x"
                                 << "SN\tRule_Data\tX_Data\n";
    QTest::newRow("y on type 2") << "2"
                                 << "y"
                                 << "SN\tRule_Data\tY_Data\n";
    QTest::newRow("z on type 3") << "3"
                                 << "z"
                                 << "SN\tRule_Data\tZ1_Data\tZ2_Data\n";
}

void TestCalibrationCli::missingTableFileIsCreated()
{
    if (!factory())
        QSKIP("The calibration command exists only in editions other than USER");
    QFETCH(QString, type);
    QFETCH(QString, direction);
    QFETCH(QString, header);
    QTemporaryDir folder;
    // Any name: the direction decides the fields.
    const QString file = folder.filePath("new table.mdb");
    const Run run = runCli({"--type", type, "calibration", "--table", file, direction, "table"});
    QCOMPARE(run.exitCode, 0);
    QString expected = header;
    // An empty row is its number followed by as many tabs as the header has: two for X and Y, as
    // in "0", tab, tab, and three for Z.
    for (int sn = 0; sn < 11; ++sn)
        expected += QString::number(sn) + QString("\t").repeated(header.count('\t')) + "\n";
    QCOMPARE(run.out, expected);
    // Printing alone has already created the file with its 11 rows.
    QCOMPARE(sqlite(file, "SELECT count(*) FROM Calibration"), "11");
    // The second run finds it and works on it.
    QCOMPARE(runCli({"--type", type, "calibration", "--table", file, direction, "rule", "0", "1"})
                 .exitCode,
             0);
}

// The working table of the data folder's earlier name ("VELMORA") is copied into the data
// folder ("velmora") at the first command that works on it, with a line on standard error, and
// used from there; the next command finds it there and says nothing.
void TestCalibrationCli::olderDataFolderBroughtIn()
{
    if (!factory())
        QSKIP("The calibration command exists only in editions other than USER");
    QTemporaryDir home;
    // The two folder names differ only in upper and lower case, so the test needs a file system
    // that keeps such names apart.
    const QString earlier = home.filePath("VELMORA/XDirection.mdb");
    QVERIFY(QDir().mkpath(home.filePath("VELMORA")));
    QVERIFY(CreateCalibrationDb(earlier));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Moves the data folder into the temporary one, so that the user's own tables are neither read
    // nor changed.
    environment.insert("XDG_DATA_HOME", home.path());
    // No `--table` here, as only the default working table is looked for in the earlier folder.
    const Run first = runCliIn(environment, {"calibration", "x", "table"});
    QCOMPARE(first.exitCode, 0);
    QVERIFY2(first.err.contains(QStringLiteral("The calibration table XDirection.mdb of an older "
                                               "version was copied from %1 to %2.")
                                    .arg(home.filePath("VELMORA"), home.filePath("velmora"))),
             qPrintable(first.err));
    QVERIFY(QFileInfo::exists(home.filePath("velmora/XDirection.mdb")));
    // The table is copied and not moved, so the earlier folder keeps its file.
    QVERIFY(QFileInfo::exists(earlier));
    const Run second = runCliIn(environment, {"calibration", "x", "table"});
    QCOMPARE(second.exitCode, 0);
    // The same rows come out of the copy, and the missing notice on standard error shows that
    // nothing was copied a second time.
    QCOMPARE(second.out, first.out);
    QVERIFY2(!second.err.contains(QStringLiteral("older version")), qPrintable(second.err));
}

// Where no font has the Chinese characters of the report's texts the page would show boxes:
// the report says so, is not written, and the command fails.
void TestCalibrationCli::reportWithoutChineseFont()
{
    if (!factory())
        QSKIP("The calibration command exists only in editions other than USER");
    const QString latin = QStringLiteral("/usr/share/fonts/truetype/liberation");
    // The test needs fonts that exist but have no Chinese characters. Without this folder there
    // would be no font at all, which is another case.
    if (!QFileInfo(latin).isDir())
        QSKIP("Liberation fonts (fonts-liberation) are not installed");
    Rig rig;
    rig.typeTable();
    // A font configuration of the Liberation fonts alone.
    const QString config = rig.folder.filePath("fonts.conf");
    QFile file(config);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The cache goes into the test's folder too, so that this narrow configuration leaves nothing
    // in the user's own font cache.
    file.write(QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig><dir>%1</dir>"
                              "<cachedir>%2</cachedir></fontconfig>\n")
                   .arg(latin, rig.folder.filePath("fontcache"))
                   .toUtf8());
    file.close();
    QProcessEnvironment environment = environmentWithoutDisplay();
    // Fontconfig reads this file in place of the system's configuration, which hides any Chinese
    // font installed on the machine from the command.
    environment.insert("FONTCONFIG_FILE", config);
    const QString pdf = rig.folder.filePath("boxes.pdf");
    const Run run = rig.calibration({"x", "report", pdf}, "5", environment);
    QCOMPARE(run.exitCode, 1);
    // Only the start is compared; the text that could not be drawn follows the opening quotation
    // mark.
    QVERIFY2(run.out.startsWith("The calibration report is not written: no font with Chinese "
                                "characters is installed for \""),
             qPrintable(run.out + run.err));
    // The fonts have to be checked before the file is written, or a page of boxes would be left
    // behind.
    QVERIFY(!QFileInfo::exists(pdf));
}

// A main function without a GUI is enough, because the commands run in processes of their own and
// QImage needs no display.
QTEST_GUILESS_MAIN(TestCalibrationCli)
#include "tst_calibrationcli.moc"
