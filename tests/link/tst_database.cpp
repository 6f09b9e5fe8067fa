// Tests of the database store: files written and read back, types, order, write-back, and rows
// that are on disk the moment they are added.
#include "link/database.h"

#include <QDateTime>
#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#ifdef Q_OS_UNIX
#include <ctime>
#endif

using namespace velmora;

namespace {

// Tests drive a store file through Database: they create it in a temporary directory, define a
// table, add or change rows, then read the result back through a recordset or through plain SQL on
// db.connection(). Several tests end the first Database in an inner block before opening the file
// with a second one, so what is read must come from disk. Rows are lists of values by position,
// and most tables here share this layout: time at 0, x at 1 and sn at 2.
const QList<FieldDef> kRecordFields = {{QStringLiteral("time"), FieldType::DateTime},
                                       {QStringLiteral("x"), FieldType::Float32},
                                       {QStringLiteral("sn"), FieldType::Integer16}};

// A wall-clock time as the store gives it back: its fields, with the Qt::UTC TimeSpec.
QDateTime at(const QString &text)
{
    // The first ten characters are the date, and reading goes on at index 11, past the separator:
    // "2024-03-15 08:30:00" splits into "2024-03-15" and "08:30:00". UTC has no clock changes, so
    // times that a local zone skips remain valid here.
    return QDateTime(QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd")),
                     QTime::fromString(text.mid(11), QStringLiteral("HH:mm:ss")), Qt::UTC);
}

// Sets the local time zone for the life of the object and puts the old one back after it.
class LocalZone
{
public:
    // The old value is read in the initialiser list, before the body overwrites TZ. Whether it was
    // set is kept separately, so that a variable set to nothing can be told from one that was
    // unset.
    explicit LocalZone(const QByteArray &zone)
        : m_had(qEnvironmentVariableIsSet("TZ")), m_old(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        apply();
    }
    ~LocalZone()
    {
        // A variable that was unset must be removed again, because on Unix an empty TZ means UTC
        // and not the system's zone.
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        apply();
    }
    // A copy would restore the old zone a second time, possibly while another object's zone is
    // still meant to hold.
    LocalZone(const LocalZone &) = delete;
    LocalZone &operator=(const LocalZone &) = delete;

private:
    static void apply()
    {
#ifdef Q_OS_UNIX
        // The C library keeps the zone it last worked out, so a changed TZ has to be announced to
        // it. On other systems apply() does nothing.
        tzset();
#endif
    }
    bool m_had;
    QByteArray m_old;
};

} // namespace

// Qt Test runs the private slots as tests, with init() before each test and each data row. A slot
// ending in _data fills the table for the test of the same name.
class TestDatabase : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void roundTripOfTheThreeTypes();
    void orderByTimeSortsChronologically();
    void dateTimesAreWallClockTimes_data();
    void dateTimesAreWallClockTimes();
    void openedFileIsOnFullSyncAndRollbackJournal();
    void writeBackByNameAndPosition();
    void committedRowIsSeenByAnotherConnection();
    void createOverExistingFileFails();
    void openRefusesMissingAndForeignFiles();
    void valuesThatDoNotFitAreRefused_data();
    void valuesThatDoNotFitAreRefused();
    void namesAreQuoted();
    void closeReleasesTheFile();

private:
    // The path is valid only once init() has made the directory; nothing is created on disk by
    // asking for it.
    QString file(const QString &name) const { return m_dir->filePath(name); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestDatabase::init()
{
    // Replacing the pointer deletes the previous directory with its files, so each test and data
    // row starts empty and may reuse a file name. The last directory goes with the test object.
    m_dir = std::make_unique<QTemporaryDir>();
    // A failure here makes Qt Test skip the test function, which would otherwise work on unusable
    // paths.
    QVERIFY(m_dir->isValid());
}

void TestDatabase::roundTripOfTheThreeTypes()
{
    const QString path = file(QStringLiteral("records.mdb"));
    {
        Database db;
        QVERIFY(db.create(path));
        QVERIFY(db.defineTable(QStringLiteral("data"), kRecordFields));
        QVERIFY(db.addRow(QStringLiteral("data"), {at("2024-03-15 08:30:00"), -1.25, 7}));
        // -32768 here and 32767 in the next row are the two ends of a 16-bit field, and both must
        // be accepted.
        QVERIFY(db.addRow(QStringLiteral("data"), {at("2024-03-15 08:31:00"), 0.1, -32768}));
        QVERIFY(db.addRow(QStringLiteral("data"), {QVariant(), QVariant(), 32767}));
        // A row may be shorter than the table: the fields without a value, x and sn here, must
        // read back as null.
        QVERIFY(db.addRow(QStringLiteral("data"), {at("2024-03-15 08:32:00")}));
    }
    Database db;
    QVERIFY(db.open(path));
    const Database::RecordSet set = db.openRecordset(QStringLiteral("data"));
    QVERIFY2(set.ok, qPrintable(db.lastError()));
    QCOMPARE(set.names, QStringList({"time", "x", "sn"}));
    QCOMPARE(set.rows.size(), 4);

    QCOMPARE(set.value(0, QStringLiteral("time")), QVariant(at("2024-03-15 08:30:00")));
    // The type is checked as well, since text of the same form could also be turned into a
    // date-time by a conversion.
    QCOMPARE(set.value(0, QStringLiteral("time")).metaType().id(), QMetaType::QDateTime);
    QCOMPARE(set.value(0, 1).toDouble(), -1.25);
    // The field was defined as "sn", so finding it as "SN" shows that names are looked up without
    // regard to case.
    QCOMPARE(set.value(0, QStringLiteral("SN")).toInt(), 7);
    // A Single field keeps the value in single precision and stores it as its shortest
    // decimal text reads: 0.1, which any SQLite client shows as 0.1, and which is 0.1f again.
    QCOMPARE(set.value(1, QStringLiteral("x")).toDouble(), 0.1);
    // Widening 0.1f to double gives about 0.1000000015, which the double comparison above would
    // reject, as it allows only about one part in 10^12. Both checks together pin down the stored
    // text and the single value.
    QCOMPARE(set.value(1, QStringLiteral("x")).toFloat(), 0.1f);
    QCOMPARE(set.value(1, 2).toInt(), -32768);
    QVERIFY(set.value(2, 0).isNull());
    QVERIFY(set.value(2, QStringLiteral("x")).isNull());
    QCOMPARE(set.value(2, 2).toInt(), 32767);
    QVERIFY(set.value(3, 1).isNull());
    QVERIFY(set.value(3, 2).isNull());
}

void TestDatabase::orderByTimeSortsChronologically()
{
    Database db;
    QVERIFY(db.create(file(QStringLiteral("order.mdb"))));
    QVERIFY(db.defineTable(QStringLiteral("data"), kRecordFields));
    // Out of order, across a year end and with one- and two-digit months, days and hours.
    const QStringList added = {"2024-10-01 00:00:00", "2023-12-31 23:59:59", "2024-01-02 09:00:00",
                               "2024-01-02 10:00:00", "2024-09-30 12:00:00"};
    for (const QString &time : added)
        QVERIFY(db.addRow(QStringLiteral("data"), {at(time), 0.0, 0}));
    // openRecordset() takes a select statement as well as a bare table name; here the ordering is
    // left to the database.
    const Database::RecordSet set =
        db.openRecordset(QStringLiteral("select * from data order by time"));
    QVERIFY(set.ok);
    QStringList read;
    for (int row = 0; row < set.rows.size(); ++row)
        read << set.value(row, 0).toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    QStringList sorted = added;
    // The texts have fixed width with the largest unit first, so sorting them as strings is
    // sorting by time: 2023-12-31 comes first and 2024-10-01 last.
    sorted.sort();
    QCOMPARE(read, sorted);
}

// Each row gives a zone, the value handed to addRow() and the text the file must then hold. In the
// offset row, 02:30 at five hours behind UTC is 07:30 UTC and 08:30 in Berlin, so either
// conversion would show in the stored text.
void TestDatabase::dateTimesAreWallClockTimes_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("stored");

    // In Berlin the clock goes from 02:00 straight to 03:00 on this day, so 02:30 does not exist
    // there.
    const QDate springForward(2024, 3, 31);
    const QTime inTheGap(2, 30);
    // Local time skips 02:00-03:00 that night; the readout's clock does not.
    QTest::newRow("local time in the gap")
        << QByteArray("Europe/Berlin") << QVariant(QDateTime(springForward, inTheGap))
        << "2024-03-31 02:30:00";
    QTest::newRow("text in the gap")
        << QByteArray("Europe/Berlin") << QVariant(QStringLiteral("2024-03-31 02:30:00"))
        << "2024-03-31 02:30:00";
    // Its own fields, not converted to UTC or to local time.
    QTest::newRow("offset time keeps its fields")
        << QByteArray("Europe/Berlin")
        << QVariant(QDateTime(QDate(2024, 10, 27), QTime(2, 30), Qt::OffsetFromUTC, -5 * 3600))
        << "2024-10-27 02:30:00";
    // A date without a time is stored as midnight of that day.
    QTest::newRow("day") << QByteArray("UTC") << QVariant(springForward) << "2024-03-31 00:00:00";
}

void TestDatabase::dateTimesAreWallClockTimes()
{
    QFETCH(QByteArray, zone);
    QFETCH(QVariant, value);
    QFETCH(QString, stored);
    // The zone must be in force before the local value is rebuilt below. The destructor puts the
    // old one back even when a failed check leaves the function early.
    const LocalZone local(zone);
    // A local time is built again under the zone, so it is the one local time skips.
    if (const QDateTime given = value.toDateTime();
        value.metaType().id() == QMetaType::QDateTime && given.timeSpec() == Qt::LocalTime) {
        // The data function ran under the machine's own zone. Taking the date and time fields and
        // building the value anew makes the zone under test decide what they mean.
        value = QDateTime(given.date(), given.time());
#ifdef Q_OS_UNIX
        // This proves that the row really tests a skipped time. The store must still accept such a
        // value by its fields, although it refuses an empty QDateTime.
        QVERIFY(!value.toDateTime().isValid());
#endif
    }
    const QString path = file(QStringLiteral("wallclock.mdb"));
    {
        Database db;
        QVERIFY(db.create(path));
        QVERIFY(db.defineTable(QStringLiteral("data"), kRecordFields));
        QVERIFY2(db.addRow(QStringLiteral("data"), {value, 1.0, 1}), qPrintable(db.lastError()));
        // Plain SQL shows the text in the file without the conversion a recordset makes. The query
        // is declared after the Database and so is destroyed before its connection.
        QSqlQuery text(db.connection());
        QVERIFY(text.exec(QStringLiteral("select time from data")) && text.next());
        QCOMPARE(text.value(0).toString(), stored);
    }
    Database db;
    QVERIFY(db.open(path));
    const QVariant read = db.openRecordset(QStringLiteral("data")).value(0, 0);
    QCOMPARE(read.metaType().id(), QMetaType::QDateTime);
    QCOMPARE(read.toDateTime(), at(stored));
    // Date-times compare equal when they are the same instant, whatever their time specification,
    // so this has to be checked on its own.
    QCOMPARE(read.toDateTime().timeSpec(), Qt::UTC);
}

void TestDatabase::openedFileIsOnFullSyncAndRollbackJournal()
{
    const QString path = file(QStringLiteral("durable.mdb"));
    {
        Database db;
        QVERIFY(db.create(path));
    }
    Database db;
    // SQLite keeps the synchronous setting per connection and not in the file, so it has to be
    // right on the connection that open() makes.
    QVERIFY(db.open(path));
    QSqlQuery query(db.connection());
    QVERIFY(query.exec(QStringLiteral("PRAGMA synchronous")) && query.next());
    // SQLite reports its FULL level as 2.
    QCOMPARE(query.value(0).toInt(), 2);
    QVERIFY(query.exec(QStringLiteral("PRAGMA journal_mode")) && query.next());
    // In this mode the rollback journal is deleted when a transaction commits.
    QCOMPARE(query.value(0).toString(), QStringLiteral("delete"));
}

void TestDatabase::writeBackByNameAndPosition()
{
    const QString path = file(QStringLiteral("XDirection.mdb"));
    const QString query = QStringLiteral("Select * from Calibration order by SN");
    {
        Database db;
        QVERIFY(db.create(path));
        QVERIFY(db.defineTable(QStringLiteral("Calibration"),
                               {{QStringLiteral("SN"), FieldType::Integer16},
                                {QStringLiteral("Rule_Data"), FieldType::Float32},
                                {QStringLiteral("X_Data"), FieldType::Float32}}));
        // Rows go in from 10 down to 0 while the query sorts upwards, so row 0 of the set is the
        // last one added. A write-back that went by insertion position would change the wrong
        // record.
        for (int sn = 10; sn >= 0; --sn)
            QVERIFY(db.addRow(QStringLiteral("Calibration"), {sn}));
        Database::RecordSet set = db.openRecordset(query);
        QVERIFY(set.ok);
        QCOMPARE(set.value(0, QStringLiteral("SN")).toInt(), 0);
        QVERIFY(set.value(0, 1).isNull());
        QVERIFY(db.setField(set, 0, QStringLiteral("Rule_Data"), 0.5));
        // Position 2 is X_Data, and row 10 of the sorted set is the record with SN 10.
        QVERIFY(db.setField(set, 10, 2, 10.012));
        // setField() updates the set in memory too, so the new value is readable without another
        // query.
        QCOMPARE(set.value(10, 2).toDouble(), 10.012);
        // Eleven rows have indexes 0 to 10, so 11 is the first one out of range.
        QVERIFY(!db.setField(set, 11, 2, 1.0));
        QVERIFY(!db.setField(set, 0, QStringLiteral("Missing"), 1.0));
    }
    Database db;
    QVERIFY(db.open(path));
    const Database::RecordSet set = db.openRecordset(query);
    QCOMPARE(set.rows.size(), 11);
    QCOMPARE(set.value(0, QStringLiteral("Rule_Data")).toDouble(), 0.5);
    QCOMPARE(set.value(10, QStringLiteral("SN")).toInt(), 10);
    QCOMPARE(set.value(10, QStringLiteral("X_Data")).toDouble(), 10.012);
    // A record that was not written keeps its null, which shows that the updates touched no other
    // rows.
    QVERIFY(set.value(5, 2).isNull());

    // A set from a query over more than one table is read-only.
    Database::RecordSet counted =
        db.openRecordset(QStringLiteral("select count(*) as n from Calibration"));
    QVERIFY(counted.ok);
    QCOMPARE(counted.value(0, QStringLiteral("n")).toInt(), 11);
    // The count is computed and has no stored record behind it, so it can be read but not written
    // back.
    QVERIFY(!db.setField(counted, 0, 0, 1));
}

void TestDatabase::committedRowIsSeenByAnotherConnection()
{
    const QString path = file(QStringLiteral("live.mdb"));
    Database writer;
    QVERIFY(writer.create(path));
    QVERIFY(writer.defineTable(QStringLiteral("data"), kRecordFields));
    QVERIFY(writer.addRow(QStringLiteral("data"), {at("2024-03-15 08:30:00"), 1.5, 1}));

    // While the writer still holds the file, a second connection sees the row on disk.
    Database reader;
    // The writer stays open throughout, so the row cannot have reached the file through a close.
    QVERIFY(reader.open(path));
    Database::RecordSet set = reader.openRecordset(QStringLiteral("data"));
    QCOMPARE(set.rows.size(), 1);
    QCOMPARE(set.value(0, QStringLiteral("x")).toDouble(), 1.5);

    // With a rollback journal, a read still in progress would block this commit. Its success shows
    // that the reader's recordset left no read open on the file.
    QVERIFY(writer.addRow(QStringLiteral("data"), {at("2024-03-15 08:31:00"), 2.5, 2}));
    set = reader.openRecordset(QStringLiteral("data"));
    QCOMPARE(set.rows.size(), 2);

    // No side file: the file alone carries the committed rows.
    QVERIFY(!QFile::exists(path + QStringLiteral("-wal")));
    // In write-ahead mode, committed rows can sit in a "-wal" file beside the database, and
    // copying the database alone would miss them.
    QSqlQuery mode(writer.connection());
    QVERIFY(mode.exec(QStringLiteral("PRAGMA journal_mode")) && mode.next());
    QCOMPARE(mode.value(0).toString(), QStringLiteral("delete"));
}

void TestDatabase::createOverExistingFileFails()
{
    const QString path = file(QStringLiteral("taken.mdb"));
    QFile existing(path);
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("keep me");
    existing.close();

    Database db;
    // create() must fail without emptying or replacing the file; its content is read again below.
    QVERIFY(!db.create(path));
    QVERIFY(!db.isOpen());
    QVERIFY(!db.lastError().isEmpty());
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.readAll(), QByteArray("keep me"));
}

void TestDatabase::openRefusesMissingAndForeignFiles()
{
    Database db;
    QVERIFY(!db.open(file(QStringLiteral("missing.mdb"))));
    // SQLite by default creates a file that is not there, so the refusal must also leave no empty
    // file behind.
    QVERIFY(!QFile::exists(file(QStringLiteral("missing.mdb"))));

    const QString foreign = file(QStringLiteral("foreign.mdb"));
    QFile text(foreign);
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write(QByteArray(4096, 'x'));
    text.close();
    // SQLite looks at a file's header only when it first reads from it, so open() must notice
    // foreign content itself and not succeed until some later query fails.
    QVERIFY(!db.open(foreign));
    QVERIFY(!db.isOpen());
}

void TestDatabase::valuesThatDoNotFitAreRefused_data()
{
    QTest::addColumn<QVariantList>("values");
    QTest::newRow("text in a number field") << QVariantList{at("2024-01-01 00:00:00"), "abc", 1};
    // The highest 16-bit value is 32767, so this is one too many and must not wrap round to
    // -32768.
    QTest::newRow("beyond 16 bits") << QVariantList{at("2024-01-01 00:00:00"), 1.0, 32768};
    // The null time is allowed, which leaves 1.5 as the reason for the refusal; it is not rounded.
    QTest::newRow("fraction in a whole field") << QVariantList{QVariant(), 1.0, 1.5};
    // A QDateTime without any date is an error, unlike an empty QVariant, which is stored as null.
    QTest::newRow("invalid date") << QVariantList{QDateTime(), 1.0, 1};
    QTest::newRow("date text in another form")
        << QVariantList{QStringLiteral("2024-03-31T02:30:00"), 1.0, 1};
    // February 2024 has 29 days.
    QTest::newRow("date text of no day")
        << QVariantList{QStringLiteral("2024-02-30 12:00:00"), 1.0, 1};
    QTest::newRow("date text of no time")
        << QVariantList{QStringLiteral("2024-03-31 24:00:00"), 1.0, 1};
    // Surplus values are refused and not dropped, although missing ones are allowed.
    QTest::newRow("too many values") << QVariantList{QVariant(), 1.0, 1, 2};
}

void TestDatabase::valuesThatDoNotFitAreRefused()
{
    QFETCH(QVariantList, values);
    Database db;
    QVERIFY(db.create(file(QStringLiteral("refused.mdb"))));
    QVERIFY(db.defineTable(QStringLiteral("data"), kRecordFields));
    QVERIFY(!db.addRow(QStringLiteral("data"), values));
    QVERIFY(!db.lastError().isEmpty());
    // A refused row must leave nothing behind, not even its acceptable fields.
    QCOMPARE(db.openRecordset(QStringLiteral("data")).rows.size(), 0);
    QVERIFY(!db.addRow(QStringLiteral("nosuchtable"), {}));
}

void TestDatabase::namesAreQuoted()
{
    // Inside a quoted SQL name each double quote has to be doubled. Unquoted, the semicolon would
    // end the statement early.
    const QString table = QStringLiteral("odd \"table\"; drop");
    Database db;
    QVERIFY(db.create(file(QStringLiteral("quoted.mdb"))));
    // One field name contains a quote and the other is an SQL keyword, so field names need quoting
    // as much as table names.
    QVERIFY(db.defineTable(table, {{QStringLiteral("a\"b"), FieldType::Integer16},
                                   {QStringLiteral("order"), FieldType::Float32}}));
    QVERIFY(db.addRow(table, {3, 2.5}));
    Database::RecordSet set = db.openRecordset(table);
    QVERIFY2(set.ok, qPrintable(db.lastError()));
    QCOMPARE(set.value(0, QStringLiteral("a\"b")).toInt(), 3);
    // Write-back builds a statement of its own, so quoting is checked there as well.
    QVERIFY(db.setField(set, 0, QStringLiteral("order"), 4.5));
    QCOMPARE(db.openRecordset(table).value(0, 1).toDouble(), 4.5);
}

void TestDatabase::closeReleasesTheFile()
{
    const QString path = file(QStringLiteral("released.mdb"));
    // Connections are registered for the whole process, so the test compares with the list found
    // at its start and does not assume it is empty.
    const QStringList before = QSqlDatabase::connectionNames();
    {
        Database first;
        Database second;
        QVERIFY(first.create(path));
        QVERIFY(second.open(path));
        // Each open Database adds a connection of its own, even when both use the same file.
        QCOMPARE(QSqlDatabase::connectionNames().size(), before.size() + 2);
        first.close();
        QVERIFY(!first.isOpen());
        // The second object is not closed by hand: its destructor at the end of the block must do
        // that.
        QVERIFY(second.isOpen());
    }
    QCOMPARE(QSqlDatabase::connectionNames(), before);
    // On Windows a file that is still open cannot be removed, so this also shows that its handle
    // has been released.
    QVERIFY(QFile::remove(path));
}

// This makes a main() with a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"
