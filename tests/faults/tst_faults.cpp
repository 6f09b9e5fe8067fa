// The fault suite: velmora-cli end to end against a line that misbehaves, through velmora-sim's
// fault switches and faultpeer (a scripted device on a pseudo-terminal), and against a peer that
// is killed part-way. Every row checks what is printed, the exit status, the time taken, and the
// processor time and peak memory of the velmora-cli process, measured from outside it; a row
// whose command writes a file then checks what the file holds.
#include "childrun.h"
#include "faultrows.h"
#include "link/link.h"
#include "simprocess.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using namespace faults;

namespace {

// Peak memory of velmora-cli whatever the line sends; an idle tool is about 11 MB.
constexpr long kMaxPeakKb = 100 * 1024;
// Processor time allowed: a little for start-up, then a tenth of the time the run takes (the
// waits sleep; a tool that polls or copies a flood would use all of it).
constexpr double kBaseCpuSeconds = 0.5;
constexpr double kCpuShare = 0.1;

// The bounds hold for a plain build. An instrumented build (the sanitizer run) starts and
// works several times slower for reasons of its own, so its run stretches them by the factor
// in VELMORA_TEST_TIME_SCALE; a hang still fails.
double timeScale()
{
    const double scale = qEnvironmentVariable("VELMORA_TEST_TIME_SCALE").toDouble();
    return scale >= 1 ? scale : 1;
}

const QString kNoSensors = QStringLiteral("No Sensors\\(or MCU\\) Found\\n");
// A reading line: the time of day (its seconds end in 0), two spaces, the value line.
const QString kTime = QStringLiteral("\\S*\\d\\S*0(\\s?\\S*)?  ");
const QString kReading = kTime + QStringLiteral("  X: [ -~]{8}  Y: [ -~]{8}  \\n");
const QString kCommError = kTime + QStringLiteral(" CommError\\n");
const QString kResetQuestions = QStringLiteral("Do you want to reset all settings [^\\n]*\\?\\n"
                                               "Are you sure\\?\\n");

// Live readings take a reading when the time of day ends in 0: starting just before such a
// second makes the reading come 0.4 s after the start, so time limits and kill moments hold.
void waitUntilJustBeforeAReading()
{
    for (;;) {
        const QTime now = QTime::currentTime();
        const int msInDecade = (now.second() % 10) * 1000 + now.msec();
        if (msInDecade >= 9600)
            return;
        QThread::msleep(qMin(9600 - msInDecade, 200));
    }
}

} // namespace

class TestFaults : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void search_data();
    void search() { runRow(false); }
    void read_data();
    void read() { runRow(true); }
    void reset_data();
    void reset() { runRow(false); }
    void offset_data();
    void offset() { runRow(false); }
    void download_data() { addDownloadRows(); }
    void download();
    void gray_data() { addGrayRows(); }
    void gray();
    void calibrationMeasure_data();
    void calibrationMeasure() { runCalibrationRow(true); }
    void calibrationDownload_data();
    void calibrationDownload() { runCalibrationRow(false); }
    void calibrationLoad_data();
    void calibrationLoad();

private:
    // Runs the row's command against its peer and checks it; `file` takes the place of
    // kFileArgument in the command. The run is left in `result` for the checks of its file.
    void runRow(bool beforeAReading, const QString &file = QString(), ChildRun *result = nullptr);
    void runCalibrationRow(bool measures);
};

void TestFaults::initTestCase()
{
    for (const QString &program : {QStringLiteral("velmora-cli"), kSim, kPeer})
        QVERIFY2(QFileInfo(binPath(program)).isExecutable(), qPrintable(binPath(program)));
    // The files the commands write are looked into with the sqlite3 client.
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("sqlite3")).isEmpty(),
             "the sqlite3 client is not installed");
}

void TestFaults::search_data()
{
    addColumns();
    const QString all = QStringLiteral("05,18,200\\n");
    // The search always waits its 2.55 seconds for answers, whatever comes.
    addRows({QStringLiteral("search")},
            {
                {"healthy bus", kSim, {}, -1, all, 0, 4},
                {"silent", kSim, {"--silent"}, -1, kNoSensors, 1, 4},
                {"short answers", kSim, {"--cut", "9"}, -1, kNoSensors, 1, 4},
                {"answers that keep their address", kSim, {"--cut", "8"}, -1, all, 0, 4},
                {"late within the wait", kSim, {"--delay", "1000"}, -1, all, 0, 4},
                {"late beyond the wait", kSim, {"--delay", "3000"}, -1, kNoSensors, 1, 4},
                {"stale bytes", kSim, {"--stale", "zz"}, -1, all, 0, 4},
                {"extra bytes", kSim, {"--extra", "\r\n"}, -1, all, 0, 4},
                {"garbage", kSim, {"--garbage"}, -1, kNoSensors, 1, 4},
                {"endless stream", kPeer, {"--stream", "XXXXXXXX"}, -1, kNoSensors, 1, 4},
                {"endless stream of one answer", kPeer, {"--stream", ":05"}, -1, "05\\n", 0, 4},
                // Noise may hold ":" and two hex digits by chance: only the list's form is known.
                {"endless binary noise",
                 kPeer,
                 {"--noise-stream"},
                 -1,
                 "(No Sensors\\(or MCU\\) Found|\\d\\d\\d?(,\\d\\d\\d?)*)\\n",
                 -1,
                 4},
                {"full answer then hang-up",
                 kSim,
                 {"--addresses", "5", "--vanish-after", "99"},
                 -1,
                 "05\\n" + kLost,
                 1,
                 4},
                {"half an answer then hang-up",
                 kPeer,
                 {"--reply", ":0", "--hang-up-after", "2"},
                 -1,
                 kNoSensors + kLost,
                 1,
                 4},
                {"peer killed before it answers",
                 kSim,
                 {"--delay", "1000"},
                 300,
                 kNoSensors + kLost,
                 1,
                 4},
                {"peer killed after the answers", kSim, {}, 1000, all + kLost, 1, 4},
                {"peer killed at the end of the wait", kSim, {}, 2500, all + kLost, 1, 4},
            });
}

void TestFaults::read_data()
{
    addColumns();
    // The reading starts 0.4 s after velmora-cli; a good one takes about 0.25 s, a missing
    // reply 1.5 s more.
    addRows({QStringLiteral("--address"), QStringLiteral("5"), QStringLiteral("read"),
             QStringLiteral("--count"), QStringLiteral("1")},
            {
                {"healthy readout", kSim, {}, -1, kReading, 0, 2},
                {"silent", kSim, {"--silent"}, -1, kCommError, 1, 3},
                {"short reply", kSim, {"--cut", "1"}, -1, kCommError, 1, 3},
                {"late within the wait", kSim, {"--delay", "1000"}, -1, kReading, 0, 3},
                {"late beyond the wait", kSim, {"--delay", "2000"}, -1, kCommError, 1, 3},
                {"stale bytes", kSim, {"--stale", "x"}, -1, kCommError, 1, 3},
                {"extra bytes", kSim, {"--extra", "y"}, -1, kCommError, 1, 3},
                // Garbage of the right length is listed as it came, a reading line, but its
                // values are not numbers: a failed reading.
                {"garbage", kSim, {"--garbage"}, -1, kReading, 1, 2},
                {"binary noise of a reply's length", kPeer, {"--noise", "29"}, -1, kReading, 1, 2},
                {"binary noise, longer", kPeer, {"--noise", "45"}, -1, kCommError, 1, 3},
                {"endless stream", kPeer, {"--stream", "XXXXXXXXXXXXXXXX"}, -1, kCommError, 1, 3},
                {"endless binary noise", kPeer, {"--noise-stream"}, -1, kCommError, 1, 3},
                {"half a reply then hang-up",
                 kPeer,
                 {"--reply", kValueReply, "--hang-up-after", "14"},
                 -1,
                 kCommError + kLost,
                 1,
                 3},
                {"simulated readout hangs up in its reply",
                 kSim,
                 {"--vanish-after", "10"},
                 -1,
                 kCommError + kLost,
                 1,
                 3},
                {"peer killed before the reading",
                 kSim,
                 {},
                 200,
                 "(" + kCommError + ")?" + kLost,
                 1,
                 3},
                {"peer killed while the reply is awaited",
                 kSim,
                 {"--delay", "1000"},
                 900,
                 kCommError + kLost,
                 1,
                 3},
            });
}

void TestFaults::reset_data()
{
    addColumns();
    const QString failed = kResetQuestions + QStringLiteral("Reset Failed!\\n");
    // A reset's steps take about 1.3 s in all; a step whose reply is missing fails after 2 s.
    addRows(
        {QStringLiteral("--address"), QStringLiteral("5"), QStringLiteral("--yes"),
         QStringLiteral("reset")},
        {
            {"healthy readout", kSim, {}, -1, kResetQuestions + "Reset OK!\\n", 0, 3},
            {"silent", kSim, {"--silent"}, -1, failed, 1, 3.5},
            {"short reply", kSim, {"--cut", "1"}, -1, failed, 1, 3.5},
            {"late beyond the byte limit", kSim, {"--delay", "3000"}, -1, failed, 1, 3.5},
            {"stale bytes", kSim, {"--stale", "zz"}, -1, failed, 1, 3},
            {"extra bytes", kSim, {"--extra", "zz"}, -1, failed, 1, 3},
            {"wrong echo", kSim, {"--wrong-echo", "4"}, -1, failed, 1, 3},
            {"garbage", kSim, {"--garbage"}, -1, failed, 1, 3},
            {"binary noise", kPeer, {"--noise", "17"}, -1, failed, 1, 3},
            {"endless stream", kPeer, {"--stream", "XXXXXXXX"}, -1, failed, 1, 3},
            {"hang-up in the first reply", kSim, {"--vanish-after", "5"}, -1, failed + kLost, 1, 3},
            {"hang-up in a later reply",
             kSim,
             {"--vanish-after", "5", "--fault-after", "3"},
             -1,
             failed + kLost,
             1,
             3},
            {"peer killed in the first step", kSim, {"--delay", "1000"}, 300, failed + kLost, 1, 3},
            {"peer killed half-way", kSim, {}, 600, failed + kLost, 1, 3},
            {"peer killed near the end", kSim, {}, 1100, failed + kLost, 1, 3},
        });
}

void TestFaults::offset_data()
{
    addColumns();
    // The offset query shows the readout's 8-character field in the result box's only line; a
    // reply of 17 characters.
    const QString commError = QStringLiteral("Comm Error\\n");
    const QString shown =
        QRegularExpression::escape(QStringLiteral("The reference of X-Direction is ?[2J??+1!")) +
        QStringLiteral("\\n");
    addRows(
        {QStringLiteral("--address"), QStringLiteral("5"), QStringLiteral("offset"),
         QStringLiteral("query"), QStringLiteral("x")},
        {
            {"healthy readout",
             kSim,
             {},
             -1,
             "The reference of X-Direction is [-+][0-9.]{7}!\\n",
             0,
             2},
            {"escape sequence and line end in the field",
             kPeer,
             {"--reply", ":0572\\x1b[2J\\r\\n+1FF\\r\\n"},
             -1,
             shown,
             0,
             2},
            {"silent", kSim, {"--silent"}, -1, commError, 1, 3},
            {"endless stream",
             kPeer,
             {"--stream", "XXXXXXXX"},
             -1,
             "The reference of X-Direction is XXXXXXXX!\\n",
             0,
             2},
            {"hang-up in the reply", kSim, {"--vanish-after", "5"}, -1, commError + kLost, 1, 2},
            {"peer killed while the reply is awaited",
             kSim,
             {"--delay", "1000"},
             300,
             commError + kLost,
             1,
             2},
        });
}

void TestFaults::download()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("records.mdb"));
    ChildRun run;
    runRow(false, file, &run);
    if (!QTest::currentTestFailed())
        checkRecordFile(file, run);
}

void TestFaults::gray()
{
    QFETCH(bool, fileBefore);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("pixels.mdb"));
    if (fileBefore)
        writeOlderFile(file);
    ChildRun run;
    if (!QTest::currentTestFailed())
        runRow(false, file, &run);
    if (!QTest::currentTestFailed())
        checkGrayFile(file, fileBefore, run);
}

void TestFaults::calibrationMeasure_data()
{
    if (velmora::isUserEdition())
        QSKIP("The calibration command exists only in editions other than USER");
    addCalibrationMeasureRows();
}

void TestFaults::calibrationDownload_data()
{
    if (velmora::isUserEdition())
        QSKIP("The calibration command exists only in editions other than USER");
    addCalibrationDownloadRows();
}

void TestFaults::calibrationLoad_data()
{
    if (velmora::isUserEdition())
        QSKIP("The calibration command exists only in editions other than USER");
    addCalibrationLoadRows();
}

void TestFaults::calibrationLoad()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("XDirection.mdb"));
    writeCalibrationTable(file);
    if (!QTest::currentTestFailed())
        writeLoadedCalibrationFile(secondFileBeside(file));
    ChildRun run;
    if (!QTest::currentTestFailed())
        runRow(false, file, &run);
    if (!QTest::currentTestFailed())
        checkLoadedWorkingTable(file, run.exitCode == 0);
}

void TestFaults::runCalibrationRow(bool measures)
{
    QTemporaryDir folder;
    // The name tells the direction of a working table.
    const QString file = folder.filePath(QStringLiteral("XDirection.mdb"));
    writeCalibrationTable(file);
    ChildRun run;
    if (!QTest::currentTestFailed())
        runRow(false, file, &run);
    if (QTest::currentTestFailed())
        return;
    // A measuring row that passed prints its row, the measured value last; every other row
    // leaves the table as it was.
    const QString measured = measures && run.exitCode == 0
                                 ? QString::fromUtf8(run.out).trimmed().section('\t', -1)
                                 : QString();
    checkMeasuredCell(file, measured);
}

void TestFaults::runRow(bool beforeAReading, const QString &file, ChildRun *result)
{
    QFETCH(QString, peer);
    QFETCH(QStringList, peerArguments);
    QFETCH(QStringList, command);
    for (QString &argument : command) {
        if (argument == kFileArgument)
            argument = file;
        else if (argument == kSecondFileArgument)
            argument = secondFileBeside(file);
    }
    QFETCH(int, killAtMs);
    QFETCH(QString, out);
    QFETCH(int, exitCode);
    QFETCH(double, maxSeconds);

    // A peer killed at a set moment of the tool's work needs the tool at its plain speed: an
    // instrumented build starts and works later by an amount of its own, so the moment would
    // fall elsewhere in the exchange.
    if (killAtMs >= 0 && timeScale() > 1)
        QSKIP("a kill timed to a plain build's pace");
    ChildRun run;
    // A machine so loaded that velmora-cli starts more than a second late misses the reading's
    // second and waits for the next one, ten seconds on: that run says nothing about the line,
    // so it is made once more (a run that hangs hangs again and fails).
    for (int attempt = 0; attempt < 2; ++attempt) {
        SimProcess server(peerArguments, peer);
        QString error;
        QVERIFY2(server.start(&error), qPrintable(error));
        if (beforeAReading)
            waitUntilJustBeforeAReading();
        const KillPlan kill{pid_t(server.process().processId()), killAtMs};
        run = runChild(binPath(QStringLiteral("velmora-cli")),
                       QStringList{QStringLiteral("--port"), server.devicePath()} + command,
                       int(maxSeconds * timeScale() * 1000) + 10000, kill);
        const bool missedTheReading = beforeAReading && killAtMs < 0 && run.seconds > 9.0;
        if (!missedTheReading)
            break;
        qInfo("the reading's second was missed (%.2f s); once more", run.seconds);
    }
    const QString printed = QString::fromUtf8(run.out);
    const QString report = QStringLiteral("out: %1| err: %2| exit %3, %4 s, cpu %5 s, peak %6 kB")
                               .arg(QString(printed).replace('\n', QStringLiteral("\\n")),
                                    QString::fromUtf8(run.err).replace('\n', QStringLiteral("\\n")))
                               .arg(run.exitCode)
                               .arg(run.seconds, 0, 'f', 2)
                               .arg(run.cpuSeconds, 0, 'f', 2)
                               .arg(run.peakKb);
    qInfo("%s", qPrintable(report));

    QVERIFY2(!run.timedOut, qPrintable(report));
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(out)).match(printed).hasMatch(),
             qPrintable(QStringLiteral("expected /%1/, ").arg(out) + report));
    if (exitCode >= 0)
        QVERIFY2(run.exitCode == exitCode, qPrintable(report));
    else
        QVERIFY2(run.exitCode == 0 || run.exitCode == 1, qPrintable(report));
    QVERIFY2(run.seconds <= maxSeconds * timeScale(), qPrintable(report));
    QVERIFY2(run.cpuSeconds <= (kBaseCpuSeconds + kCpuShare * run.seconds) * timeScale(),
             qPrintable(report));
    QVERIFY2(run.peakKb <= kMaxPeakKb, qPrintable(report));
    if (result)
        *result = run;
}

QTEST_GUILESS_MAIN(TestFaults)
#include "tst_faults.moc"
