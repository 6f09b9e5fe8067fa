// velmora-cli gray end to end: against velmora-sim on a pseudo-terminal with both files, and
// its messages, questions and usage errors.
#include "clirun.h"
#include "simprocess.h"
#include "waitforoutput.h"

#include <QDir>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <QtTest>

#include <csignal>

namespace {

using Outcome = CliOutcome;

QStringList sqliteLines(const QString &path, const QString &sql)
{
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"), {path, sql});
    sqlite.waitForFinished(10000);
    return QString::fromUtf8(sqlite.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// Standard error holds the progress lines and nothing else: no notes of the toolkit.
// Standard error holds the read's progress, then a line for each file written, in order.
bool progressThenWrote(const QString &err, const QStringList &files)
{
    static const QRegularExpression kProgress(
        QStringLiteral("^(\\d+ of \\d+ characters, \\d+ s left\n)+$"));
    QString wrote;
    for (const QString &file : files)
        wrote += "Wrote " + QDir::toNativeSeparators(file) + '\n';
    return err.endsWith(wrote) && kProgress.match(err.chopped(wrote.size())).hasMatch();
}

#ifdef Q_OS_UNIX
// How many replies a velmora-sim trace holds whole: its "sent" lines, each written once the
// reply's line feed has gone.
int repliesSent(const QString &tracePath)
{
    QFile file(tracePath);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    int sent = 0;
    for (const QString &line : QString::fromLatin1(file.readAll()).split('\n')) {
        if (line.split(QRegularExpression(QStringLiteral(" {2,}"))).value(1) ==
            QLatin1String("sent"))
            ++sent;
    }
    return sent;
}

// Reads the process's standard error until a line matches, for up to a minute.
bool awaitErrorLine(QProcess &process, QByteArray &err, const QRegularExpression &line)
{
    return waitForOutput(
        process, QProcess::StandardError, err,
        [&line](const QByteArray &received) {
            return line.match(QString::fromUtf8(received)).hasMatch();
        },
        60000);
}
#endif

// The picture as the chart is when the window opens.
const QSize kChartSize(900, 540);

} // namespace

class TestGrayCli : public QObject
{
    Q_OBJECT
private slots:
    void xLineOverPseudoTerminal();
    void lineOfAFullStore();
    void pictureWithoutDisplay();
    void refusedArguments_data();
    void refusedArguments();
    void blankAddress();
    void filesThatCannotBeWritten();
    void interruptDuringTheLine_data();
    void interruptDuringTheLine();
};

void TestGrayCli::xLineOverPseudoTerminal()
{
    SimProcess sim({"--addresses", "5", "--type", "2"});
    QString error;
    QVERIFY2(sim.start(&error), qPrintable(error));
    QTemporaryDir dir;
    const QString data = dir.filePath("x.mdb");
    const QString graph = dir.filePath("x.jpg");
    const Outcome outcome = runCli({"--port", sim.devicePath(), "--address", "5", "--type", "2",
                                    "gray", "x", "--data", data, "--graph", graph});
    QCOMPARE(outcome.exitCode, 0);

    const QStringList lines = outcome.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3750);
    QCOMPARE(lines.first().section(' ', 0, 0), QStringLiteral("1"));
    QCOMPARE(lines.last().section(' ', 0, 0), QStringLiteral("3750"));
    // The printed pixels and the saved table are the same values.
    QStringList rows = sqliteLines(data, "select sn || ' ' || hd from data order by sn");
    QCOMPARE(rows, lines);
    // Progress goes to standard error only.
    QVERIFY(outcome.err.contains("7513 of 7513 characters"));
    QVERIFY2(progressThenWrote(outcome.err, {data, graph}), qPrintable(outcome.err));

    QImageReader reader(graph);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    const QImage picture = reader.read();
    QCOMPARE(picture.size(), kChartSize);
    // Dark curve pixels on a white chart.
    int dark = 0;
    for (int y = 0; y < picture.height(); y += 2)
        for (int x = 0; x < picture.width(); x += 2)
            dark += qGray(picture.pixel(x, y)) < 60;
    QVERIFY(dark > 500);
}

void TestGrayCli::lineOfAFullStore()
{
    // 20000 pixels, the most a line may announce, without the line time of 42 seconds.
    SimProcess sim({"--addresses", "5", "--type", "2", "--pixels", "20000", "--no-timing"});
    QString error;
    QVERIFY2(sim.start(&error), qPrintable(error));
    QTemporaryDir dir;
    const QString data = dir.filePath("full.mdb");
    const Outcome outcome = runCli(
        {"--port", sim.devicePath(), "--address", "5", "--type", "2", "gray", "x", "--data", data});
    QCOMPARE(outcome.exitCode, 0);
    QVERIFY2(outcome.err.contains("40013 of 40013 characters"), qPrintable(outcome.err.right(200)));
    QCOMPARE(sqliteLines(data, "select count(*), min(sn), max(sn) from data"),
             QStringList{"20000|1|20000"});
}

void TestGrayCli::pictureWithoutDisplay()
{
    QTemporaryDir dir;
    const QString graph = dir.filePath("z1.png");
    const Outcome outcome =
        runCliIn(environmentWithoutDisplay(), {"--port", "sim", "--address", "5", "--type", "3",
                                               "gray", "z1", "--graph", graph});
    QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.out.right(300) + outcome.err));
    QCOMPARE(outcome.out.count('\n'), 3750);
    QVERIFY2(progressThenWrote(outcome.err, {graph}), qPrintable(outcome.err));
    QImageReader reader(graph);
    QCOMPARE(reader.format(), QByteArray("png"));
    QCOMPARE(reader.read().size(), kChartSize);
}

void TestGrayCli::refusedArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no direction") << QStringList{"gray"};
    QTest::newRow("unknown direction") << QStringList{"gray", "z3"};
    QTest::newRow("--data without a file") << QStringList{"gray", "x", "--data"};
    QTest::newRow("unknown option") << QStringList{"gray", "x", "--picture", "p.jpg"};
}

void TestGrayCli::refusedArguments()
{
    QFETCH(QStringList, arguments);
    const Outcome outcome = runCli(QStringList{"--port", "sim", "--address", "5"} + arguments);
    QCOMPARE(outcome.exitCode, 2);
    QCOMPARE(outcome.out, QString());
}

void TestGrayCli::blankAddress()
{
    const Outcome outcome =
        runCli({"--port", "sim", "--address", "  ", "--type", "3", "gray", "z1"});
    QCOMPARE(outcome.exitCode, 1);
    QCOMPARE(outcome.out, QStringLiteral("Please input the sensor No!\n"));
}

void TestGrayCli::filesThatCannotBeWritten()
{
    QTemporaryDir dir;
    const QString data = dir.filePath("kept.mdb");
    QFile old(data);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("keep me");
    old.close();
    const QString graph = dir.filePath("missing/x.png");

    // The overwrite question answered No: the old file stays, nothing else is written.
    Outcome outcome = runCli({"--port", "sim", "--address", "5", "--type", "3", "gray", "z1",
                              "--data", data, "--graph", graph},
                             "n\n");
    QCOMPARE(outcome.exitCode, 1);
    QVERIFY(outcome.out.endsWith("\nFile already exists, overwrite this file?\n"));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("keep me"));
    old.close();

    // A picture that cannot be written names the file and the reason.
    outcome =
        runCli({"--port", "sim", "--address", "5", "--type", "3", "gray", "z1", "--graph", graph});
    QCOMPARE(outcome.exitCode, 1);
    const QStringList lines = outcome.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3750 + 2);
    QCOMPARE(lines.at(3750), "Cannot save " + graph);
    QVERIFY(!lines.at(3751).isEmpty());
    QVERIFY(!QFile::exists(graph));
}

void TestGrayCli::interruptDuringTheLine_data()
{
    QTest::addColumn<int>("signalSent");
    QTest::addColumn<bool>("twice");
    QTest::newRow("Ctrl+C: the readout's line ends first") << int(SIGINT) << false;
    QTest::newRow("request to terminate: the readout's line ends first") << int(SIGTERM) << false;
    QTest::newRow("a second Ctrl+C while the line ends: leaves at once") << int(SIGINT) << true;
}

// An interrupt during the pixel line cancels the read: no pixels, no file, exit 1. The command
// ends once the readout has finished its line (the simulator has sent it whole, and the next
// command gets its own reply), unless a second interrupt leaves before, saying so.
void TestGrayCli::interruptDuringTheLine()
{
#ifndef Q_OS_UNIX
    QSKIP("An interrupt is sent to another process with kill()");
#else
    QFETCH(int, signalSent);
    QFETCH(bool, twice);
    QTemporaryDir dir;
    const QString simTrace = dir.filePath("sim.trace");
    // 3750 pixels: 7513 characters, about 8 s at 9600 baud.
    SimProcess sim({"--addresses", "5", "--type", "2", "--trace", simTrace});
    QString error;
    QVERIFY2(sim.start(&error), qPrintable(error));
    const QString data = dir.filePath("x.mdb");
    QProcess cli;
    cli.start(cliPath(), {"--port", sim.devicePath(), "--address", "5", "--type", "2", "gray", "x",
                          "--data", data});
    QVERIFY(cli.waitForStarted(5000));
    QByteArray err;
    static const QRegularExpression kProgress(
        QStringLiteral("^\\d+ of 7513 characters, \\d+ s left$"),
        QRegularExpression::MultilineOption);
    static const QRegularExpression kFinishing(QStringLiteral("^Cancelled, \\d+ s to finish$"),
                                               QRegularExpression::MultilineOption);
    QVERIFY2(awaitErrorLine(cli, err, kProgress), err.constData());
    ::kill(pid_t(cli.processId()), signalSent);
    if (twice) {
        QVERIFY2(awaitErrorLine(cli, err, kFinishing), err.constData());
        ::kill(pid_t(cli.processId()), SIGINT);
    }
    QVERIFY(cli.waitForFinished(60000));
    // Whether the simulator had sent the line's end when the command ended.
    const bool lineSent = repliesSent(simTrace) == 1;
    err += cli.readAllStandardError();
    const QString errText = QString::fromUtf8(err);
    QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
    QCOMPARE(cli.exitCode(), 1);
    QCOMPARE(cli.readAllStandardOutput(), QByteArray());
    QVERIFY(!QFile::exists(data));

    QStringList lines = errText.split('\n', Qt::SkipEmptyParts);
    static const QRegularExpression kStillSending(
        QStringLiteral("^The readout may still be sending its line for about (\\d+) s$"));
    const QRegularExpressionMatch stillSending = kStillSending.match(lines.value(lines.size() - 1));
    if (twice) {
        QVERIFY(!lineSent);
        QVERIFY2(stillSending.hasMatch(), qPrintable(errText));
        QVERIFY(stillSending.captured(1).toInt() >= 1);
        lines.removeLast();
    } else {
        QVERIFY(lineSent);
        QVERIFY2(!stillSending.hasMatch(), qPrintable(errText));
    }
    // The read's progress, then how long the line still takes, and nothing else.
    const qsizetype firstFinishing = lines.indexOf(kFinishing);
    QVERIFY2(firstFinishing > 0, qPrintable(errText));
    for (qsizetype i = 0; i < lines.size(); ++i)
        QVERIFY2((i < firstFinishing ? kProgress : kFinishing).match(lines.at(i)).hasMatch(),
                 qPrintable(lines.at(i)));

    if (!twice) {
        const Outcome next = runCli(
            {"--port", sim.devicePath(), "--address", "5", "--type", "2", "offset", "query", "x"});
        QCOMPARE(next.out, QStringLiteral("The reference of X-Direction is +0.00000!\n"));
        QCOMPARE(next.exitCode, 0);
    }
#endif
}

QTEST_GUILESS_MAIN(TestGrayCli)
#include "tst_graycli.moc"
