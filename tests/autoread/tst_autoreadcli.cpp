// velmora-cli's auto set, download and delete end to end: arguments, output and exit status on
// the built-in simulated bus, and downloads from velmora-sim on a pseudo-terminal read back
// with an SQLite client.
#include "clirun.h"
#include "simprocess.h"
#include "usageerror.h"

#include <QDir>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <QtTest>

#include <csignal>
#ifdef Q_OS_UNIX
#include <sys/types.h>
#endif

namespace {

using Outcome = CliOutcome;

// The rows of "select * from data order by time", one text line per row, fields joined by
// "|": through the sqlite3 client where it is installed, otherwise through QtSql.
QStringList readBack(const QString &path, const QString &sql = "select * from data order by time")
{
    // Both ways give the same row format, so callers can compare the lines without knowing which
    // one ran. A failure gives an empty list, the same as a query without rows.
    const QString client = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (!client.isEmpty()) {
        QProcess process;
        process.start(client, {path, sql});
        // False when the client does not start as well as when it takes over ten seconds.
        if (!process.waitForFinished(10000))
            return {};
        // The client prints a row per line with "|" between the fields; the empty piece after the
        // last line break is dropped.
        return QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }
    QStringList lines;
    {
        // The connection and its query live in this inner block because both must be gone before
        // removeDatabase is called, or Qt warns that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "readback");
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(sql, db);
            while (query.next()) {
                QStringList fields;
                for (int i = 0; i < query.record().count(); ++i)
                    fields << query.value(i).toString();
                lines << fields.join('|');
            }
        }
    }
    // Frees the connection name, so the next call can add it again.
    QSqlDatabase::removeDatabase(QStringLiteral("readback"));
    return lines;
}

} // namespace

// Runs the command-line program as a separate process and judges it by its output, exit status and
// the files it leaves. The error and message cases use the built-in "sim" port, while downloads
// that must deliver records start a SimProcess and pass its device path. Each download to such a
// device has a file name of its own in m_dir, so the tests do not meet each other's files.
class TestAutoReadCli : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void usageErrors_data();
    void usageErrors();
    void messagesAndStatus_data();
    void messagesAndStatus();
    void downloadFromPseudoTerminal_data();
    void downloadFromPseudoTerminal();
    void downloadOverwriteNo();
    void wrongTypeSaysSoBeforeStoring_data();
    void wrongTypeSaysSoBeforeStoring();
    void portLostMidDownload();
    void killedMidDownload();
    void interruptedDownload();
    void progressToPipe();
    void progressOnTerminal();

private:
    // Removed with its contents when the test object is destroyed.
    QTemporaryDir m_dir;
};

void TestAutoReadCli::initTestCase()
{
    // A failure in initTestCase keeps the other tests from running, so a missing program is
    // reported once, with its path, and not by every test.
    QVERIFY2(QFileInfo(cliPath()).isExecutable(), qPrintable(cliPath()));
    QVERIFY(m_dir.isValid());
}

void TestAutoReadCli::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    // A valid port and address come first in the rows that use this list, so the command after
    // them is the one thing left to refuse. The last row leaves the list out to test the missing
    // port.
    const QStringList sim{"--port", "sim", "--address", "5"};
    QTest::newRow("auto alone") << sim + QStringList{"auto"};
    QTest::newRow("auto query") << sim + QStringList{"auto", "query"};
    QTest::newRow("auto set unknown entry") << sim + QStringList{"auto", "set", "3 hours"};
    QTest::newRow("download without file") << sim + QStringList{"download"};
    QTest::newRow("download two files") << sim + QStringList{"download", "a.mdb", "b.mdb"};
    QTest::newRow("delete with argument") << sim + QStringList{"delete", "all"};
    QTest::newRow("download without port") << QStringList{"download", "a.mdb"};
}

void TestAutoReadCli::usageErrors()
{
    QFETCH(QStringList, arguments);
    VERIFY_USAGE_ERROR(runCli(arguments));
}

void TestAutoReadCli::messagesAndStatus_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("out");
    QTest::addColumn<int>("exitCode");
    const QStringList sim{"--port", "sim", "--address", "5"};
    // Both lines of the question for a readout set to one hour. Rows that get as far as asking
    // expect this text, followed by "Set OK" only when the answer is Yes.
    const QString hourly = "Current Interval is 1 hours 0 minutes 0 seconds\n"
                           "Change AutoReading Mode?\n";
    // No input is given here: --yes answers the question, and "set" without an entry takes the
    // default one.
    QTest::newRow("auto set, default entry")
        << sim + QStringList{"--yes", "auto", "set"} << QByteArray() << hourly + "Set OK\n"
        << 0;
    // "20" and "seconds" arrive as two arguments and must be joined to one entry, while the next
    // row passes "01 minute" as a single argument.
    QTest::newRow("auto set, entry in two words")
        << sim + QStringList{"auto", "set", "20", "seconds"} << QByteArray("y\n")
        << hourly + "Set OK\n"
        << 0;
    // A declined question is no usage error, but it still ends with status 1, so a script can tell
    // that nothing was set.
    QTest::newRow("auto set, No") << sim + QStringList{"auto", "set", "01 minute"}
                                  << QByteArray("n\n") << hourly << 1;
    // The address is refused before the question, so the expected output has no question in it.
    QTest::newRow("auto set at 0") << QStringList{"--port", "sim", "--address", "0", "auto", "set"}
                                   << QByteArray() << "Address Error\n"
                                   << 1;
    QTest::newRow("delete, Yes")
        << sim + QStringList{"delete"} << QByteArray("y\n")
        << "Are you sure to delete data saved in Pendulum Readout\nData Deleted\n"
        << 0;
    // The end of input counts as No: the question is printed, "Data Deleted" is not, and the
    // status is 1.
    QTest::newRow("delete, end of input")
        << sim + QStringList{"delete"} << QByteArray()
        << "Are you sure to delete data saved in Pendulum Readout\n"
        << 1;
    // An address above the range gives the same message and status as address 0.
    QTest::newRow("download at 300")
        << QStringList{"--port", "sim", "--address", "300", "download", "x.mdb"} << QByteArray()
        << "Address Error\n"
        << 1;
}

void TestAutoReadCli::messagesAndStatus()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QString, out);
    QFETCH(int, exitCode);
    const Outcome outcome = runCli(arguments, input);
    // The output is compared before the status, so a failing row shows the text that differs
    // first. Standard error is not looked at here.
    QCOMPARE(outcome.out, out);
    QCOMPARE(outcome.exitCode, exitCode);
}

void TestAutoReadCli::downloadFromPseudoTerminal_data()
{
    // The type goes to both the simulator and the program, so they agree. The number of fields
    // follows from it: type 1 stores time, x and y, and type 3 adds z1 and z2.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("fields");
    QTest::newRow("type 1") << 1 << "type1.mdb" << 3;
    QTest::newRow("type 3") << 3 << "type3.mdb" << 5;
    // The CSV row goes through the same value checks as the databases, once its commas are
    // replaced.
    QTest::newRow("type 3 as CSV") << 3 << "type3.csv" << 5;
}

void TestAutoReadCli::downloadFromPseudoTerminal()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(int, fields);
    // The last two numbers of the ring set how many records wait: 15 - 10 gives the 5 expected
    // below.
    SimProcess sim({"--addresses", "18", "--type", QString::number(type), "--ring", "1000,10,15"});
    QString error;
    QVERIFY2(sim.start(&error), qPrintable(error));
    const QString path = m_dir.filePath(name);
    const Outcome outcome = runCli({"--port", sim.devicePath(), "--type", QString::number(type),
                                    "--address", "18", "download", path});
    QCOMPARE(outcome.exitCode, 0);
    // Standard output keeps only results: the closing label is the last progress line, and
    // the file written follows it on standard error.
    QCOMPARE(outcome.out, QString());
    // Progress to a pipe comes at the first record and at each tenth of the whole. With 5 records
    // each one passes a new tenth, so all five give a line.
    QStringList progress;
    for (int i = 1; i <= 5; ++i)
        progress << QStringLiteral("Total 5 records. %1 records have been received.").arg(i);
    progress << "Wrote " + QDir::toNativeSeparators(path);
    QCOMPARE(outcome.err.split('\n', Qt::SkipEmptyParts), progress);

    QStringList rows;
    if (name.endsWith(QLatin1String(".csv"))) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        rows = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        // takeFirst also removes the heading, which leaves only records for the row count below.
        QCOMPARE(rows.takeFirst(), QStringLiteral("time,x,y,z1,z2"));
        // Brings the CSV rows into the form readBack gives, so one loop checks both kinds of file.
        for (QString &row : rows)
            row.replace(',', '|');
    } else {
        rows = readBack(path);
        // The column names are read from the table itself. For type 1, mid(0, 3) cuts the expected
        // list to time, x and y.
        QCOMPARE(readBack(path, "select name from pragma_table_info('data')"),
                 QStringList({"time", "x", "y", "z1", "z2"}).mid(0, fields));
    }
    QCOMPARE(rows.size(), 5);
    QDateTime previous;
    for (const QString &row : rows) {
        const QStringList values = row.split('|');
        QCOMPARE(values.size(), fields);
        const QDateTime time = QDateTime::fromString(values.first(), "yyyy-MM-dd HH:mm:ss");
        QVERIFY2(time.isValid(), qPrintable(row));
        // Times must rise strictly, so a record stored twice fails here. The first row has nothing
        // before it: previous is still invalid and the comparison is skipped.
        QVERIFY(!previous.isValid() || previous < time);
        previous = time;
        // Starts at 1, as field 0 is the time checked above.
        for (int i = 1; i < fields; ++i) {
            bool ok = false;
            const double value = values.at(i).toDouble(&ok);
            // ok is tested along with the range, so a field that is no number is told apart from a
            // value out of bounds.
            QVERIFY2(ok && value > 1 && value < 50, qPrintable(row));
        }
    }
}

void TestAutoReadCli::wrongTypeSaysSoBeforeStoring_data()
{
    // The types are kept as text because they serve as arguments, as part of the file name and in
    // the expected message.
    QTest::addColumn<QString>("readoutType");
    QTest::addColumn<QString>("chosenType");
    // 41-character records where 57 are awaited, and 57 where 41 are.
    QTest::newRow("type 3 chosen, type 1 readout") << "1"
                                                   << "3";
    QTest::newRow("type 1 chosen, type 3 readout") << "3"
                                                   << "1";
}

void TestAutoReadCli::wrongTypeSaysSoBeforeStoring()
{
    QFETCH(QString, readoutType);
    QFETCH(QString, chosenType);
    // The simulator gets the readout's real type and the program below the chosen one; this
    // mismatch is the only thing wrong in the run.
    SimProcess sim({"--addresses", "18", "--type", readoutType, "--ring", "1000,10,15"});
    QString error;
    QVERIFY2(sim.start(&error), qPrintable(error));
    const QString path = m_dir.filePath("wrongtype" + chosenType + ".mdb");
    const Outcome outcome = runCli(
        {"--port", sim.devicePath(), "--type", chosenType, "--address", "18", "download", path});
    QCOMPARE(outcome.exitCode, 1);
    // The hint must name the type the reply fits, which is the simulator's, not the one given on
    // the command line.
    QCOMPARE(outcome.out, QStringLiteral("0 records have been received, Comm Error\n"
                                         "the reply fits instrument type %1: check the Instrument "
                                         "Type\n")
                              .arg(readoutType));
    // A count gives a row even for an empty table. "0" thus proves that the file and its table
    // exist without records, while a failed read would give an empty list.
    QCOMPARE(readBack(path, "select count(*) from data"), QStringList{"0"});
}

void TestAutoReadCli::downloadOverwriteNo()
{
    const QString path = m_dir.filePath(QStringLiteral("kept.mdb"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("kept");
    file.close();
    // No input is passed, so the overwrite question meets the end of input, which counts as No.
    const Outcome outcome = runCli({"--port", "sim", "--address", "5", "download", path});
    QCOMPARE(outcome.out, QStringLiteral("File already exists, overwrite this file?\n"));
    QCOMPARE(outcome.exitCode, 1);
    // Opened again to see the bytes on disk: a declined overwrite must not even have emptied the
    // file.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("kept"));
}

void TestAutoReadCli::portLostMidDownload()
{
    // Replies: the counters, two records, then the line hangs up inside the third.
    SimProcess sim({"--addresses", "5", "--ring", "1000,10,15", "--vanish-after", "20",
                    "--fault-after", "3", "--fault-count", "1"});
    QString error;
    QVERIFY2(sim.start(&error), qPrintable(error));
    const QString path = m_dir.filePath(QStringLiteral("lost.mdb"));
    const Outcome outcome =
        runCli({"--port", sim.devicePath(), "--address", "5", "download", path});
    QCOMPARE(outcome.exitCode, 1);
    const QStringList lines = outcome.out.split('\n', Qt::SkipEmptyParts);
    // Checked first because at(1) below must not reach past the end of a shorter output.
    QVERIFY2(lines.size() >= 2, qPrintable(outcome.out));
    QCOMPARE(lines.first(), QStringLiteral("2 records have been received, Comm Error"));
    QCOMPARE(lines.at(1), QStringLiteral("The Commport is error,please change!"));
    // The records received before the loss stay in the file, in the number the message gave.
    QCOMPARE(readBack(path).size(), 2);
    // SQLite answers with the single row "ok" when it finds the database undamaged.
    QCOMPARE(readBack(path, "pragma integrity_check"), QStringList{"ok"});
}

void TestAutoReadCli::killedMidDownload()
{
    // 400 - 10 gives 390 records, enough for the program to be still downloading when it is
    // killed.
    SimProcess sim({"--addresses", "5", "--ring", "1000,10,400"});
    QString error;
    QVERIFY2(sim.start(&error), qPrintable(error));
    const QString path = m_dir.filePath(QStringLiteral("killed.mdb"));
    // Started directly and not through runCli, as the test has to act while the program is still
    // running.
    QProcess cli;
    cli.start(cliPath(), {"--port", sim.devicePath(), "--address", "5", "download", path});
    QVERIFY(cli.waitForStarted(5000));
    int shown = 0;
    QByteArray pending;
    QElapsedTimer timer;
    timer.start();
    // The time limit ends the loop when the download hangs, and the check after it then reports
    // the missing progress.
    while (shown < 12 && timer.elapsed() < 30000) {
        // The wait only gives output time to arrive. Its result is not used, as progress is read
        // from standard error in any case.
        cli.waitForReadyRead(1000);
        pending += cli.readAllStandardError();
        qsizetype end;
        // Takes only whole lines. A line cut by the read stays in pending until its end arrives,
        // so a half-read number is never used.
        while ((end = pending.indexOf('\n')) >= 0) {
            const QByteArray line = pending.left(end);
            pending.remove(0, end + 1);
            const QList<QByteArray> words = line.split(' ');
            // In "Total 390 records. 39 records have been received." the word at index 3 is the
            // count, 39. Shorter lines have no count and are passed over.
            if (words.size() > 4)
                shown = words.at(3).toInt();
        }
    }
    QVERIFY2(shown >= 12, "no progress from the download");
    // On Unix this is SIGKILL, which the program cannot catch, so what is in the file was stored
    // without any closing work.
    cli.kill();
    QVERIFY(cli.waitForFinished(5000));
    QCOMPARE(readBack(path, "pragma integrity_check"), QStringList{"ok"});
    // A tenth of 390 is 39. If the last line read said 39, between 39 and 39 + 39 + 2 = 80 rows
    // may be stored: fewer would mean progress shown for a record that was not kept.
    const int stored = readBack(path).size();
    // Every record whose progress was shown; after it at most the records up to the next tenth
    // (the pipe gets a line per tenth) and the one being stored at the kill.
    QVERIFY2(stored >= shown && stored <= shown + 390 / 10 + 2,
             qPrintable(QStringLiteral("%1 stored, %2 shown").arg(stored).arg(shown)));
}

void TestAutoReadCli::interruptedDownload()
{
    // An interrupt ends the download after the record in flight: the records received are
    // kept, the count is said, and the run fails as the download did not end.
#ifndef Q_OS_UNIX
    QSKIP("An interrupt is sent to another process with kill()");
#else
    // Long enough, at 390 records, for the interrupt to arrive well before the end.
    SimProcess sim({"--addresses", "5", "--ring", "1000,10,400"});
    QString error;
    QVERIFY2(sim.start(&error), qPrintable(error));
    const QString path = m_dir.filePath(QStringLiteral("interrupted.mdb"));
    QProcess cli;
    cli.start(cliPath(), {"--port", sim.devicePath(), "--address", "5", "download", path});
    QVERIFY(cli.waitForStarted(5000));
    QByteArray err;
    QElapsedTimer timer;
    timer.start();
    // Waiting for the first progress text makes sure that a record has been received before the
    // signal is sent. err keeps everything read, as its last lines are checked later.
    while (!err.contains(" records have been received") && timer.elapsed() < 30000) {
        cli.waitForReadyRead(1000);
        err += cli.readAllStandardError();
    }
    QVERIFY2(err.contains(" records have been received"), "no progress from the download");
    ::kill(pid_t(cli.processId()), SIGINT);
    QVERIFY(cli.waitForFinished(10000));
    // Collects what was written between the last read and the exit, which includes the two closing
    // lines.
    err += cli.readAllStandardError();
    // A process ended by the signal itself would give CrashExit; NormalExit shows that the program
    // handled the interrupt and left by itself.
    QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
    QCOMPARE(cli.exitCode(), 1);
    // Trimmed first, as the final line break would otherwise add an empty last element.
    const QList<QByteArray> lines = err.trimmed().split('\n');
    // The stopped download still names the file it wrote, after the label's last text.
    QCOMPARE(QString::fromLocal8Bit(lines.constLast()), "Wrote " + QDir::toNativeSeparators(path));
    // value gives an empty array when there are too few lines, so the check below fails with a
    // message where at would stop the test program.
    const QByteArray last = lines.value(lines.size() - 2);
    QVERIFY2(last.startsWith("Total 390 records. ") && last.endsWith(" Download cancelled."),
             last.constData());
    const int said = last.split(' ').at(3).toInt();
    // Stricter than after a kill: the closing label is written once the download has stopped, so
    // the count it gives must match the stored rows exactly.
    QCOMPARE(readBack(path).size(), said);
    QVERIFY2(said >= 1 && said < 390, last.constData());
    QCOMPARE(cli.readAllStandardOutput(), QByteArray());
#endif
}

// To a pipe, which keeps every line: the label's text at the first record, at each tenth of the
// whole and at the last record, not one line per record.
void TestAutoReadCli::progressToPipe()
{
    // 50 - 10 gives 40 records, so a tenth is 4.
    SimProcess sim({"--addresses", "5", "--ring", "1000,10,50", "--no-timing"});
    QString error;
    QVERIFY2(sim.start(&error), qPrintable(error));
    const QString path = m_dir.filePath(QStringLiteral("tenths.mdb"));
    const Outcome outcome =
        runCli({"--port", sim.devicePath(), "--address", "5", "download", path});
    QCOMPARE(outcome.exitCode, 0);
    QStringList expected;
    // The first record and then every fourth: 11 lines for 40 records, with the last tenth and the
    // last record sharing one line.
    for (int received : {1, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40})
        expected
            << QStringLiteral("Total 40 records. %1 records have been received.").arg(received);
    expected << "Wrote " + QDir::toNativeSeparators(path);
    QCOMPARE(outcome.err.split('\n', Qt::SkipEmptyParts), expected);
    QCOMPARE(readBack(path).size(), 40);
}

// On a terminal: one line rewritten in place, with the rate and the time left, ended before
// the next text.
void TestAutoReadCli::progressOnTerminal()
{
    const QString script = QStandardPaths::findExecutable(QStringLiteral("script"));
    // Skipped and not failed, as the script tool belongs to the system and not to the program
    // under test.
    if (script.isEmpty())
        QSKIP("script (a terminal for a command) is not installed");
    SimProcess sim({"--addresses", "5", "--ring", "1000,10,30"});
    QString error;
    QVERIFY2(sim.start(&error), qPrintable(error));
    const QString path = m_dir.filePath(QStringLiteral("terminal.mdb"));
    // Standard output and error both go to the terminal script makes; its output is the
    // terminal's.
    QProcess run;
    // The shell run by script splits the command, so the paths are quoted. The redirection drops
    // the program's standard output, so the terminal receives its standard error.
    const QString command = QStringLiteral("'%1' --port '%2' --address 5 download '%3' >/dev/null")
                                .arg(cliPath(), sim.devicePath(), path);
    // -e makes script return the command's exit status, without which the status check below would
    // say nothing about the download. -q leaves out script's own messages, and its log file goes
    // to /dev/null.
    run.start(script, {"-qec", command, "/dev/null"});
    QVERIFY(run.waitForStarted(5000));
    // Gives script an end of input, so it does not wait for keys.
    run.closeWriteChannel();
    QVERIFY(run.waitForFinished(60000));
    QCOMPARE(run.exitCode(), 0);
    const QString shown = QString::fromUtf8(run.readAllStandardOutput());
    // The terminal turns each line break into CR LF: only the lines' ends carry LF.
    const QStringList lines = shown.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // All the progress shares one line and "Wrote" has the other; a line break between two updates
    // would raise the count.
    QCOMPARE(lines.size(), 2);
    // Each rewrite begins with a carriage return, so splitting there gives the successive states
    // of the line. The terminal gets one for each of the 20 records, not one per tenth.
    const QStringList states = lines.at(0).split('\r', Qt::SkipEmptyParts);
    QCOMPARE(states.size(), 20);
    for (int i = 0; i < states.size(); ++i) {
        QVERIFY2(
            states.at(i).startsWith(
                QStringLiteral("Total 20 records. %1 records have been received.  ").arg(i + 1)),
            qPrintable(states.at(i)));
        QVERIFY2(states.at(i).contains(QRegularExpression(" [0-9]+\\.[0-9] records/s")),
                 qPrintable(states.at(i)));
    }
    // The time left is asked only of the first state, when 19 records are still to come.
    QVERIFY2(states.first().contains(QRegularExpression("records/s, [0-9]+:[0-9]{2} left")),
             qPrintable(states.first()));
    QCOMPARE(lines.at(1), "Wrote " + QDir::toNativeSeparators(path));
}

// Runs on a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestAutoReadCli)
#include "tst_autoreadcli.moc"
