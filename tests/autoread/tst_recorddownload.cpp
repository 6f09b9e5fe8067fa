// The download of stored records: counters, the file questions, fetches, what the file holds,
// and how each fault ends it, against the in-process simulated bus.
#include "autoread/recorddownload.h"
#include "filesizelimit.h"
#include "link/database.h"
#include "recordingprompter.h"
#include "replyfaults.h"
#include "simbus.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using namespace velmora;

// Makes the outcome storable in a QVariant, which the test data tables need: replyFault_data() has
// a DownloadOutcome column that replyFault() reads back with QFETCH.
Q_DECLARE_METATYPE(velmora::DownloadOutcome)

namespace {

// What one download leaves for a test to check. The labels are gathered while it runs, so their
// order and number mirror the calls of the progress hook.
struct Run
{
    DownloadResult result;
    QStringList labels;
    // Counts the calls of the fileName hook, so a test can tell "never asked" (0) from "asked and
    // cancelled" (1).
    int fileQuestions = 0;
};

// Runs one whole download with hooks that answer the file question with the given path and record
// every label. The hooks point at the local run, which works because they are local too and are
// gone once it is returned. No stopRequested hook is set here; tests that stop a download or
// disturb it halfway build their own hooks. The default address is that of the readout the tests
// prepare.
Run runDownload(SimBus &sim, Prompter &prompter, const QString &path,
                const QString &address = QStringLiteral("5"))
{
    Run run;
    DownloadHooks hooks;
    hooks.fileName = [&run, path] {
        ++run.fileQuestions;
        return path;
    };
    hooks.progress = [&run](const DownloadProgress &p) { run.labels << p.labelText; };
    run.result = downloadRecords(sim.link, sim.instrument, address, prompter, hooks);
    return run;
}

// Reads the file through a connection of its own, so it finds only what the download has
// committed. A file that does not open gives an empty list, the same as a table without rows.
QList<QVariantList> rows(const QString &path)
{
    Database db;
    if (!db.open(path))
        return {};
    return db.openRecordset(QStringLiteral("select * from data order by time")).rows;
}

// The fault hits one reply only.
sim::Faults once(sim::Faults faults)
{
    faults.count = 1;
    return faults;
}

// Picks the slot numbers out of the frames the bus has seen, in the order sent. In ":05240010FF"
// the address is at 1, the command at 3 and the slot at 5, so mid(3, 2) is "24" and mid(5, 4) is
// "0010". The counter question ":0522FF" has "22" there and is passed over.
QStringList fetchedSlots(const SimBus &sim)
{
    QStringList fetched;
    for (const QString &frame : sim.frames()) {
        if (frame.mid(3, 2) == QLatin1String("24"))
            fetched << frame.mid(5, 4);
    }
    return fetched;
}

} // namespace

// Each slot with a partner ending in _data runs once for every row of that partner. The simulated
// bus and the prompter are made anew inside each run; only the temporary folder is shared, so a
// file written by one row is still there when the next row uses the same name.
class TestRecordDownload : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before every test function and every data row; if it fails, that run is
    // not carried out, so no test works with a folder that could not be made.
    void init() { QVERIFY(m_dir.isValid()); }
    void fetchesCounterRange_data();
    void fetchesCounterRange();
    void storesTimeAndValues();
    void threeDirectionRecords();
    void noData_data();
    void noData();
    void refusedCounters_data();
    void refusedCounters();
    void wrongInstrumentType_data();
    void wrongInstrumentType();
    void recordOnDiskBeforeNextFrame();
    void replyFault_data();
    void replyFault();
    void impossibleDate_data();
    void impossibleDate();
    void overwriteYes();
    void overwriteNo();
    void fileQuestionCancelled();
    void fileCannotBeMade_data();
    void fileCannotBeMade();
    void folderWithoutWritePermission();
    void writeFails();
    void diskFillsMidDownload_data();
    void diskFillsMidDownload();
    void creationFailsLeavesNoFile_data();
    void creationFailsLeavesNoFile();
    void stopAfterRecordInHand();
    void csvFile();
    void addressAndPortChecked();
    void remainingTime_data();
    void remainingTime();
    void countersFromReply_data();
    void countersFromReply();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Lives as long as the test object and removes the folder with all its files when destroyed.
    QTemporaryDir m_dir;
};

// The end counter is the slot after the last record, so it is not fetched itself. The slotsHead
// column holds only the first slots expected; for the full ring the test works out the rest.
void TestRecordDownload::fetchesCounterRange_data()
{
    QTest::addColumn<int>("ring");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("end");
    QTest::addColumn<QStringList>("slotsHead");
    QTest::addColumn<int>("fetches");
    QTest::addColumn<QString>("finalLabel");
    // First 10 and end 15 give the slots 10 to 14: 15 - 10 = 5 fetches.
    QTest::newRow("1000/10/15") << 1000 << 10 << 15
                                << QStringList{"0010", "0011", "0012", "0013", "0014"} << 5
                                << "Total 5 records. 5 records have been received.";
    // An end below the first means the ring has wrapped, and then every slot is expected, not just
    // the 15 from 990 round to 4: ten fetches for 0990 to 0999, then 990 more for 0000 to 0989.
    QTest::newRow("1000/990/5 wraps: full ring")
        << 1000 << 990 << 5 << QStringList{"0990", "0991"} << 1000
        << "Total 1000 records. 1000 records have been received.";
}

void TestRecordDownload::fetchesCounterRange()
{
    QFETCH(int, ring);
    QFETCH(int, first);
    QFETCH(int, end);
    QFETCH(QStringList, slotsHead);
    QFETCH(int, fetches);
    QFETCH(QString, finalLabel);
    SimBus sim;
    sim.bus().readout(5)->setRing(ring, first, end);
    // The readout reports the counters as given; a ring full to the last slot is one the
    // simulator never makes on its own.
    sim.bus().readout(5)->setReportedCounters(ring, first, end);
    RecordingPrompter prompter;
    const Run run = runDownload(sim, prompter, path(QStringLiteral("range.mdb")));
    QCOMPARE(run.result.outcome, DownloadOutcome::Done);
    QCOMPARE(prompter.messages(), QStringList());
    // The counter question must go out before any fetch, because the slots to fetch are worked out
    // from its reply.
    QCOMPARE(sim.frames().first(), QStringLiteral(":0522FF\r\n"));
    const QStringList fetched = fetchedSlots(sim);
    QCOMPARE(fetched.size(), fetches);
    QCOMPARE(fetched.mid(0, slotsHead.size()), slotsHead);
    // Only the wrapped row has as many fetches as the ring has slots, so this picks it out without
    // a column of its own.
    if (fetches == ring) {
        // After slot 0999 the ring goes on at 0000 up to the slot before the first.
        QCOMPARE(fetched.at(ring - first), QStringLiteral("0000"));
        // With first 990 the last slot is 989, padded to "0989" because frames carry four digits.
        QCOMPARE(fetched.last(), QStringLiteral("%1").arg(first - 1, 4, 10, QLatin1Char('0')));
        // As many different slots as the ring is long: together with the number of fetches this
        // shows that none was skipped and none fetched twice.
        QCOMPARE(QSet<QString>(fetched.begin(), fetched.end()).size(), ring);
    }
    QCOMPARE(run.labels.last(), finalLabel);
    // Progress is reported once for each record and not again at the end, so the last record's
    // label is also the final one.
    QCOMPARE(run.labels.size(), fetches);
    QCOMPARE(rows(run.result.path).size(), fetches);
}

// Slot 10 holds the later time and slot 11 the earlier one, so a query ordered by time returns
// them in the reverse of the order they were fetched. That separates the stored time from the
// order of insertion.
void TestRecordDownload::storesTimeAndValues()
{
    SimBus sim;
    sim::Readout *readout = sim.bus().readout(5);
    readout->setRing(1000, 10, 12);
    readout->setRecord(10, {QDateTime(QDate(2024, 3, 15), QTime(8, 30)), {-1.25, 12.5, 0, 0}});
    readout->setRecord(11,
                       {QDateTime(QDate(2024, 3, 15), QTime(7, 0, 1)), {0.001, -999.999, 0, 0}});
    RecordingPrompter prompter;
    const Run run = runDownload(sim, prompter, path(QStringLiteral("values.mdb")));
    QCOMPARE(run.result.outcome, DownloadOutcome::Done);
    // Frame 0 is the counter question, so frame 1 is the first fetch: address 05, command 24, slot
    // 0010.
    QCOMPARE(sim.frames().at(1), QStringLiteral(":05240010FF\r\n"));

    Database db;
    QVERIFY(db.open(run.result.path));
    const Database::RecordSet set =
        db.openRecordset(QStringLiteral("select * from data order by time"));
    // This instrument type stores two values, so the two further numbers given to setRecord() have
    // no column.
    QCOMPARE(set.names, (QStringList{"time", "x", "y"}));
    QCOMPARE(set.rows.size(), 2);
    // Ordered by time: slot 11's earlier reading comes first.
    QCOMPARE(set.value(1, "time").toDateTime().toString("yyyy-MM-dd HH:mm:ss"),
             QStringLiteral("2024-03-15 08:30:00"));
    QCOMPARE(set.value(1, "x").toDouble(), -1.25);
    QCOMPARE(set.value(1, "y").toDouble(), 12.5);
    // Stored as the single-precision value's shortest text reads, as a SQLite client shows it.
    QCOMPARE(set.value(0, "x").toDouble(), 0.001);
    // QCOMPARE lets doubles differ by about one part in 10^12. A single-precision -999.999 simply
    // widened to double is -999.9990234375, about two parts in 10^8 away, and would fail here; the
    // value has to go through its shortest text first.
    QCOMPARE(set.value(0, "y").toDouble(), -999.999);
    db.close();

    // The time is ISO 8601 text in the file, as any SQLite client reads it.
    QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
    raw.setDatabaseName(run.result.path);
    QVERIFY(raw.open());
    // Sorted downwards, so the first row is the 08:30 reading; ISO 8601 text sorts in time order.
    // The typeof() column shows that the value is stored as a number and not as text.
    QSqlQuery query(QStringLiteral("select time, typeof(x) from data order by time desc"), raw);
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toString(), QStringLiteral("2024-03-15 08:30:00"));
    QCOMPARE(query.value(1).toString(), QStringLiteral("real"));
    // Qt warns that a connection is still in use if removeDatabase() is called while a query or a
    // QSqlDatabase handle refers to it, so the query goes first, then the handle, then the name.
    query = QSqlQuery();
    raw.close();
    raw = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
}

// An instrument of type 3 has four values to a record, which makes five columns with the time.
// Only slot 1 gets known contents; being the middle one of slots 0 to 2, it must come back as row
// 1.
void TestRecordDownload::threeDirectionRecords()
{
    SimBus sim({5}, 3);
    sim::Readout *readout = sim.bus().readout(5);
    readout->setRing(100, 0, 3);
    readout->setRecord(1, {QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5)), {1.5, 2.5, -3.5, 4.25}});
    RecordingPrompter prompter;
    const Run run = runDownload(sim, prompter, path(QStringLiteral("xyz.mdb")));
    QCOMPARE(run.result.outcome, DownloadOutcome::Done);
    Database db;
    QVERIFY(db.open(run.result.path));
    const Database::RecordSet set = db.openRecordset(QStringLiteral("data"));
    QCOMPARE(set.names, (QStringList{"time", "x", "y", "z1", "z2"}));
    QCOMPARE(set.rows.size(), 3);
    // The time is given to the simulator as local time and expected back as UTC with the same
    // clock digits: the readout's clock is stored as it reads, with no time zone shift.
    QCOMPARE(set.rows.at(1), (QVariantList{QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5), Qt::UTC),
                                           1.5, 2.5, -3.5, 4.25}));
}

// Two ways to arrive at nothing to fetch: a readout that answers with equal first and end
// counters, and one that does not answer at all.
void TestRecordDownload::noData_data()
{
    QTest::addColumn<bool>("silent");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("counters 1000/0/0") << false << QStringList{"No Data"};
    // The missing reply is reported first. Its counters then read as 0, 0 and 0, which leads on to
    // the same "No Data" as an empty ring, so two messages are expected in this order.
    QTest::newRow("no reply: counters read 0") << true << QStringList{"Comm Error", "No Data"};
}

void TestRecordDownload::noData()
{
    QFETCH(bool, silent);
    QFETCH(QStringList, messages);
    SimBus sim;
    sim.bus().readout(5)->setReportedCounters(1000, 0, 0);
    sim::Faults faults;
    faults.silent = silent;
    sim.bus().readout(5)->setFaults(faults);
    RecordingPrompter prompter;
    const Run run = runDownload(sim, prompter, path(QStringLiteral("none.mdb")));
    QCOMPARE(run.result.outcome, DownloadOutcome::NoData);
    QCOMPARE(prompter.messages(), messages);
    // The file is asked for only once there is something to store, so an empty readout costs the
    // user no question and leaves no file behind.
    QCOMPARE(run.fileQuestions, 0);
    QVERIFY(!QFile::exists(path(QStringLiteral("none.mdb"))));
}

// Each reply is ":0522", three fields of four characters and the closing "FF\r\n". The fields of
// "-10000100015" are thus "-100", "0010" and "0015". The message must quote them as received, not
// as the numbers they were read as, so that the user sees what came over the line.
void TestRecordDownload::refusedCounters_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("secondLine");
    const QString line =
        QStringLiteral("Record counters received: ring size \"%1\", first \"%2\", end \"%3\" "
                       "(refused: %4).");
    QTest::newRow("ring size 0") << QByteArray(":0522000000100015FF\r\n")
                                 << line.arg("0000", "0010", "0015", "the ring size is 0");
    QTest::newRow("negative ring size")
        << QByteArray(":0522-10000100015FF\r\n")
        << line.arg("-100", "0010", "0015", "the ring size is negative");
    QTest::newRow("negative first")
        << QByteArray(":05220100-0070015FF\r\n")
        << line.arg("0100", "-007", "0015", "the first counter is negative");
    QTest::newRow("negative end") << QByteArray(":052201000010-002FF\r\n")
                                  << line.arg("0100", "0010", "-002",
                                              "the end counter is negative");
    // Garbage: ring "#*?!" reads 0, first "-007" and end "+3.5" differ.
    QTest::newRow("garbage") << QByteArray(":0522#*?!-007+3.5FF\r\n")
                             << line.arg("#*?!", "-007", "+3.5", "the ring size is 0");
}

void TestRecordDownload::refusedCounters()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, secondLine);
    SimBus sim;
    sim::Faults faults;
    // The readout keeps quiet for the counter question, so its own reply cannot follow the
    // injected one.
    faults.silent = true;
    faults.count = 1;
    sim.bus().readout(5)->setFaults(faults);
    // The reply waiting on the line is taken as the counter reply.
    sim.bus().injectToHost(reply);
    // The download may start only when the whole reply has arrived: 5 characters of heading, 3
    // fields of 4 and 4 closing characters make 21. Started earlier, it could read a part of the
    // reply and fail for another reason.
    QTRY_COMPARE(sim.port.bytesWaiting(), qint64(21));
    RecordingPrompter prompter;
    const Run run = runDownload(sim, prompter, path(QStringLiteral("refused.mdb")));
    QCOMPARE(run.result.outcome, DownloadOutcome::BadCounters);
    // Both lines belong to one message, so the user has a single box to close.
    QCOMPARE(prompter.messages(), QStringList{"Comm Error\r\n" + secondLine});
    QCOMPARE(run.fileQuestions, 0);
    QCOMPARE(fetchedSlots(sim), QStringList());
}

// Records of differing types differ in length, and that is how the download can name the type a
// reply fits. The outcome is the same for every row; only the message tells a wrong setting from a
// damaged reply.
void TestRecordDownload::wrongInstrumentType_data()
{
    QTest::addColumn<int>("readoutType");
    QTest::addColumn<int>("chosenType");
    QTest::addColumn<QString>("message");
    // A type 1 record is 41 characters where type 3 awaits 57.
    QTest::newRow("type 3 chosen, type 1 readout")
        << 1 << 3
        << "0 records have been received, Comm Error\r\nthe reply fits instrument type 1: "
           "check the Instrument Type";
    // A type 3 record is 57 characters where the others await 41: the rest that follows the
    // 41st says so, before anything is stored.
    QTest::newRow("type 1 chosen, type 3 readout")
        << 3 << 1
        << "0 records have been received, Comm Error\r\nthe reply fits instrument type 3: "
           "check the Instrument Type";
    // Type 4 awaits the same 41 characters as type 1; the hint must name the type of the reply and
    // not depend on which wrong type was chosen.
    QTest::newRow("type 4 chosen, type 3 readout")
        << 3 << 4
        << "0 records have been received, Comm Error\r\nthe reply fits instrument type 3: "
           "check the Instrument Type";
    // A record cut short fits no type: the message stays as it was.
    QTest::newRow("reply cut short") << 3 << 3 << "0 records have been received, Comm Error";
}

void TestRecordDownload::wrongInstrumentType()
{
    QFETCH(int, readoutType);
    QFETCH(int, chosenType);
    QFETCH(QString, message);
    SimBus sim({5}, readoutType);
    // Changes only the tool's side: the readout was made with readoutType and goes on answering as
    // that type, while the download expects chosenType.
    sim.instrument = velmora::Instrument{chosenType};
    sim.bus().readout(5)->setRing(1000, 10, 15);
    // Equal types mark the row about a cut reply. Letting one reply through spares the counters,
    // so the fault hits the first record, which loses its last five characters.
    if (readoutType == chosenType) {
        sim::Faults faults;
        faults.cutShort = 5;
        faults.after = 1;
        faults.count = 1;
        sim.bus().readout(5)->setFaults(faults);
    }
    RecordingPrompter prompter;
    const Run run = runDownload(sim, prompter, path(QStringLiteral("type.mdb")));
    QCOMPARE(run.result.outcome, DownloadOutcome::RecordMissing);
    QCOMPARE(prompter.messages(), QStringList{message});
    // The file is made before the first fetch, so it exists here with its table but holds no
    // record.
    QCOMPARE(rows(run.result.path).size(), 0);
    // The download stops at the first record: no second frame.
    QCOMPARE(fetchedSlots(sim).size(), 1);
}

// Guards against gathering records in one long transaction. Whatever interrupts the download, the
// records already counted must be in the file.
void TestRecordDownload::recordOnDiskBeforeNextFrame()
{
    SimBus sim;
    sim.bus().readout(5)->setRing(1000, 10, 15);
    const QString file = path(QStringLiteral("committed.mdb"));
    RecordingPrompter prompter;
    // What another program finds in the file each time a fetch frame reaches the readout.
    QList<int> rowsAtFrame;
    QObject::connect(&sim.bus(), &sim::Bus::frameReceived, [&](const QByteArray &frame) {
        // The counter question is left out, since the file has not been made when it is sent.
        if (frame.mid(3, 2) == "24")
            rowsAtFrame << int(rows(file).size());
    });
    const Run run = runDownload(sim, prompter, file);
    QCOMPARE(run.result.outcome, DownloadOutcome::Done);
    // When the frame for the nth record goes out, the n - 1 records before it are visible to
    // another connection: none at the first frame, four at the fifth.
    QCOMPARE(rowsAtFrame, (QList<int>{0, 1, 2, 3, 4}));
}

// The last argument of the fault helpers is the number of replies to let through first. With 3,
// the counters and slots 0010 and 0011 arrive whole, and slot 0012 is the one hit.
void TestRecordDownload::replyFault_data()
{
    QTest::addColumn<sim::Faults>("faults");
    QTest::addColumn<DownloadOutcome>("outcome");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("fetched");
    QTest::addColumn<int>("kept");
    QTest::addColumn<bool>("portOpen");
    // The ring holds slots 0010 to 0014. Replies: the counters, then one for each slot.
    const QStringList all{"0010", "0011", "0012", "0013", "0014"};
    const QStringList toThird{"0010", "0011", "0012"};
    const QString missing = QStringLiteral("2 records have been received, Comm Error");
    // The counters all arrived, the closing characters did not: the download goes on.
    QTest::newRow("counter reply short")
        << once(shortReply(4)) << DownloadOutcome::Done << "Comm Error" << all << 5 << true;
    // Slot 0012's reply goes wrong: the two records before it are kept.
    QTest::newRow("record silent") << once(silentReply(3)) << DownloadOutcome::RecordMissing
                                   << missing << toThird << 2 << true;
    QTest::newRow("record short") << once(shortReply(5, 3)) << DownloadOutcome::RecordMissing
                                  << missing << toThird << 2 << true;
    QTest::newRow("record late") << once(lateReply(2500, 3)) << DownloadOutcome::RecordMissing
                                 << missing << toThird << 2 << true;
    // The one row in which the link itself must notice the loss and count as closed afterwards;
    // the other faults leave the port open for another try.
    QTest::newRow("port lost in a record")
        << once(vanishing(20, 3)) << DownloadOutcome::RecordMissing << missing << toThird << 2
        << false;
}

// Each fault must give exactly one message, and no frame may follow the slot that failed: there is
// no retry and no skipping ahead.
void TestRecordDownload::replyFault()
{
    QFETCH(sim::Faults, faults);
    QFETCH(DownloadOutcome, outcome);
    QFETCH(QString, message);
    QFETCH(QStringList, fetched);
    QFETCH(int, kept);
    QFETCH(bool, portOpen);
    SimBus sim;
    sim.bus().readout(5)->setRing(1000, 10, 15);
    sim.bus().readout(5)->setFaults(faults);
    RecordingPrompter prompter;
    const Run run = runDownload(sim, prompter, path(QStringLiteral("fault.mdb")));
    QCOMPARE(run.result.outcome, outcome);
    QCOMPARE(prompter.messages(), QStringList{message});
    QCOMPARE(fetchedSlots(sim), fetched);
    QCOMPARE(sim.link.isOpen(), portOpen);
    // The result still names the file after a failed reply, because the records kept in it are
    // good.
    QCOMPARE(rows(run.result.path).size(), kept);
}

// The time text has twelve characters, two each for year, month, day, hour, minute and second:
// "241315083000" is year 24, month 13, day 15, 08:30:00. The garbage row leaves it empty, as the
// test does not use it there.
void TestRecordDownload::impossibleDate_data()
{
    QTest::addColumn<QByteArray>("timeText");
    QTest::addColumn<bool>("garbage");
    QTest::newRow("month 13") << QByteArray("241315083000") << false;
    QTest::newRow("25:00") << QByteArray("240315250000") << false;
    QTest::newRow("30 February") << QByteArray("240230083000") << false;
    QTest::newRow("blank in the minutes") << QByteArray("2403150 3000") << false;
    QTest::newRow("garbage reply") << QByteArray() << true;
}

void TestRecordDownload::impossibleDate()
{
    QFETCH(QByteArray, timeText);
    QFETCH(bool, garbage);
    SimBus sim;
    sim.bus().readout(5)->setRing(1000, 10, 15);
    if (garbage) {
        sim::Faults faults;
        faults.garbage = true;
        // Three replies pass, the counters and slots 0010 and 0011, so the garbage falls on slot
        // 0012, the same slot whose time text the other rows change. The checks below can then be
        // shared.
        faults.after = 3;
        faults.count = 1;
        sim.bus().readout(5)->setFaults(faults);
    } else {
        sim.bus().readout(5)->setRecordTimeText(12, timeText);
    }
    RecordingPrompter prompter;
    const Run run = runDownload(sim, prompter, path(QStringLiteral("date.mdb")));
    // The reply did arrive, so this is not RecordMissing: it is the contents that cannot be a
    // record.
    QCOMPARE(run.result.outcome, DownloadOutcome::BadRecord);
    QCOMPARE(prompter.messages().size(), 1);
    const QString message = prompter.messages().first();
    QVERIFY2(message.contains(QLatin1String("slot 0012")), qPrintable(message));
    QVERIFY2(message.contains(QLatin1String("2 records have been received.")), qPrintable(message));
    // The message quotes the time as received. For garbage the test does not know the text, so
    // only the slot and the count are checked.
    if (!garbage)
        QVERIFY2(message.contains(QString::fromLatin1(timeText)), qPrintable(message));
    // Slots 0010, 0011 and 0012 are fetched; the bad record ends the download and is not stored.
    QCOMPARE(fetchedSlots(sim).size(), 3);
    QCOMPARE(rows(run.result.path).size(), 2);
}

void TestRecordDownload::overwriteYes()
{
    const QString file = path(QStringLiteral("old.mdb"));
    QFile old(file);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // Contents that SQLite cannot open: the checks at the end pass only if the old file was really
    // replaced, not opened and added to.
    old.write("an old file, not a database");
    old.close();
    SimBus sim;
    sim.bus().readout(5)->setRing(1000, 10, 15);
    // The first fetch gets no reply: what is left is the file made before it.
    sim::Faults faults;
    faults.silent = true;
    // The counter reply is let through, so the download gets as far as making the file.
    faults.after = 1;
    sim.bus().readout(5)->setFaults(faults);
    // The list holds the answers to the questions in turn; here a single yes to overwriting.
    RecordingPrompter prompter({true});
    const Run run = runDownload(sim, prompter, file);
    QCOMPARE(prompter.destructiveQuestions(),
             QStringList{"File already exists, overwrite this file?"});
    QCOMPARE(prompter.messages(), QStringList{"0 records have been received, Comm Error"});
    Database db;
    QVERIFY(db.open(file));
    const Database::RecordSet set = db.openRecordset(QStringLiteral("select * from data"));
    // An empty result alone would not do, as a failed query has no rows either; ok shows that the
    // table is there.
    QVERIFY(set.ok);
    QCOMPARE(set.names, (QStringList{"time", "x", "y"}));
    QCOMPARE(set.rows.size(), 0);
}

// Refusing to overwrite is the user's own choice, so it ends the download without a message. Only
// the counter question has been sent by then, and the old file must be untouched to the byte.
void TestRecordDownload::overwriteNo()
{
    const QString file = path(QStringLiteral("keep.mdb"));
    QFile old(file);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("keep me");
    old.close();
    SimBus sim;
    sim.bus().readout(5)->setRing(1000, 10, 15);
    RecordingPrompter prompter({false});
    const Run run = runDownload(sim, prompter, file);
    QCOMPARE(run.result.outcome, DownloadOutcome::NoFile);
    QCOMPARE(prompter.messages(), QStringList());
    QCOMPARE(sim.frames().size(), 1);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("keep me"));
}

// An empty name stands for a cancelled file dialog. It is asked for once, not repeated, and the
// prompter is not used at all: no message and no overwrite question.
void TestRecordDownload::fileQuestionCancelled()
{
    SimBus sim;
    sim.bus().readout(5)->setRing(1000, 10, 15);
    RecordingPrompter prompter;
    const Run run = runDownload(sim, prompter, QString());
    QCOMPARE(run.result.outcome, DownloadOutcome::NoFile);
    QCOMPARE(run.fileQuestions, 1);
    QCOMPARE(prompter.events(), QStringList());
    QCOMPARE(sim.frames().size(), 1);
}

// The start column is the sentence before the file name. It differs because the first name exists
// already, so the failure comes when replacing it, while the other two fail when a new file is
// made.
void TestRecordDownload::fileCannotBeMade_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("start");
    QTest::newRow("a folder") << "folder.mdb"
                              << "Cannot replace ";
    QTest::newRow("no such folder") << "missing/in.mdb"
                                    << "Cannot create ";
    QTest::newRow("csv in no such folder") << "missing/in.csv"
                                           << "Cannot create ";
}

void TestRecordDownload::fileCannotBeMade()
{
    QFETCH(QString, name);
    QFETCH(QString, start);
    // The name of the first row is taken by a folder, which cannot be replaced by a file. The
    // folder "missing" is never made, which is what the other rows rely on.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("folder.mdb")));
    SimBus sim;
    sim.bus().readout(5)->setRing(1000, 10, 15);
    // A yes is ready for the overwrite question, so that a refusal is not what ends the download.
    RecordingPrompter prompter({true});
    const Run run = runDownload(sim, prompter, path(name));
    QVERIFY(run.result.outcome == DownloadOutcome::FileError ||
            run.result.outcome == DownloadOutcome::NoFile);
    QCOMPARE(prompter.messages().size(), 1);
    const QStringList lines = prompter.messages().first().split(QStringLiteral("\r\n"));
    QCOMPARE(lines.first(), start + path(name));
    // The system's reason must follow on the second line; its wording is left open.
    QVERIFY(lines.size() >= 2 && !lines.at(1).isEmpty());
    QVERIFY(run.labels.isEmpty());
    // The file is made before the first fetch, so only the counter question reached the bus.
    QCOMPARE(sim.frames().size(), 1);
}

void TestRecordDownload::folderWithoutWritePermission()
{
    const QString folder = path(QStringLiteral("locked"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    QFile probe(folder + QStringLiteral("/probe"));
    // Permissions do not bind every user, root for one. If the probe can be written, the fault
    // cannot be produced here, so the folder is given back its permissions and the test is
    // skipped.
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QSKIP("this user may write into folders without write permission");
    }
    SimBus sim;
    sim.bus().readout(5)->setRing(1000, 10, 15);
    RecordingPrompter prompter;
    const Run run = runDownload(sim, prompter, folder + QStringLiteral("/new.mdb"));
    // Must stand before the checks: a failed QCOMPARE returns from the function at once and would
    // leave the folder locked.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(run.result.outcome, DownloadOutcome::FileError);
    QCOMPARE(prompter.messages(),
             QStringList{"Cannot create " + folder + "/new.mdb\r\nPermission denied"});
}

// Builds its own hooks because the fault has to strike at a certain record, and the progress hook
// is called between one record and the next.
void TestRecordDownload::writeFails()
{
    SimBus sim;
    sim.bus().readout(5)->setRing(1000, 10, 20);
    const QString file = path(QStringLiteral("locked.mdb"));
    RecordingPrompter prompter;
    DownloadHooks hooks;
    hooks.fileName = [file] { return file; };
    // Another program takes the file for itself once two records are in: the third cannot be
    // written.
    QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "other");
    other.setDatabaseName(file);
    hooks.progress = [&](const DownloadProgress &p) {
        // The exclusive transaction belongs to the connection, not to the query object, so the
        // lock holds after this statement until the connection is closed.
        if (p.received == 2 && other.open())
            QSqlQuery(QStringLiteral("begin exclusive"), other);
    };
    const DownloadResult result =
        downloadRecords(sim.link, sim.instrument, QStringLiteral("5"), prompter, hooks);
    // Releases the lock, without which rows() below could not read the file.
    other.close();
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    QCOMPARE(result.outcome, DownloadOutcome::FileError);
    QCOMPARE(prompter.messages().size(), 1);
    // The tool's sentence, then the database's words and the driver's each on its own line.
    const QStringList lines = prompter.messages().first().split(QStringLiteral("\r\n"));
    QCOMPARE(lines, (QStringList{QStringLiteral("Cannot write ") + file, "database is locked",
                                 "Unable to fetch row", "2 records have been received."}));
    // A file whose writing failed is not named as written.
    QCOMPARE(result.path, QString());
    // Each record is written before the next frame: nothing goes after the third.
    QCOMPARE(fetchedSlots(sim).size(), 3);
    QCOMPARE(rows(file).size(), 2);
    // The third reply was read in full before its writing failed, so nothing is left on the line
    // for a later question to mistake for its answer.
    QVERIFY(!sim.port.bytesWaiting());
}

// The name's ending chooses the format, and each format has its own way of keeping whole records
// when a write breaks off.
void TestRecordDownload::diskFillsMidDownload_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("database") << "full.mdb";
    QTest::newRow("CSV") << "full.csv";
}

// The disk fills after two records: the download stops with the system's reason, the file
// keeps the two records whole (no torn CSV line) and is not named as written.
void TestRecordDownload::diskFillsMidDownload()
{
    QFETCH(QString, name);
    if (!FileSizeLimit::available())
        QSKIP("no file size limits on this system");
    SimBus sim;
    sim.bus().readout(5)->setRing(1000, 10, 20);
    const QString file = path(name);
    RecordingPrompter prompter;
    DownloadHooks hooks;
    hooks.fileName = [file] { return file; };
    // Optional so that the limit can begin inside the hook, after the second record, and be ended
    // by reset() before the checks.
    std::optional<FileSizeLimit> limit;
    QByteArray before;
    hooks.progress = [&](const DownloadProgress &p) {
        if (p.received != 2)
            return;
        // Keeps a copy of the file as it stood with two whole records, the measure for what must
        // be left after the failed third.
        QFile written(file);
        if (written.open(QIODevice::ReadOnly))
            before = written.readAll();
        // A CSV file has room for a part of the next line; the database's journal for none
        // of the page it must save.
        limit.emplace(before.size() + 10);
    };
    const DownloadResult result =
        downloadRecords(sim.link, sim.instrument, QStringLiteral("5"), prompter, hooks);
    limit.reset();
    QCOMPARE(result.outcome, DownloadOutcome::FileError);
    QCOMPARE(result.path, QString());
    QCOMPARE(prompter.messages().size(), 1);
    const QStringList lines = prompter.messages().first().split(QStringLiteral("\r\n"));
    // The sentence with the file name, at least one line of reason, and the count; the database
    // may give its reason in more than one line.
    QVERIFY2(lines.size() >= 3, qPrintable(prompter.messages().first()));
    QCOMPARE(lines.first(), QStringLiteral("Cannot write ") + file);
    QCOMPARE(lines.last(), QStringLiteral("2 records have been received."));
    QCOMPARE(fetchedSlots(sim).size(), 3);
    if (name.endsWith(QLatin1String(".csv"))) {
        QCOMPARE(lines.at(1), QStringLiteral("File too large"));
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // Equal to the byte: the part of the third line that still fitted must have been taken out
        // again.
        QCOMPARE(written.readAll(), before);
        // One line of header and two records.
        QCOMPARE(before.count('\n'), 3);
        QVERIFY(before.endsWith('\n'));
    } else {
        QCOMPARE(rows(file).size(), 2);
    }
}

// A disk too full for the new file's table or header: the message says why, and no file is
// left that could pass for a download.
void TestRecordDownload::creationFailsLeavesNoFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("database") << "new.mdb";
    QTest::newRow("CSV") << "new.csv";
}

void TestRecordDownload::creationFailsLeavesNoFile()
{
    QFETCH(QString, name);
    if (!FileSizeLimit::available())
        QSKIP("no file size limits on this system");
    SimBus sim;
    sim.bus().readout(5)->setRing(1000, 10, 15);
    RecordingPrompter prompter;
    // Declared outside the block so that it outlives the limit, which ends at the closing brace,
    // before the checks.
    Run run;
    {
        // Four bytes hold neither the nine of the CSV header "time,x,y\n" nor the start of a
        // database, so both formats fail while the file is being made.
        const FileSizeLimit limit(4);
        QVERIFY(limit.active());
        run = runDownload(sim, prompter, path(name));
    }
    QCOMPARE(run.result.outcome, DownloadOutcome::FileError);
    QCOMPARE(run.result.path, QString());
    QCOMPARE(prompter.messages().size(), 1);
    QVERIFY2(prompter.messages().first().startsWith(QStringLiteral("Cannot create ") + path(name) +
                                                    QStringLiteral("\r\n")),
             qPrintable(prompter.messages().first()));
    QVERIFY(!QFileInfo::exists(path(name)));
    // SQLite keeps its rollback journal beside the database under this name; it must go together
    // with the file.
    QVERIFY(!QFileInfo::exists(path(name) + QStringLiteral("-journal")));
    QCOMPARE(sim.frames().size(), 1);
}

// The stop is asked for from the third record on, through a counter that the progress hook sets.
// The download must look at the request between records, never in the middle of one.
void TestRecordDownload::stopAfterRecordInHand()
{
    SimBus sim;
    sim.bus().readout(5)->setRing(1000, 10, 20);
    RecordingPrompter prompter;
    DownloadHooks hooks;
    int received = 0;
    hooks.fileName = [this] { return path(QStringLiteral("stopped.mdb")); };
    QString last;
    hooks.progress = [&](const DownloadProgress &p) {
        received = p.received;
        last = p.labelText;
    };
    hooks.stopRequested = [&] { return received >= 3; };
    const DownloadResult result =
        downloadRecords(sim.link, sim.instrument, QStringLiteral("5"), prompter, hooks);
    QCOMPARE(result.outcome, DownloadOutcome::Stopped);
    // The third record is on disk when it is shown; nothing is fetched after it.
    QCOMPARE(fetchedSlots(sim), (QStringList{"0010", "0011", "0012"}));
    // The total is 20 - 10 = 10. The stop is reported through the progress hook as well, with the
    // cancellation added to the usual text, and not as a message box.
    QCOMPARE(last, QStringLiteral("Total 10 records. 3 records have been received. Download "
                                  "cancelled."));
    QCOMPARE(prompter.messages(), QStringList());
    // A stopped download still names its file, unlike one whose writing failed.
    QCOMPARE(rows(result.path).size(), 3);
}

// The capital ending shows that the choice of CSV does not depend on case. Numbers are written in
// their shortest form, so 0.1 stays "0.1" and 5 has no decimals, and lines end in a bare line
// feed.
void TestRecordDownload::csvFile()
{
    SimBus sim({5}, 3);
    sim::Readout *readout = sim.bus().readout(5);
    readout->setRing(100, 0, 2);
    readout->setRecord(0, {QDateTime(QDate(2024, 3, 15), QTime(8, 30)), {-1.25, 0.1, 12.345, 0}});
    readout->setRecord(1, {QDateTime(QDate(2024, 3, 15), QTime(9, 30)), {999.999, -0.001, 5, 7}});
    RecordingPrompter prompter;
    const Run run = runDownload(sim, prompter, path(QStringLiteral("records.CSV")));
    QCOMPARE(run.result.outcome, DownloadOutcome::Done);
    QFile file(run.result.path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("time,x,y,z1,z2\n"
                                        "2024-03-15 08:30:00,-1.25,0.1,12.345,0\n"
                                        "2024-03-15 09:30:00,999.999,-0.001,5,7\n"));
}

// Both checks come before anything is sent, so the bus sees no frame at all. One prompter serves
// both downloads, which is why its list holds the two messages in order.
void TestRecordDownload::addressAndPortChecked()
{
    SimBus sim;
    RecordingPrompter prompter;
    QCOMPARE(runDownload(sim, prompter, path("a.mdb"), QStringLiteral("250")).result.outcome,
             DownloadOutcome::AddressError);
    sim.port.close();
    QCOMPARE(runDownload(sim, prompter, path("a.mdb")).result.outcome, DownloadOutcome::PortClosed);
    QCOMPARE(prompter.messages(), (QStringList{"Address Error", "CommPort not Opened"}));
    QCOMPARE(sim.frames(), QStringList());
}

// The time left is the average time per record so far, multiplied by the records still to come.
void TestRecordDownload::remainingTime_data()
{
    QTest::addColumn<qint64>("elapsedMs");
    QTest::addColumn<int>("received");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("text");
    // Without a record there is no average to divide by, so the text stays empty.
    QTest::newRow("none yet") << qint64(0) << 0 << 1000 << "";
    // 155 ms for one record and 999 to go make 154,845 ms, which is shown rounded as 155 seconds,
    // or 2:35.
    QTest::newRow("1 of 1000 at 155 ms") << qint64(155) << 1 << 1000 << "2:35 left";
    // 60,000 ms for 50 records is 1,200 ms each; the other 50 take 60 seconds.
    QTest::newRow("half") << qint64(60000) << 50 << 100 << "1:00 left";
    QTest::newRow("done") << qint64(9000) << 10 << 10 << "0:00 left";
}

void TestRecordDownload::remainingTime()
{
    QFETCH(qint64, elapsedMs);
    QFETCH(int, received);
    QFETCH(int, total);
    QFETCH(QString, text);
    QCOMPARE(remainingTimeText(elapsedMs, received, total), text);
}

// The counters are taken by position, four characters each after the first five. The first reply
// has a further "0000" before its closing characters, which must not disturb the three.
void TestRecordDownload::countersFromReply_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QList<int>>("counters");
    QTest::newRow("counters") << ":05221000001000150000FF\r\n" << QList<int>{1000, 10, 15};
    // Only two characters follow the heading: the ring size is read from "10" alone, and the
    // fields that are not there count as 0.
    QTest::newRow("short reply") << ":052210" << QList<int>{10, 0, 0};
    // A garbled field that reads as a huge number stays within what four digits write.
    QTest::newRow("exponent fields") << ":05221e20-1e9+9e9" << QList<int>{9999, -999, 9999};
}

// Calls the parser directly, without a bus, since such readings are hard to tell apart from the
// outside.
void TestRecordDownload::countersFromReply()
{
    QFETCH(QString, reply);
    QFETCH(QList<int>, counters);
    const velmora::RecordCounters read = velmora::countersFromReply(reply);
    QCOMPARE((QList<int>{read.ringSize, read.first, read.end}), counters);
}

// Starts a QCoreApplication without a window system, so the tests also run on a machine with no
// display.
QTEST_GUILESS_MAIN(TestRecordDownload)
#include "tst_recorddownload.moc"
