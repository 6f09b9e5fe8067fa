// Every program's command line before it does anything: --version and --help answer on standard
// output with exit 0, without a display or a port; an unknown option is a usage error (exit 2).
// Then velmora-cli's options as people type them: `--name value` and `--name=value`, `--` ending
// the options, a command's own usage, and usage errors that name the word they could not take.
#include "clirun.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {

// With VELMORA_BIN_DIR unset the path starts at the root, as in "/velmora-cli", so a start from
// there fails instead of finding a program through PATH.
QString programPath(const QString &program)
{
    return qEnvironmentVariable("VELMORA_BIN_DIR") + QLatin1Char('/') + program;
}

// Runs one program to its end and collects exit code and both outputs. When the start fails or the
// run exceeds 30 seconds, the outcome comes back as it was constructed, with no output read into
// it.
CliOutcome runProgram(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessEnvironment(environmentWithoutDisplay());
    process.start(programPath(program), arguments);
    CliOutcome outcome;
    if (!process.waitForStarted(5000))
        return outcome;
    // End of input for the child: a program that reads standard input sees it at once instead of
    // waiting until the time limit.
    process.closeWriteChannel();
    if (!process.waitForFinished(30000)) {
        // The second wait collects the killed process, so that the QProcess isn't destroyed while
        // its child still runs.
        process.kill();
        process.waitForFinished();
        return outcome;
    }
    // exitCode() means something only after a normal exit. A crash becomes -1, which equals
    // neither 0 nor 2, the codes the rows expect.
    outcome.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    outcome.out = QString::fromUtf8(process.readAllStandardOutput());
    outcome.err = QString::fromUtf8(process.readAllStandardError());
    return outcome;
}

// The first two names are listed without a look at the disk, so a build that lacks one of them
// fails its rows. The simulator and the collector get rows only when their executables exist.
QStringList programs()
{
    QStringList names{QStringLiteral("velmora"), QStringLiteral("velmora-cli")};
    for (const char *optional : {"velmora-sim", "velmora-collector"}) {
        if (QFileInfo(programPath(QLatin1String(optional))).isExecutable())
            names.append(QLatin1String(optional));
    }
    return names;
}

// Of lines equally long the first wins, and an empty text gives an empty string, which passes the
// width check. The caller gets the line itself, so a failure can show which one is too wide.
QString longestLine(const QString &text)
{
    QString longest;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (line.size() > longest.size())
            longest = line;
    }
    return longest;
}

// Decided when the test is compiled: any VELMORA_EDITION other than "USER" counts. The test must
// therefore be built with the same edition as the programs it runs.
bool factory()
{
    return QStringLiteral(VELMORA_EDITION) != QLatin1String("USER");
}

} // namespace

// Qt Test calls a slot ending in _data first and then runs the slot of the same name once per row.
// The rows start processes of their own and share no state through this class.
class TestProgramOptions : public QObject
{
    Q_OBJECT

private slots:
    void standardOptions_data();
    void standardOptions();
    void versionNamesTheEdition();
    void usageListsEveryOption();
    void cliWords_data();
    void cliWords();
};

// Four rows per program. An empty expected text is a check too: the stream must then stay silent,
// so help on standard error or a usage error on standard output fails.
void TestProgramOptions::standardOptions_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    // What standard output starts with (empty: nothing at all on it).
    QTest::addColumn<QString>("out");
    // What standard error's first line starts with and holds (empty: nothing at all on it).
    QTest::addColumn<QString>("errStart");
    QTest::addColumn<QString>("errHolds");
    for (const QString &program : programs()) {
        const QByteArray name = program.toUtf8();
        // The name and the version first; the edition may follow.
        const QString version = program + QStringLiteral(" %1").arg(VELMORA_VERSION);
        const QString usage = QStringLiteral("usage: ");
        QTest::newRow(name + " --version")
            << program << QStringList{"--version"} << 0 << version << QString() << QString();
        QTest::newRow(name + " --help")
            << program << QStringList{"--help"} << 0 << usage << QString() << QString();
        QTest::newRow(name + " -h")
            << program << QStringList{"-h"} << 0 << usage << QString() << QString();
        // The word is looked for without its dashes, so a message that quotes 'colour' passes as
        // well as one that writes --colour.
        QTest::newRow(name + " unknown option")
            << program << QStringList{"--colour"} << 2 << QString() << program + ": "
            << "colour";
    }
}

void TestProgramOptions::standardOptions()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, errStart);
    QFETCH(QString, errHolds);
    const CliOutcome outcome = runProgram(program, arguments);
    QCOMPARE(outcome.exitCode, exitCode);
    // Case is ignored because Qt's own command line parser begins its help with "Usage: ", while
    // the rows say "usage: ".
    if (out.isEmpty())
        QCOMPARE(outcome.out, QString());
    else
        QVERIFY2(outcome.out.startsWith(out, Qt::CaseInsensitive), qPrintable(outcome.out));
    // A usage line names the program (the toolkit's parser may write the path it was run by).
    if (out.startsWith(QLatin1String("usage: "), Qt::CaseInsensitive))
        QVERIFY2(outcome.out.section(QLatin1Char('\n'), 0, 0).contains(program),
                 qPrintable(outcome.out));
    if (errStart.isEmpty()) {
        QCOMPARE(outcome.err, QString());
    } else {
        // Only the first line is held to the pattern; a usage text or a hint may follow it.
        const QString first = outcome.err.section(QLatin1Char('\n'), 0, 0);
        QVERIFY2(first.startsWith(errStart) && first.contains(errHolds), qPrintable(outcome.err));
    }
    // Every help text fits a terminal of 80 columns.
    QVERIFY2(longestLine(outcome.out).size() <= 80, qPrintable(longestLine(outcome.out)));
}

// The programs of this edition share one answer to --version: name, version and edition.
void TestProgramOptions::versionNamesTheEdition()
{
    // Unlike programs(), this list skips any program that isn't there, and it leaves
    // velmora-collector out.
    for (const QString &program : {QStringLiteral("velmora"), QStringLiteral("velmora-cli"),
                                   QStringLiteral("velmora-sim")}) {
        if (!QFileInfo(programPath(program)).isExecutable())
            continue;
        const CliOutcome outcome = runProgram(program, {"--version"});
        // The whole output is compared, not just its start as in standardOptions: with the edition
        // USER it has to end in "(USER edition)" and one line feed, with nothing after it.
        QCOMPARE(outcome.out,
                 program +
                     QStringLiteral(" %1 (%2 edition)\n").arg(VELMORA_VERSION, VELMORA_EDITION));
    }
}

void TestProgramOptions::usageListsEveryOption()
{
    const CliOutcome outcome = runProgram(QStringLiteral("velmora-cli"), {"--help"});
    QCOMPARE(outcome.exitCode, 0);
    // Options are looked for together with their placeholder, so "--count N" fails if the help
    // lists the option but no longer shows that it takes a value.
    QStringList options{"--port PORT", "--address N",  "--type K",   "--trace FILE", "--echo",
                        "--yes",       "--help",       "--version",  "--count N",    "--csv FILE",
                        "--data FILE", "--graph FILE", "--set-clock"};
    // Looked for in editions other than USER. "stitch " is a command rather than an option; its
    // trailing blank keeps a longer word that begins the same way from matching.
    if (factory())
        options += QStringList{"--self-cal yes|no", "--table FILE", "stitch "};
    for (const QString &option : options)
        QVERIFY2(outcome.out.contains(option), qPrintable(option));
}

void TestProgramOptions::cliWords_data()
{
    // Standard output is compared in full, so an empty text there means no output. Exit code 2
    // marks words that could not be taken, 1 a command that was understood but failed.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    // The first line of standard error (for a usage error; empty: not checked).
    QTest::addColumn<QString>("err");
    QTest::newRow("--port sim") << QStringList{"--port", "sim", "search"} << 0 << "05,18,200\n"
                                << QString();
    // Same result as the row above: both spellings have to deliver the same value.
    QTest::newRow("--port=sim") << QStringList{"--port=sim", "search"} << 0 << "05,18,200\n"
                                << QString();
    // Address 0 is refused by the command, not by the parser: exit 1 and a message on standard
    // output show that the value after "=" arrived.
    QTest::newRow("--address=0") << QStringList{"--port=sim", "--address=0", "read"} << 1
                                 << "Address Error\n"
                                 << QString();
    // The "--" itself must not be taken for the command; "read" after it still is.
    QTest::newRow("-- before the command")
        << QStringList{"--port", "sim", "--address", "0", "--", "read"} << 1 << "Address Error\n"
        << QString();
    // An option behind the command's name belongs to the command. Exit 1 instead of 2 shows that
    // --count=1 was accepted before the address failed.
    QTest::newRow("--count=1 after the command")
        << QStringList{"--port", "sim", "--address", "0", "read", "--count=1"} << 1
        << "Address Error\n"
        << QString();
    QTest::newRow("command --help")
        << QStringList{"gray", "--help"} << 0
        << "usage: velmora-cli [OPTIONS] gray x|y|z1|z2 [--data FILE] [--graph FILE]\n"
        << QString();
    // No such port exists, so exit 0 proves that the usage is printed without opening it.
    QTest::newRow("command --help, no port")
        << QStringList{"--port", "/dev/velmora-no-such-port", "download", "--help"} << 0
        << "usage: velmora-cli [OPTIONS] download FILE\n"
        << QString();
    // Right after the command's name --help prints the usage, as in the rows above; behind another
    // word, here x, it is an option that gray doesn't know.
    QTest::newRow("unknown option of a command")
        << QStringList{"--port", "sim", "--address", "5", "gray", "x", "--help"} << 2 << QString()
        << "velmora-cli: gray: unknown option --help";
    QTest::newRow("missing value of a command's option")
        << QStringList{"--port", "sim", "--address", "5", "read", "--count"} << 2 << QString()
        << "velmora-cli: read: --count needs a value";
    // The reverse of a missing value: --set-clock is a plain switch, so "=yes" is refused instead
    // of being ignored.
    QTest::newRow("value given to a switch")
        << QStringList{"--port", "sim", "snapshot", "restore", "a.json", "--set-clock=yes"} << 2
        << QString() << "velmora-cli: snapshot: --set-clock takes no value";
    QTest::newRow("refused words named")
        << QStringList{"--port", "sim", "--address", "5", "gray", "w"} << 2 << QString()
        << "velmora-cli: gray: cannot take w";
    QTest::newRow("missing value of an option")
        << QStringList{"--port"} << 2 << QString() << "velmora-cli: missing value after '--port'";
    // The word stands before the command, so the message names the program alone, without a
    // command such as "gray:" in it.
    QTest::newRow("unknown option") << QStringList{"--colour", "search"} << 2 << QString()
                                    << "velmora-cli: unknown option --colour";
    QTest::newRow("one dash") << QStringList{"-x", "search"} << 2 << QString()
                              << "velmora-cli: unknown option -x";
}

void TestProgramOptions::cliWords()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    // No display for these runs either, so a command line that needed one would fail here.
    const CliOutcome outcome = runCliIn(environmentWithoutDisplay(), arguments);
    QCOMPARE(outcome.exitCode, exitCode);
    QCOMPARE(outcome.out, out);
    if (!err.isEmpty()) {
        QCOMPARE(outcome.err.section(QLatin1Char('\n'), 0, 0), err);
        // Then the usage: the command's own where the command is known.
        QVERIFY2(outcome.err.section(QLatin1Char('\n'), 1, 1).startsWith("usage: velmora-cli"),
                 qPrintable(outcome.err));
    }
}

// Without a GUI application object the test itself runs where there is no display; what the
// programs see is set by environmentWithoutDisplay().
QTEST_GUILESS_MAIN(TestProgramOptions)
#include "tst_programoptions.moc"
