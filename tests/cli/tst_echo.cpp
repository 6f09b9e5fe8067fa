// A converter that echoes what the PC sends, end to end through velmora-sim on a
// pseudo-terminal: with the echo taken off every command gives what it gives on a line without
// one; left on, the failure names the echo; a changed echo character names the disturbed line.
#include "clirun.h"
#include "link/linenote.h"
#include "link/readvalues.h"
#include "simprocess.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <QtTest>

namespace {

// Only an argument equal to this whole word is replaced by the path; the same text inside a longer
// argument is passed on as it is.
const QString kFile = QStringLiteral("{file}");

// What one command leaves behind for comparison: its exit code with both output streams, and the
// text of the file it wrote.
struct Run
{
    CliOutcome outcome;
    // Stays empty when the command writes no file, so two such runs compare equal here.
    QString file;
};

// Runs the command against a fresh simulator; `{file}` in it stands for a file in `dir`.
Run runAgainstSim(const QStringList &simArguments, const QStringList &cliOptions,
                  const QStringList &command, const QString &dir)
{
    // A new simulator for each call, so a setting written by one run, such as the wire values,
    // cannot carry over into the run it is compared with. It stays in scope until the command has
    // finished.
    SimProcess sim(simArguments);
    QString error;
    // The QtTest check macros return without a value and so cannot be used in a function that
    // returns a Run; qFatal ends the whole test program instead.
    if (!sim.start(&error))
        qFatal("velmora-sim: %s", qPrintable(error));
    const QString path = dir + QStringLiteral("/records.csv");
    // Every run in the directory uses the same path. Without the removal, a command that wrote
    // nothing would hand back the previous run's file.
    QFile::remove(path);
    // The port and the options go in front of the command's own words, which keep their order.
    QStringList arguments = QStringList{"--port", sim.devicePath()} + cliOptions;
    for (const QString &word : command)
        arguments.append(word == kFile ? path : word);
    Run run;
    run.outcome = runCli(arguments);
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        run.file = QString::fromLatin1(file.readAll());
    // Latin-1 gives one character for each byte, so odd bytes in a trace stay in place and cannot
    // fail to decode.
    return run;
}

// Reading lines carry the PC's time and the readout's drifting wire: only their layout counts.
QString withoutTimesAndDigits(QString text)
{
    // Takes everything up to the first comma of a line. The line break in front is captured and
    // put back by \1, or the rows would run together. A line without a comma is left alone.
    static const QRegularExpression kTimeColumn(QStringLiteral("(^|\\n)[^,\\n]*,"));
    static const QRegularExpression kDigits(QStringLiteral("\\d+"));
    text.replace(kTimeColumn, QStringLiteral("\\1"));
    // Each run of digits becomes a single 9, so +001.234 turns into +9.9. Signs, points, commas
    // and the number of lines still count in the comparison.
    return text.replace(kDigits, QStringLiteral("9"));
}

} // namespace

// Each test slot runs once for every row of its _data slot, and every row starts its own simulator
// through runAgainstSim.
class TstEcho : public QObject
{
    Q_OBJECT
private slots:
    void sameAsWithoutEcho_data();
    void sameAsWithoutEcho();
    void echoNamed_data();
    void echoNamed();
    void settingAgainstTheLine_data();
    void settingAgainstTheLine();

private:
    QTemporaryDir m_dir;
};

void TstEcho::sameAsWithoutEcho_data()
{
    QTest::addColumn<QStringList>("simArguments");
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<bool>("masked");
    QTest::newRow("search") << QStringList{} << QStringList{"search"} << false;
    QTest::newRow("readings") << QStringList{}
                              << QStringList{"--address", "18", "read", "--count", "2"} << true;
    QTest::newRow("a setting") << QStringList{} << QStringList{"--yes", "--address", "5",  "wire",
                                                               "set",   "1.2",       "0.4"}
                               << false;
    QTest::newRow("a setting queried")
        << QStringList{} << QStringList{"--address", "5", "offset", "query", "x"} << false;
    // The ring makes the simulator hold records to download; {file} puts them where runAgainstSim
    // reads them back, so the file is compared as well as the output.
    QTest::newRow("download") << QStringList{"--ring", "20,3,9"}
                              << QStringList{"--address", "5", "download", kFile} << true;
    QTest::newRow("grayscale line")
        << QStringList{"--pixels", "60"} << QStringList{"--address", "200", "gray", "x"} << false;
}

// Runs the same command twice, on a line without echo and on one with echo where the client is
// told of it, and expects the same result.
void TstEcho::sameAsWithoutEcho()
{
    QFETCH(QStringList, simArguments);
    QFETCH(QStringList, command);
    QFETCH(bool, masked);
    const Run plain = runAgainstSim(simArguments, {}, command, m_dir.path());
    const Run echoed =
        runAgainstSim(simArguments + QStringList{"--echo"}, {"--echo"}, command, m_dir.path());
    // The plain run has to succeed first, otherwise two runs failing alike would pass as equal.
    QCOMPARE(plain.outcome.exitCode, 0);
    QCOMPARE(echoed.outcome.exitCode, plain.outcome.exitCode);
    if (masked) {
        QCOMPARE(withoutTimesAndDigits(echoed.outcome.out),
                 withoutTimesAndDigits(plain.outcome.out));
        QCOMPARE(withoutTimesAndDigits(echoed.file), withoutTimesAndDigits(plain.file));
    } else {
        QCOMPARE(echoed.outcome.out, plain.outcome.out);
        QCOMPARE(echoed.file, plain.file);
    }
}

// The rows fall into two kinds: the line echoes while the client is not told, or the client
// expects an echo and one of its characters comes back changed.
void TstEcho::echoNamed_data()
{
    QTest::addColumn<QStringList>("simArguments");
    QTest::addColumn<QStringList>("cliOptions");
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<QString>("lastLine");
    const QString seen = velmora::kEchoSeenText;
    const QString disturbed = velmora::kLineDisturbedText;
    QTest::newRow("query, echo left on")
        << QStringList{"--echo"} << QStringList{}
        << QStringList{"--address", "5", "switch", "query"} << seen;
    QTest::newRow("search, echo left on")
        << QStringList{"--echo"} << QStringList{} << QStringList{"search"} << seen;
    QTest::newRow("query, changed echo")
        << QStringList{"--echo-corrupt", "5"} << QStringList{"--echo"}
        << QStringList{"--address", "5", "wire", "query"} << disturbed;
    QTest::newRow("set, changed echo")
        << QStringList{"--echo-corrupt", "2"} << QStringList{"--echo"}
        << QStringList{"--yes", "--address", "5", "wire", "set", "1.2", "0.4"} << disturbed;
    QTest::newRow("search, changed echo")
        << QStringList{"--echo-corrupt", "4"} << QStringList{"--echo"} << QStringList{"search"}
        << disturbed;
}

void TstEcho::echoNamed()
{
    QFETCH(QStringList, simArguments);
    QFETCH(QStringList, cliOptions);
    QFETCH(QStringList, command);
    QFETCH(QString, lastLine);
    const Run run = runAgainstSim(simArguments, cliOptions, command, m_dir.path());
    const QStringList lines = run.outcome.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The emptiness test comes first because last() must not be called on an empty list. The line
    // has to match in full, not just contain the text.
    QVERIFY2(!lines.isEmpty() && lines.last() == lastLine, qPrintable(run.outcome.out));
    // The disturbed line replaces the failure: no reply error is named beside it.
    if (lastLine == velmora::kLineDisturbedText) {
        QCOMPARE(lines.size(), 1);
        QCOMPARE(run.outcome.exitCode, 1);
    }
}

// Here the client's echo setting and the line disagree, or the reply itself is spoiled; each row
// names the outcome on standard output, on standard error and in the trace.
void TstEcho::settingAgainstTheLine_data()
{
    QTest::addColumn<QStringList>("simArguments");
    QTest::addColumn<QStringList>("cliOptions");
    QTest::addColumn<QStringList>("command");
    // What standard output's last line ends with, what standard error holds, and the verdict of
    // the trace's reply line (the reply's own characters in front of it, where any came).
    QTest::addColumn<QString>("outEnd");
    // An empty value does not ask for an empty standard error, only for one without the echo text.
    QTest::addColumn<QString>("errHolds");
    // This is spliced into a regular expression, so literal question marks are escaped. Addresses
    // appear in hexadecimal in the frames: readout 18 answers the search with :12.
    QTest::addColumn<QString>("traceReply");
    const QString noEcho = velmora::kNoEchoText;
    const QStringList reading{"--address", "5", "read", "--count", "1"};
    const QString noEchoVerdict =
        QStringLiteral("characters  no echo came back: the converter does not echo");
    // The count in the verdict includes the line end: :057601FF is 9 characters, and CR and LF
    // make 11.
    QTest::newRow("setting on, no echo: a query")
        << QStringList{} << QStringList{"--echo"}
        << QStringList{"--address", "5", "switch", "query"} << noEcho << QString()
        << QStringLiteral(":057601FF<CR><LF>  11 ") + noEchoVerdict;
    QTest::newRow("setting on, no echo: a reading")
        << QStringList{} << QStringList{"--echo"} << reading << noEcho << QString()
        << QStringLiteral(":052101.*<CR><LF>  29 ") + noEchoVerdict;
    // The search's answers are shown, each on its line.
    QTest::newRow("setting on, no echo: the search")
        << QStringList{"--addresses", "18"} << QStringList{"--echo"} << QStringList{"search"}
        << noEcho << QString() << QStringLiteral("18 +search +:12.*<CR><LF>  11 characters");
    // Zero characters are expected in front of the verdict, since the changed echo is reported in
    // place of a reply.
    QTest::newRow("setting on, changed echo: a reading")
        << QStringList{"--echo-corrupt", "5"} << QStringList{"--echo"} << reading
        << velmora::kLineDisturbedText << QString()
        << QStringLiteral("0 characters  line disturbed: a character of the echo came back "
                          "different");
    // The reading's own verdict: the frame's echo in front of the reply makes it a longer one.
    QTest::newRow("setting off, echo on the line: a reading")
        << QStringList{"--echo"} << QStringList{} << reading << velmora::kValueCommErrorLine
        << velmora::kEchoSeenText
        << QStringLiteral(":052101FF<CR><LF>:052101.*  \\d+ characters  long reply: \\d+ of "
                          "29 characters");
    // Two stray characters in front of a 29-character reply make 31, which the pattern 3\d
    // accepts.
    QTest::newRow("stray characters in front of the reply")
        << QStringList{"--stale", "??"} << QStringList{} << reading << velmora::kValueCommErrorLine
        << QString()
        << QStringLiteral("\\?\\?:052101.*  3\\d characters  long reply: 3\\d of 29 "
                          "characters");
}

void TstEcho::settingAgainstTheLine()
{
    QFETCH(QStringList, simArguments);
    QFETCH(QStringList, cliOptions);
    QFETCH(QStringList, command);
    QFETCH(QString, outEnd);
    QFETCH(QString, errHolds);
    QFETCH(QString, traceReply);
    // The trace is written to {file}, so run.file holds the trace here and not records.
    const Run run = runAgainstSim(simArguments, cliOptions, QStringList{"--trace", kFile} + command,
                                  m_dir.path());
    QCOMPARE(run.outcome.exitCode, 1);
    const QStringList lines = run.outcome.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(!lines.isEmpty() && lines.last().endsWith(outEnd), qPrintable(run.outcome.out));
    if (errHolds.isEmpty())
        QVERIFY2(!run.outcome.err.contains(velmora::kEchoSeenText), qPrintable(run.outcome.err));
    else
        QCOMPARE(run.outcome.err.count(errHolds), 1);
    // The reply line of the trace is a failure with the verdict that says why.
    const QRegularExpression replyLine(QStringLiteral("  received  .*") + traceReply +
                                       QStringLiteral("\n"));
    // A dot does not match a line break, so the reply and its verdict must stand on one received
    // line, and the closing line break pins the verdict to its end.
    QVERIFY2(run.file.contains(replyLine), qPrintable(run.file));
}

QTEST_GUILESS_MAIN(TstEcho)
#include "tst_echo.moc"
