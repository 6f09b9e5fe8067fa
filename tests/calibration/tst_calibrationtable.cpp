// The working calibration table: the new file, reopening, the cell rule, the folder, and the
// load and save of the table with their checks.
#include "calibration/calibrationtable.h"

#include "recordingprompter.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmora;

namespace {

// Dereferences the lookup without a check, so direction must be one that has settings; the tests
// pass X, Y and Z.
const CalibrationDirectionSettings &settingsOf(const QString &direction)
{
    return *calibrationDirectionSettings(direction);
}

// Uses the file name from the settings because CreateCalibrationDb chooses the measured fields by
// that name.
QString pathIn(const QTemporaryDir &dir, const QString &direction)
{
    return dir.filePath(settingsOf(direction).fileName);
}

// Types a dial-gauge reading into the record with this SN, as the grid stores it.
void setCell(CalibrationTable &table, int sn, const QString &field, const QVariant &value)
{
    // The set is read afresh so that the row found for the SN belongs to the set handed to
    // setField. A failed QVERIFY leaves just this helper: the test is marked as failed, but its
    // remaining lines still run.
    Database::RecordSet set = table.points();
    QVERIFY(table.database().setField(set, table.rowOfSn(set, sn), field, value));
}

// Reads the table again on each call, so a test sees what the database holds and not a set it kept
// from earlier. It returns a value, which rules out QVERIFY here, as that macro returns without
// one.
QVariant cell(CalibrationTable &table, int sn, const QString &field)
{
    const Database::RecordSet set = table.points();
    return set.value(table.rowOfSn(set, sn), field);
}

} // namespace

// Qt Test runs the private slots in the order declared, and a slot ending in _data supplies the
// rows for the slot of the same name. The tests that need files make their own temporary folders,
// so none relies on files left by another.
class TestCalibrationTable : public QObject
{
    Q_OBJECT
private slots:
    // Runs before the other slots. Test mode moves the standard locations to separate test
    // folders, which keeps the tests away from the user's own data folder.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void newFileHoldsElevenRecords_data();
    void newFileHoldsElevenRecords();
    void otherNameGetsNoMeasuredField();
    void reopeningKeepsTypedValues();
    void cellRule_data();
    void cellRule();
    void folderIsTheDataFolder();
    void olderTablesCopiedOnce();
    void saveTarget_data();
    void saveTarget();
    void saveCopiesAndReplacesWithoutAsking();
    void saveRefusedKeepsTableOpen();
    void loadReplacesWorkingFile();
    void loadRefusesUnfitFile_data();
    void loadRefusesUnfitFile();
    void cancelDoesNothing();
    void loadTakesOnlyTheRowsAndFields();
    void editThatChangesNothingFails();
};

void TestCalibrationTable::newFileHoldsElevenRecords_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("X") << "X" << QStringList{"SN", "Rule_Data", "X_Data"};
    QTest::newRow("Y") << "Y" << QStringList{"SN", "Rule_Data", "Y_Data"};
    QTest::newRow("Z") << "Z" << QStringList{"SN", "Rule_Data", "Z1_Data", "Z2_Data"};
}

void TestCalibrationTable::newFileHoldsElevenRecords()
{
    QFETCH(QString, direction);
    QFETCH(QStringList, fields);
    QTemporaryDir dir;
    CalibrationTable table;
    // The path doesn't exist yet, so open has to create the file as well as open it.
    QVERIFY(table.open(settingsOf(direction), pathIn(dir, direction)));
    QVERIFY(QFile::exists(pathIn(dir, direction)));
    const Database::RecordSet set = table.points();
    QCOMPARE(set.names, fields);
    QCOMPARE(set.rows.size(), 11);
    for (int row = 0; row < 11; ++row) {
        QCOMPARE(set.value(row, 0).toInt(), row);
        for (int field = 1; field < fields.size(); ++field)
            QVERIFY(set.value(row, field).isNull());
    }
    // The declared types: a 16-bit integer and single-precision numbers.
    QSqlQuery query(table.database().connection());
    // In the rows of table_info, column 2 is the declared type. The first row describes SN and the
    // second Rule_Data.
    QVERIFY(query.exec("PRAGMA table_info(Calibration)"));
    QVERIFY(query.next());
    QCOMPARE(query.value(2).toString(), QString("SMALLINT"));
    QVERIFY(query.next());
    QCOMPARE(query.value(2).toString(), QString("REAL"));
}

// CreateCalibrationDb takes the measured fields from the file name, so a name that belongs to no
// direction leaves SN and Rule_Data alone.
void TestCalibrationTable::otherNameGetsNoMeasuredField()
{
    QTemporaryDir dir;
    QVERIFY(CreateCalibrationDb(dir.filePath("Other.mdb")));
    Database db;
    QVERIFY(db.open(dir.filePath("Other.mdb")));
    QCOMPARE(db.openRecordset(kCalibrationQuery).names, QStringList({"SN", "Rule_Data"}));
}

void TestCalibrationTable::reopeningKeepsTypedValues()
{
    QTemporaryDir dir;
    {
        // The inner scope destroys this table before the second one opens the file, so the values
        // checked below come from disk.
        CalibrationTable table;
        QVERIFY(table.open(settingsOf("Y"), pathIn(dir, "Y")));
        setCell(table, 3, "Rule_Data", 1.25);
        setCell(table, 3, "Y_Data", -0.5);
    }
    CalibrationTable again;
    QVERIFY(again.open(settingsOf("Y"), pathIn(dir, "Y")));
    // 1.25 and -0.5 are exact in binary, so they compare equal even after passing through single
    // precision.
    QCOMPARE(cell(again, 3, "Rule_Data").toDouble(), 1.25);
    QCOMPARE(cell(again, 3, "Y_Data").toDouble(), -0.5);
    // Still eleven rows: opening an existing file adds no second set of records.
    QCOMPARE(again.points().rows.size(), 11);
}

void TestCalibrationTable::cellRule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("shown");
    QTest::newRow("reading") << "+001.234" << true << "1.234";
    QTest::newRow("negative") << "-2.5" << true << "-2.5";
    QTest::newRow("blanks") << "  0.012 " << true << "0.012";
    // Blank text is accepted and stored as Null, which is how a reading gets cleared.
    QTest::newRow("empty is Null") << "  " << true << "";
    QTest::newRow("letters") << "abc" << false << "";
    // The whole text must be a number; a valid start such as 1.5 isn't enough.
    QTest::newRow("number then text") << "1.5x" << false << "";
    // 1e40 is a valid double but exceeds the single-precision limit of about 3.4e38, whereas the
    // 1e30 of the next row fits.
    QTest::newRow("beyond single") << "1e40" << false << "";
    QTest::newRow("large but held") << "1e30" << true << "1e+30";
}

void TestCalibrationTable::cellRule()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(QString, shown);
    // Starts with a text that is not expected in any row. For blank input this shows that the
    // function really overwrites the variant, since otherwise "untouched" would be displayed in
    // place of an empty string.
    QVariant stored = QStringLiteral("untouched");
    QCOMPARE(calibrationCellValue(text, &stored), accepted);
    if (accepted)
        QCOMPARE(calibrationCellText(stored), shown);
}

void TestCalibrationTable::folderIsTheDataFolder()
{
    // The user's data folder under the name the configuration has, whatever the program is
    // called and wherever it stands; naming it makes nothing.
    const QString folder = calibrationFolder();
    QCOMPARE(folder, QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                         QStringLiteral("/velmora"));
    // Checked first because first() must not be called on an empty list.
    QVERIFY(!olderCalibrationFolders().isEmpty());
    QCOMPARE(QDir::cleanPath(olderCalibrationFolders().first()),
             QDir::cleanPath(QCoreApplication::applicationDirPath()));
    // The program name here is that of the test, which shows that the folder checked above isn't
    // derived from it.
    QCOMPARE(QCoreApplication::applicationName(), QString("tst_calibrationtable"));
}

// The tables of an older layout (beside the program, or in the data folder of the earlier
// name) are copied into the new folder once, each with a line; a table the new folder has is
// never replaced, and the older files stay as they were.
void TestCalibrationTable::olderTablesCopiedOnce()
{
    QTemporaryDir dir;
    const QString program = dir.filePath("bin");
    const QString earlier = dir.filePath("VELMORA");
    // Neither data nor data/velmora exists yet, so the preparation has to create both levels.
    // Nesting it under data also keeps it apart from VELMORA on a file system that ignores case.
    const QString folder = dir.filePath("data/velmora");
    QVERIFY(QDir().mkpath(program));
    QVERIFY(QDir().mkpath(earlier));
    QVERIFY(CreateCalibrationDb(QDir(program).filePath("XDirection.mdb")));
    QVERIFY(CreateCalibrationDb(QDir(earlier).filePath("XDirection.mdb")));
    QVERIFY(CreateCalibrationDb(QDir(earlier).filePath("YDirection.mdb")));
    {
        // Told apart from the earlier folder's table by a tail of its own.
        QFile marker(QDir(program).filePath("XDirection.mdb"));
        // Two freshly created tables could have the same bytes, and then a copy wouldn't reveal
        // which folder it came from.
        QVERIFY(marker.open(QIODevice::Append));
        marker.write("beside the program");
    }
    // Taken before the preparation runs, so the copy is compared with the bytes the older file had
    // beforehand.
    const QByteArray programTable = [&] {
        QFile file(QDir(program).filePath("XDirection.mdb"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    // The order of the list is the priority: XDirection.mdb is in both folders and comes from
    // program, while YDirection.mdb is found in earlier only. That makes two notes, and
    // ZDirection.mdb, found in neither, gets none.
    const QStringList notes = prepareCalibrationFolder(folder, {program, earlier});
    QCOMPARE(notes.size(), 2);
    QCOMPARE(notes.at(0),
             QStringLiteral("The calibration table XDirection.mdb of an older "
                            "version was copied from %1 to %2.")
                 .arg(QDir::toNativeSeparators(program), QDir::toNativeSeparators(folder)));
    QVERIFY2(notes.at(1).startsWith("The calibration table YDirection.mdb") &&
                 notes.at(1).contains(QDir::toNativeSeparators(earlier)),
             qPrintable(notes.at(1)));
    // The first older folder that has a table gives it.
    QFile copied(QDir(folder).filePath("XDirection.mdb"));
    QVERIFY(copied.open(QIODevice::ReadOnly));
    QCOMPARE(copied.readAll(), programTable);
    // A table that no older folder has isn't created here.
    QVERIFY(!QFileInfo::exists(QDir(folder).filePath("ZDirection.mdb")));
    QVERIFY(QFileInfo::exists(QDir(program).filePath("XDirection.mdb")));

    // On the second run both tables are already in the new folder, so nothing is copied and no
    // note is returned.
    QCOMPARE(prepareCalibrationFolder(folder, {program, earlier}), QStringList());
}

void TestCalibrationTable::saveTarget_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("target");
    QTest::newRow("plain name") << "/tmp/abc"
                                << "/tmp/abc.mdb";
    QTest::newRow("already .mdb") << "/tmp/abc.mdb"
                                  << "/tmp/abc.mdb";
    // The extension is recognised in either case and the chosen spelling is kept.
    QTest::newRow("upper case") << "/tmp/abc.MDB"
                                << "/tmp/abc.MDB";
    // A different extension is kept and .mdb is added after it, so abc.db becomes abc.db.mdb.
    QTest::newRow("other extension") << "/tmp/abc.db"
                                     << "/tmp/abc.db.mdb";
}

void TestCalibrationTable::saveTarget()
{
    QFETCH(QString, chosen);
    QFETCH(QString, target);
    QCOMPARE(calibrationSaveTarget(chosen), target);
}

void TestCalibrationTable::saveCopiesAndReplacesWithoutAsking()
{
    QTemporaryDir dir;
    CalibrationTable table;
    QVERIFY(table.open(settingsOf("X"), pathIn(dir, "X")));
    setCell(table, 0, "Rule_Data", 4.5);
    RecordingPrompter prompter({false}, false);
    QVERIFY(saveCalibrationTable(table, dir.filePath("abc.mdb"), prompter));
    QVERIFY(QFile::exists(dir.filePath("abc.mdb")));
    QVERIFY(!QFile::exists(dir.filePath("abc.mdb.mdb")));
    QVERIFY(prompter.messages().isEmpty());
    QVERIFY(table.isOpen());
    Database saved;
    QVERIFY(saved.open(dir.filePath("abc.mdb")));
    QCOMPARE(saved.openRecordset(kCalibrationQuery).value(0, "Rule_Data").toDouble(), 4.5);
    // Releases the saved file before the next save replaces it; it is opened again below to read
    // the new content.
    saved.close();

    // Saving again over it replaces it without a question: the save copies over a file of
    // that name.
    setCell(table, 0, "Rule_Data", 7.0);
    // Chosen without an extension this time, the name still resolves to the same abc.mdb, so this
    // save has an existing file to replace.
    QVERIFY(saveCalibrationTable(table, dir.filePath("abc"), prompter));
    QVERIFY(prompter.events().isEmpty());
    QVERIFY(table.isOpen());
    QVERIFY(saved.open(dir.filePath("abc.mdb")));
    QCOMPARE(saved.openRecordset(kCalibrationQuery).value(0, "Rule_Data").toDouble(), 7.0);
    // A save must leave nothing beside its target, such as a temporary file or a second copy with
    // a doubled extension.
    QCOMPARE(QDir(dir.path()).entryList({"abc*"}), QStringList{"abc.mdb"});
}

void TestCalibrationTable::saveRefusedKeepsTableOpen()
{
    QTemporaryDir dir;
    CalibrationTable table;
    QVERIFY(table.open(settingsOf("X"), pathIn(dir, "X")));
    RecordingPrompter prompter;
    // The folder is missing and save doesn't create it, so the copy can't be written.
    const QString target = dir.filePath("missing-folder/abc.mdb");
    QVERIFY(!saveCalibrationTable(table, target, prompter));
    QCOMPARE(prompter.messages().size(), 1);
    QVERIFY(prompter.messages().first().startsWith("Cannot save " + target));
    // After a refusal the working table must still be open and readable, or the user would lose
    // the grid being edited.
    QVERIFY(table.isOpen());
    QCOMPARE(table.points().rows.size(), 11);

    // The target is the working file itself, which is refused too. The prompter keeps its earlier
    // message, hence a count of two.
    QVERIFY(!saveCalibrationTable(table, pathIn(dir, "X"), prompter));
    QCOMPARE(prompter.messages().size(), 2);
    QVERIFY(table.isOpen());
}

void TestCalibrationTable::loadReplacesWorkingFile()
{
    QTemporaryDir dir;
    QTemporaryDir other;
    {
        CalibrationTable source;
        QVERIFY(source.open(settingsOf("X"), pathIn(other, "X")));
        setCell(source, 5, "X_Data", 2.5);
        // A twelfth record, SN 11, makes the source differ in size from a new table. The 12 rows
        // found after the load therefore show that the rows were taken over and that a table may
        // hold more than the standard eleven.
        QVERIFY(source.database().addRow(kCalibrationTableName, {11, 1.0, 1.0}));
    }
    CalibrationTable table;
    QVERIFY(table.open(settingsOf("X"), pathIn(dir, "X")));
    RecordingPrompter prompter;
    // The source table went out of scope above, so its file is closed when the load reads it.
    QVERIFY(loadCalibrationTable(table, pathIn(other, "X"), prompter));
    QVERIFY(prompter.messages().isEmpty());
    QVERIFY(table.isOpen());
    QCOMPARE(cell(table, 5, "X_Data").toDouble(), 2.5);
    QCOMPARE(table.points().rows.size(), 12);
}

void TestCalibrationTable::loadRefusesUnfitFile_data()
{
    // The kind selects the branch that builds the file in the test below, so both must use the
    // same strings. The reason is a part of the message and not its full text.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "missing"
                             << "does not exist";
    QTest::newRow("not a database") << "text"
                                    << "not a database";
    QTest::newRow("no table") << "empty database"
                              << "no Calibration table";
    QTest::newRow("Z file in X window") << "Z file"
                                        << "SN, Rule_Data, Z1_Data, Z2_Data";
    QTest::newRow("view named Calibration") << "view"
                                            << "Its Calibration is a view, not a table.";
    QTest::newRow("too many rows") << "1001 rows"
                                   << "Its Calibration table has 1001 rows, more than 1000.";
    // The bad cell is in SN 3. The message counts rows from 1, so it names row 4.
    QTest::newRow("text in a measured cell") << "text cell"
                                             << "Row 4:";
}

void TestCalibrationTable::loadRefusesUnfitFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QTemporaryDir other;
    QString chosen = other.filePath("chosen.mdb");
    if (kind == "text") {
        QFile file(chosen);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("this is a note, not a table\n");
    } else if (kind == "empty database") {
        Database db;
        QVERIFY(db.create(chosen));
    } else if (kind == "Z file") {
        // A valid table, but for another direction: the load must refuse it for its fields, not
        // for damage.
        chosen = pathIn(other, "Z");
        QVERIFY(CreateCalibrationDb(chosen));
    } else if (kind != "missing") {
        // The remaining kinds start from a valid X table and spoil one thing each. The kind
        // "missing" enters no branch, so its path stays without a file.
        QVERIFY(createCalibrationFile(chosen, settingsOf("X")));
        Database db;
        QVERIFY(db.open(chosen));
        QSqlQuery query(db.connection());
        if (kind == "view") {
            // The view offers the same fields and rows under the expected name, so the type of the
            // object is all that sets it apart from a loadable table.
            QVERIFY(query.exec("ALTER TABLE Calibration RENAME TO Points"));
            QVERIFY(query.exec("CREATE VIEW Calibration AS SELECT * FROM Points"));
        } else if (kind == "1001 rows") {
            // The recursion inserts SN 11 to 1000, which is 990 rows. With the eleven already
            // there the table has 1001, one more than the limit.
            QVERIFY(query.exec("WITH RECURSIVE n(i) AS (SELECT 11 UNION ALL SELECT i + 1 FROM n "
                               "WHERE i < 1000) INSERT INTO Calibration (SN) SELECT i FROM n"));
        } else {
            QVERIFY(query.exec("UPDATE Calibration SET X_Data = 'abc' WHERE SN = 3"));
        }
    }
    CalibrationTable table;
    QVERIFY(table.open(settingsOf("X"), pathIn(dir, "X")));
    // Marks the working table before the load, so the last check can tell that the refused file
    // neither replaced nor reset it.
    setCell(table, 2, "Rule_Data", 3.0);
    RecordingPrompter prompter;
    QVERIFY(!loadCalibrationTable(table, chosen, prompter));
    QCOMPARE(prompter.messages().size(), 1);
    QVERIFY2(prompter.messages().first().startsWith("Cannot load " + chosen),
             qPrintable(prompter.messages().first()));
    QVERIFY2(prompter.messages().first().contains(reason), qPrintable(prompter.messages().first()));
    QVERIFY(table.isOpen());
    QCOMPARE(cell(table, 2, "Rule_Data").toDouble(), 3.0);
}

void TestCalibrationTable::cancelDoesNothing()
{
    QTemporaryDir dir;
    CalibrationTable table;
    QVERIFY(table.open(settingsOf("Z"), pathIn(dir, "Z")));
    RecordingPrompter prompter;
    // An empty path stands for a dialog closed without a choice. Both calls return false, as they
    // do after an error, but show no message.
    QVERIFY(!loadCalibrationTable(table, QString(), prompter));
    QVERIFY(!saveCalibrationTable(table, QString(), prompter));
    QVERIFY(prompter.events().isEmpty());
    QVERIFY(table.isOpen());
}

void TestCalibrationTable::loadTakesOnlyTheRowsAndFields()
{
    QTemporaryDir dir;
    QTemporaryDir other;
    const QString chosen = other.filePath("hostile.mdb");
    {
        // The fields in another order, one more field, a trigger that empties the table on the
        // next edit, an index and a table of its own.
        Database db;
        // Built with plain SQL because the creating functions would give the usual fields in the
        // usual order.
        QVERIFY(db.create(chosen));
        QSqlQuery query(db.connection());
        for (const char *sql :
             {"CREATE TABLE Calibration (X_Data REAL, Note TEXT, SN SMALLINT, Rule_Data REAL)",
              "INSERT INTO Calibration VALUES (0.5, 'a', 1, 1.0), (0.25, 'b', 0, 0.0)",
              "CREATE TRIGGER wipe AFTER UPDATE ON Calibration BEGIN DELETE FROM Calibration; END",
              "CREATE INDEX bySn ON Calibration (SN)", "CREATE TABLE Other (a)"})
            QVERIFY2(query.exec(QLatin1String(sql)), sql);
    }
    CalibrationTable table;
    QVERIFY(table.open(settingsOf("X"), pathIn(dir, "X")));
    RecordingPrompter prompter;
    QVERIFY(loadCalibrationTable(table, chosen, prompter));
    QVERIFY(prompter.messages().isEmpty());
    const Database::RecordSet set = table.points();
    // The extra parentheses keep the preprocessor from splitting the macro argument at the commas
    // inside the braces.
    QCOMPARE(set.names, (QStringList{"SN", "Rule_Data", "X_Data"}));
    // The source stores SN 1 before SN 0 and puts X_Data first. The result is ordered by SN, has
    // its values under the right fields and lacks Note, and the eleven former rows are gone.
    QCOMPARE(set.rows, (QList<QVariantList>{{0, 0.0, 0.25}, {1, 1.0, 0.5}}));
    QSqlQuery schema(table.database().connection());
    // sqlite_master lists tables, indexes, triggers and views alike, so a single entry shows that
    // none of the source's other objects came along.
    QVERIFY(schema.exec("SELECT type || ' ' || name FROM sqlite_master"));
    QStringList objects;
    while (schema.next())
        objects << schema.value(0).toString();
    QCOMPARE(objects, QStringList{"table Calibration"});
    // Had the trigger been carried over, this edit would have emptied the table; both rows must
    // remain.
    setCell(table, 1, "Rule_Data", 2.0);
    QCOMPARE(table.points().rows.size(), 2);
}

void TestCalibrationTable::editThatChangesNothingFails()
{
    QTemporaryDir dir;
    CalibrationTable table;
    QVERIFY(table.open(settingsOf("X"), pathIn(dir, "X")));
    QSqlQuery query(table.database().connection());
    // A working file changed by another program: its trigger drops every edit.
    QVERIFY(query.exec("CREATE TRIGGER keep BEFORE UPDATE ON Calibration "
                       "BEGIN SELECT RAISE(IGNORE); END"));
    Database::RecordSet set = table.points();
    // RAISE(IGNORE) skips the row without an error, so the UPDATE itself succeeds. setField must
    // notice that nothing changed and return false.
    QVERIFY(!table.database().setField(set, 2, "Rule_Data", 3.0));
    QVERIFY(table.points().value(2, "Rule_Data").isNull());
    // The caller's set must stay as it was too, or the grid would show a value that the file
    // doesn't hold.
    QVERIFY(set.value(2, "Rule_Data").isNull());
    // Removed so that the next trigger is tested by itself; with this one in place no update would
    // get far enough to fire it.
    QVERIFY(query.exec("DROP TRIGGER keep"));
    // Here the edit does change its row and is then set back to Null by the trigger. SQLite's
    // count of changed rows still reports the edit, so that count alone can't reveal the loss.
    QVERIFY(query.exec("CREATE TRIGGER undo AFTER UPDATE ON Calibration "
                       "BEGIN UPDATE Calibration SET Rule_Data = NULL; END"));
    QVERIFY(!table.database().setField(set, 2, "Rule_Data", 3.0));
}

// Runs the tests under a QCoreApplication, so no display is needed; messages go to the recording
// prompter instead of dialogs.
QTEST_GUILESS_MAIN(TestCalibrationTable)
#include "tst_calibrationtable.moc"
