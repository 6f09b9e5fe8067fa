// velmora-cli --trace and velmora-sim --trace against each other on a pseudo-terminal: the frames
// one side sent are the frames the other received, and the trace changes no output.
#include "clirun.h"
#include "simprocess.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <sys/resource.h>

#include <csignal>
#endif

namespace {

// The (direction, text) of every frame and reply of a trace, the text as it went: the field of
// a line that starts with ":".
QStringList exchanged(const QString &trace, bool swapDirections)
{
    // One entry per frame in the order of the trace, such as "sent :FF01FF<CR><LF>". Times and
    // addresses are left out, because the two sides note a frame at different moments.
    QStringList result;
    for (const QString &line : trace.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // Columns are at least two blanks apart, so single blanks inside a column survive: "value
        // query X/Y" stays one field. The time is field 0 and the direction field 1; value() gives
        // an empty string for a shorter line, which is then skipped.
        const QStringList fields = line.split(QRegularExpression(QStringLiteral(" {2,}")));
        QString direction = fields.value(1);
        if (direction != QLatin1String("sent") && direction != QLatin1String("received"))
            continue;
        // What the simulator sent is what the tool received, so one side is turned round before
        // the lists are compared.
        if (swapDirections)
            direction = direction == QLatin1String("sent") ? QStringLiteral("received")
                                                           : QStringLiteral("sent");
        for (const QString &field : fields) {
            // The first such field is the frame. The time has colons too, but doesn't start with
            // one.
            if (field.startsWith(QLatin1Char(':'))) {
                result.append(direction + QLatin1Char(' ') + field);
                break;
            }
        }
    }
    return result;
}

// A file that can't be opened reads as empty, so a missing trace shows up as missing frames.
// Latin-1 turns each byte into one character, which lets the check for printable ASCII see stray
// bytes that UTF-8 decoding could merge.
QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

} // namespace

// The frame comparison runs once per row against a SimProcess; the other slots use the port name
// "sim" and need no second process.
class TestTraceCli : public QObject
{
    Q_OBJECT

private slots:
    void bothSidesShowTheSameFrames_data()
    {
        QTest::addColumn<QStringList>("simArguments");
        QTest::addColumn<QStringList>("cliArguments");
        QTest::addColumn<QStringList>("expected");
        // The replies are expected in the order the simulator was told, 200, 18, 5, so the trace
        // has to keep the order of arrival. Address 5 is written with two digits, as 05.
        QTest::newRow("search") << QStringList{"--search-order", "200,18,5"}
                                << QStringList{"search"}
                                << QStringList{"sent all search", "received 200 search",
                                               "received 18 search", "received 05 search"};
        // The reply is altered at its sixth character, yet the trace still has to name its address
        // and command.
        QTest::newRow("wrong echo")
            << QStringList{"--wrong-echo", "6"}
            << QStringList{"--address", "5", "offset", "set", "x", "0.5"}
            << QStringList{"sent 05 offset set X", "received 05 offset set X"};
        // Each invert and swap frame by its own name, a set's apart from its query's.
        QTest::newRow("swap set") << QStringList{}
                                  << QStringList{"--address", "5", "invert", "set", "swap", "true"}
                                  << QStringList{"sent 05 swap set", "received 05 swap set"};
        QTest::newRow("invert set")
            << QStringList{} << QStringList{"--address", "5", "invert", "set", "y", "false"}
            << QStringList{"sent 05 invert set Y", "received 05 invert set Y"};
        QTest::newRow("invert query")
            << QStringList{} << QStringList{"--address", "5", "invert", "query", "x"}
            << QStringList{"sent 05 invert query X", "received 05 invert query X"};
        QTest::newRow("reading") << QStringList{}
                                 << QStringList{"--address", "18", "read", "--count", "1"}
                                 << QStringList{"sent 18 value query X/Y",
                                                "received 18 value query X/Y"};
    }

    // Runs the same command twice against one simulator, first with a trace and then without, and
    // then compares the outputs, the frames of both traces and the named columns of the tool's
    // trace.
    void bothSidesShowTheSameFrames()
    {
        QFETCH(QStringList, simArguments);
        QFETCH(QStringList, cliArguments);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        const QString simTrace = dir.filePath(QStringLiteral("sim.trace"));
        const QString cliTrace = dir.filePath(QStringLiteral("cli.trace"));
        CliOutcome withTrace;
        CliOutcome without;
        {
            SimProcess sim(QStringList{"--trace", simTrace} + simArguments);
            QString error;
            QVERIFY2(sim.start(&error), qPrintable(error));
            // The traced run must come first: the frames of both runs end up in the simulator's
            // trace, and the comparison below takes them from its beginning.
            withTrace =
                runCli(QStringList{"--port", sim.devicePath(), "--trace", cliTrace} + cliArguments);
            without = runCli(QStringList{"--port", sim.devicePath()} + cliArguments);
            // Both traces are read after the simulator has been stopped, so its file is no longer
            // being written.
            sim.stop();
        }
        // The trace changes no message and no exit status.
        QCOMPARE(withTrace.exitCode, without.exitCode);
        QCOMPARE(withTrace.out.split(QLatin1Char('\n')).size(),
                 without.out.split(QLatin1Char('\n')).size());
        // Two readings need not show the same text, so for "read" the number of lines has to do.
        if (!cliArguments.contains(QStringLiteral("read")))
            QCOMPARE(withTrace.out, without.out);

        const QString cliSide = readAll(cliTrace);
        const QString simSide = readAll(simTrace);
        const QStringList cliFrames = exchanged(cliSide, false);
        // The simulator saw both runs; the first is the traced one.
        const QStringList simFrames = exchanged(simSide, true).mid(0, cliFrames.size());
        // For the search row the tool's trace holds 4 frames, one sent and three received. The
        // simulator's holds those and the ones of the second run, and mid(0, 4) keeps the first 4.
        QCOMPARE(simFrames, cliFrames);
        // Without this count two empty traces would pass as equal.
        QCOMPARE(cliFrames.size(), expected.size());
        // Direction, address and command of each line, on the tool's side.
        QStringList named;
        for (const QString &line : cliSide.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            // Fields 1 to 3 are direction, address and command: "sent", "all" and "search" become
            // "sent all search". Lines about the port have another word in field 1 and drop out.
            const QStringList fields = line.split(QRegularExpression(QStringLiteral(" {2,}")));
            if (fields.value(1) == QLatin1String("sent") ||
                fields.value(1) == QLatin1String("received"))
                named.append(fields.mid(1, 3).join(QLatin1Char(' ')));
        }
        QCOMPARE(named, expected);
        // currentDataTag() is a plain C string; QLatin1String makes this a comparison of text, not
        // of pointers.
        if (QTest::currentDataTag() == QLatin1String("wrong echo"))
            QVERIFY2(cliSide.contains(QStringLiteral("wrong echo at character 6")),
                     qPrintable(cliSide));
        QVERIFY(cliSide.contains(
            QRegularExpression(QStringLiteral("  port +opened /dev/\\S+ 9600,N,8,1\n"))));
        QVERIFY(cliSide.contains(QRegularExpression(QStringLiteral("  port +closed\n"))));
        // Nothing raw in either trace: printable ASCII and line feeds only.
        for (const QString &side : {cliSide, simSide})
            QVERIFY(!side.contains(QRegularExpression(QStringLiteral("[^\\x20-\\x7E\\n]"))));
    }

    void traceToStandardError()
    {
        // "-" sends the trace to standard error, so standard output must hold the result alone and
        // stay usable in a pipe.
        const CliOutcome outcome = runCli({"--port", "sim", "--trace", "-", "search"});
        QCOMPARE(outcome.exitCode, 0);
        QCOMPARE(outcome.out, QStringLiteral("05,18,200\n"));
        // The 9 characters are the 7 of ":FF01FF" and the two line end characters, which the trace
        // spells out as <CR><LF> but counts as one each.
        QVERIFY2(outcome.err.contains(QRegularExpression(
                     QStringLiteral("\\d\\d:\\d\\d:\\d\\d\\.\\d{3}  sent       all  search +"
                                    ":FF01FF<CR><LF>  9 characters"))),
                 qPrintable(outcome.err));
    }

    void aTraceThatCannotBeWrittenFailsTheCommandAfterItsResult()
    {
#ifndef Q_OS_UNIX
        QSKIP("a file that cannot grow is made with the POSIX file size limit");
#else
        // velmora-cli may make its trace but not write a byte into it, as on a disk that is
        // full (a device such as /dev/full is refused before the command runs).
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("trace.txt"));
        QProcess process;
        // This runs in the child between fork and exec, so the limit binds velmora-cli and not the
        // test. Exceeding it raises SIGXFSZ, which ends a process by default; ignored, which exec
        // preserves, it lets the write fail with an error the program can report.
        process.setChildProcessModifier([] {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit none{};
            // Reading the limits first keeps the hard limit as it is. A soft limit of 0 still lets
            // a file be created, and it doesn't apply to the pipes that carry the program's
            // output.
            getrlimit(RLIMIT_FSIZE, &none);
            none.rlim_cur = 0;
            setrlimit(RLIMIT_FSIZE, &none);
        });
        process.start(cliPath(), {"--port", "sim", "--trace", path, "search"});
        QVERIFY(process.waitForFinished(60000));
        const QString out = QString::fromUtf8(process.readAllStandardOutput());
        const QString err = QString::fromUtf8(process.readAllStandardError());
        // The search succeeds, but a trace that could not be written still turns the exit code
        // into 1.
        QCOMPARE(process.exitCode(), 1);
        // The search itself ran as ever.
        QCOMPARE(out, QStringLiteral("05,18,200\n"));
        // The reason is the system's, in the system's language ("File too large" in English).
        QCOMPARE(err.count(QStringLiteral("velmora-cli: cannot write the trace %1: ").arg(path)),
                 1);
        // The English wording is checked unless LC_ALL starts with "de"; then the count above,
        // which stops before the reason, has to do.
        QVERIFY2(qEnvironmentVariable("LC_ALL").startsWith(QLatin1String("de")) ||
                     err.contains(
                         QStringLiteral("cannot write the trace %1: File too large\n").arg(path)),
                 qPrintable(err));
#endif
    }

    void thePortIsOpenedOnceInTheTrace()
    {
        // The snapshot commands read the settings through a tap between link and port.
        QTemporaryDir dir;
        const QString settings = dir.filePath(QStringLiteral("settings.json"));
        const QString tracePath = dir.filePath(QStringLiteral("trace.txt"));
        // The order matters: save writes the settings file that diff and restore then read.
        const QList<QStringList> commands{{"snapshot", "save", settings},
                                          {"snapshot", "diff", settings},
                                          {"--yes", "snapshot", "restore", settings}};
        for (const QStringList &command : commands) {
            // All three commands use the same trace path. The counts of 1 below therefore also
            // need each run to start its trace afresh: lines appended to the old ones would give 2
            // openings at the second command.
            const CliOutcome outcome = runCli(
                QStringList{"--port", "sim", "--address", "5", "--trace", tracePath} + command);
            QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.out + outcome.err));
            const QString trace = readAll(tracePath);
            QCOMPARE(trace.count(QRegularExpression(QStringLiteral("  port +opened "))), 1);
            QCOMPARE(trace.count(QRegularExpression(QStringLiteral("  port +closed\n"))), 1);
        }
    }

    void anEmptyTraceNameIsAUsageError()
    {
        // The empty word is a value that was given, so the message differs from the one for a
        // missing value, and the exit code is 2.
        const CliOutcome outcome = runCli({"--port", "sim", "--trace", "", "search"});
        QCOMPARE(outcome.exitCode, 2);
        QVERIFY(outcome.out.isEmpty());
        QVERIFY2(outcome.err.startsWith(QStringLiteral("velmora-cli: --trace needs a file name")),
                 qPrintable(outcome.err));
    }

    void anUnwritableTraceSendsNothing()
    {
        const CliOutcome outcome =
            runCli({"--port", "sim", "--trace", "/nonexistent-dir/trace.txt", "search"});
        // Exit 1, not 2: the words are in order, but the file can't be made. The empty standard
        // output sets this apart from a trace that fails while being written, where the search
        // result still appears.
        QCOMPARE(outcome.exitCode, 1);
        QVERIFY(outcome.out.isEmpty());
        QVERIFY(outcome.err.contains(QStringLiteral("cannot write the trace")));
    }
};

QTEST_GUILESS_MAIN(TestTraceCli)
#include "tst_tracecli.moc"
