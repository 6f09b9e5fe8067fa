// velmora-cli end to end: options, output and exit status against the built-in simulated bus
// and against velmora-sim on a pseudo-terminal.
#include "link/link.h"

#include "clirun.h"
#include "ops/serialports.h"
#include "readingpattern.h"
#include "simprocess.h"
#include "usageerror.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSerialPortInfo>
#include <QTemporaryDir>

#include <QtTest>

#ifdef Q_OS_UNIX
#include <csignal>
#endif

namespace {

using Outcome = CliOutcome;

// The reset rows compare the whole of standard output with this text, so it has to match character
// for character, spelling and closing line feed included.
const QString kResetQuestionLine = QStringLiteral(
    "Do you want to reset all settings (set diameter as 1.5mm, set permitted error as 0.3mm, "
    "turn off the offset, turn off the reference, turn off the invert, turn off the swap, set "
    "clock the same as computer's time, set interval as 1 hour) and delete all data of "
    "pendulum cann't be recover?\n");

// One reading line: the time with seconds ending in 0, two spaces, the value line.
const QRegularExpression
    kReadingLine(QStringLiteral("^\\S*\\d\\d\\S*0(\\s?\\S*)?    X: .{8}  Y: .{8}  $"));

} // namespace

// Qt Test runs the private slots in the order they are declared and calls a test once for each row
// its _data slot adds. The tests share no state: each starts its own velmora-cli process, either
// on the built-in bus ("--port sim") or on the pseudo-terminal of a helper process started first,
// then checks output and exit status and, where one is written, the log file.
class TestCli : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void usageErrors_data();
    void usageErrors();
    void messagesAndStatus_data();
    void messagesAndStatus();
    void portThatCannotOpen();
    void helpPrintsUsage_data();
    void helpPrintsUsage();
    void listsPorts();
    void readCountOnSimulatedBus();
    void interruptEndsReadings();
    void ctrlCEndsReadingsOverPseudoTerminal();
    void searchOverPseudoTerminal();
    void readOverPseudoTerminal();
    void readGarbledValueOverPseudoTerminal();
    void entriesTheTypeHasNot_data();
    void entriesTheTypeHasNot();
    void readSeveralInTurnWithLog();
    void listThatCannotFitIsRefused_data();
    void listThatCannotFitIsRefused();
    void readLogNamesTheFile_data();
    void readLogNamesTheFile();
};

// When this slot fails, Qt Test skips all the other tests, so a missing program is reported once,
// with its path, and not by every test.
void TestCli::initTestCase()
{
    QVERIFY2(QFileInfo(cliPath()).isExecutable(), qPrintable(cliPath()));
}

// There is no column for an expected result: a row belongs here only if its arguments must end in
// a usage error.
void TestCli::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("nothing") << QStringList{};
    QTest::newRow("no command") << QStringList{"--port", "sim"};
    QTest::newRow("unknown command") << QStringList{"--port", "sim", "frobnicate"};
    QTest::newRow("unknown option") << QStringList{"--colour", "search"};
    QTest::newRow("search without port") << QStringList{"search"};
    QTest::newRow("option without value") << QStringList{"--port"};
    QTest::newRow("type 5") << QStringList{"--port", "sim", "--type", "5", "search"};
    QTest::newRow("type not a number") << QStringList{"--port", "sim", "--type", "x", "search"};
    // The port and the address are good in the count rows, so the count alone can be the cause of
    // the refusal.
    QTest::newRow("count not a number")
        << QStringList{"--port", "sim", "--address", "5", "read", "--count", "x"};
    QTest::newRow("count zero") << QStringList{"--port", "sim",     "--address", "5",
                                               "read",   "--count", "0"};
    QTest::newRow("count without value")
        << QStringList{"--port", "sim", "--address", "5", "read", "--count"};
    QTest::newRow("extra argument") << QStringList{"--port", "sim", "search", "now"};
    QTest::newRow("ports with argument") << QStringList{"ports", "all"};
    // The arguments are checked before the port is opened: a port that cannot be opened gives
    // a usage error, not its port message, when the command is malformed.
    const QStringList noPort{"--port", "/dev/velmora-no-such-port", "--address", "5"};
    QTest::newRow("bad count, no port") << noPort + QStringList{"read", "--count", "x"};
    QTest::newRow("unknown read option, no port") << noPort + QStringList{"read", "--cnt", "2"};
    QTest::newRow("search with argument, no port") << noPort + QStringList{"search", "now"};
    QTest::newRow("reset with argument, no port") << noPort + QStringList{"reset", "all"};
}

void TestCli::usageErrors()
{
    QFETCH(QStringList, arguments);
    VERIFY_USAGE_ERROR(runCli(arguments));
}

// The out column is the exact standard output, line feeds included. The input column is what the
// command reads as answers; an empty one means the input ends at once.
void TestCli::messagesAndStatus_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("out");
    QTest::addColumn<int>("exitCode");

    // The common start of most rows. It holds no address, so a row that needs one adds its own,
    // and a row without one tests what happens then.
    const QStringList sim{"--port", "sim"};
    // The simulated bus answers at 5, 18 and 200. Addresses are printed with at least two digits,
    // so 5 comes out as 05 while 200 stays as it is.
    QTest::newRow("search") << sim + QStringList{"search"} << QByteArray() << "05,18,200\n" << 0;
    // An address outside the range is a message on standard output and exit status 1, not a usage
    // error. 0 and 250 are both refused.
    QTest::newRow("read at 0") << sim + QStringList{"--address", "0", "read"} << QByteArray()
                               << "Address Error\n"
                               << 1;
    QTest::newRow("read at 250") << sim + QStringList{"--address", "250", "read"} << QByteArray()
                                 << "Address Error\n"
                                 << 1;
    QTest::newRow("read without address")
        << sim + QStringList{"read"} << QByteArray() << "Address Error\n"
        << 1;
    // The address is checked before the first question: even with --yes, which still prints the
    // questions in the rows further down, only the address message appears.
    QTest::newRow("reset at 300 asks nothing")
        << sim + QStringList{"--address", "300", "--yes", "reset"} << QByteArray()
        << "Address Error\n"
        << 1;
    // A No to the first question ends the command with status 1, and the second question is never
    // printed.
    QTest::newRow("reset, No first") << sim + QStringList{"--address", "5", "reset"}
                                     << QByteArray("n\n") << kResetQuestionLine << 1;
    // The end of the input counts as No, so a reset started without anyone to answer deletes
    // nothing.
    QTest::newRow("reset, end of input")
        << sim + QStringList{"--address", "5", "reset"} << QByteArray() << kResetQuestionLine << 1;
    // The full word is taken as well as the letter: "yes" gets past the first question, and "no"
    // stops at the second.
    QTest::newRow("reset, No second")
        << sim + QStringList{"--address", "5", "reset"} << QByteArray("yes\nno\n")
        << kResetQuestionLine + "Are you sure?\n"
        << 1;
    // Both questions need a Yes, in small or capital letters, before the reset is sent and its
    // result printed.
    QTest::newRow("reset, Yes twice")
        << sim + QStringList{"--address", "5", "reset"} << QByteArray("y\nY\n")
        << kResetQuestionLine + "Are you sure?\nReset OK!\n"
        << 0;
    // --yes answers both questions but does not silence them: they are printed as if they had been
    // asked. The options also stand in another order here, with --yes first.
    QTest::newRow("reset --yes on type 3")
        << QStringList{"--yes", "--type", "3", "--port", "sim", "--address", "200", "reset"}
        << QByteArray() << kResetQuestionLine + "Are you sure?\nReset OK!\n"
        << 0;
    // No readout answers at 7 on the simulated bus, so the questions are gone through and only the
    // reset itself fails, with status 1.
    QTest::newRow("reset of an absent readout")
        << sim + QStringList{"--address", "7", "--yes", "reset"} << QByteArray()
        << kResetQuestionLine + "Are you sure?\nReset Failed!\n"
        << 1;
    // The offset query's result box has a first line only: one line, no empty one after it.
    QTest::newRow("offset query x, result box of one line")
        << sim + QStringList{"--address", "5", "offset", "query", "x"} << QByteArray()
        << "The reference of X-Direction is +0.00000!\n"
        << 0;
    QTest::newRow("offset query z on type 3, result box of one line")
        << sim + QStringList{"--type", "3", "--address", "5", "offset", "query", "z"}
        << QByteArray() << "The offset of Z-Direction is +0.00000!\n"
        << 0;
}

// The output is compared before the exit status because a failed QCOMPARE leaves the function: the
// text tells more about what went wrong than a number does.
void TestCli::messagesAndStatus()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QString, out);
    QFETCH(int, exitCode);
    const Outcome outcome = runCli(arguments, input);
    QCOMPARE(outcome.out, out);
    QCOMPARE(outcome.exitCode, exitCode);
}

void TestCli::portThatCannotOpen()
{
    const Outcome outcome = runCli({"--port", "/dev/velmora-no-such-port", "search"});
    QCOMPARE(outcome.exitCode, 1);
    // Empty parts are kept on purpose: "text\nreason\n" splits into the text, the reason and an
    // empty string after the last line feed, which makes three.
    const QStringList lines = outcome.out.split(QLatin1Char('\n'));
    // The fixed text, the system's reason on a line of its own, the final line break.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), QStringLiteral("The Commport is error,please change!"));
    // The wording of the reason depends on the system, so the test asks only that there is one.
    QVERIFY(!lines.at(1).trimmed().isEmpty());
}

void TestCli::helpPrintsUsage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("--help") << QStringList{"--help"};
    QTest::newRow("-h") << QStringList{"-h"};
    // The arguments would make a complete search without --help, so this row shows that the help
    // wins over a command that could run.
    QTest::newRow("after other options") << QStringList{"--port", "sim", "--help", "search"};
}

// Asked for, the usage text is the answer (on standard output, exit 0), not a usage error;
// nothing is run.
void TestCli::helpPrintsUsage()
{
    QFETCH(QStringList, arguments);
    const Outcome outcome = runCli(arguments);
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.err, QString());
    QVERIFY2(outcome.out.startsWith(QStringLiteral("usage: velmora-cli ")),
             qPrintable(outcome.out));
    QVERIFY(!outcome.out.contains(QStringLiteral("Searching")));
}

void TestCli::listsPorts()
{
    // Exactly the ports the system lists, one a line, the name first: nothing at all (and exit
    // 0) on a machine without serial ports.
    QString expected;
    // The expected text comes from the library's own port list and line format, so the test holds
    // on any machine. The list is taken just before the command runs; a port that appears or goes
    // in between makes the two differ.
    for (const velmora::SerialPortEntry &port : velmora::serialPorts())
        expected += velmora::portListLine(port) + QLatin1Char('\n');
    const Outcome outcome = runCli({"ports"});
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.err, QString());
    QCOMPARE(outcome.out, expected);
}

void TestCli::readCountOnSimulatedBus()
{
    const Outcome outcome = runCli({"--port", "sim", "--address", "18", "read", "--count", "2"});
    QCOMPARE(outcome.exitCode, 0);
    const QStringList lines = outcome.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    for (const QString &line : lines)
        QVERIFY2(kReadingLine.match(line).hasMatch(), qPrintable(line));
}

// Without --count the readings go on until the process is told to stop. On Unix, terminate() sends
// SIGTERM, which the command has to turn into an orderly end with status 0.
void TestCli::interruptEndsReadings()
{
    QProcess process;
    process.start(cliPath(), {"--port", "sim", "--address", "5", "read"});
    QVERIFY(process.waitForStarted(5000));
    // waitForStarted() tells only that the process exists. The pause gives it time to set up its
    // signal handling and begin reading before it is told to stop.
    QTest::qWait(500);
    process.terminate();
    QVERIFY(process.waitForFinished(5000));
    // A process killed by the signal would be reported as CrashExit, so this tells a handled
    // signal from a fatal one.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
}

// Ctrl+C ends the readings as the Stop button does: the run ends at once, and well.
void TestCli::ctrlCEndsReadingsOverPseudoTerminal()
{
#ifndef Q_OS_UNIX
    QSKIP("An interrupt is sent to another process with kill()");
#else
    SimProcess sim({"--addresses", "18"});
    QString error;
    QVERIFY2(sim.start(&error), qPrintable(error));
    QProcess cli;
    cli.start(cliPath(), {"--port", sim.devicePath(), "--address", "18", "read"});
    QVERIFY(cli.waitForStarted(5000));
    QByteArray out;
    QElapsedTimer timer;
    timer.start();
    // The interrupt must fall among running readings, so the loop first waits for one complete
    // line. Output is gathered in pieces because a read may end in the middle of a line, and the
    // one-second wait lets the time limit be checked.
    while (!out.contains('\n') && timer.elapsed() < 30000) {
        cli.waitForReadyRead(1000);
        out += cli.readAllStandardOutput();
    }
    QVERIFY2(out.contains('\n'), "no reading from the live readings");
    ::kill(pid_t(cli.processId()), SIGINT);
    QVERIFY(cli.waitForFinished(10000));
    // Lines printed between the last read and the exit are still in the pipe. They are added so
    // that the check below also covers the last line, which must not be cut off by the interrupt.
    out += cli.readAllStandardOutput();
    QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
    QCOMPARE(cli.exitCode(), 0);
    const QStringList lines = QString::fromLocal8Bit(out).split('\n', Qt::SkipEmptyParts);
    for (const QString &line : lines)
        QVERIFY2(kReadingLine.match(line).hasMatch(), qPrintable(line));
#endif
}

void TestCli::searchOverPseudoTerminal()
{
    // Answers out of order are still all listed, lowest first.
    SimProcess sim({"--addresses", "5,18,200", "--search-order", "200,18,5"});
    QString error;
    QVERIFY2(sim.start(&error), qPrintable(error));
    const Outcome outcome = runCli({"--port", sim.devicePath(), "search"});
    QCOMPARE(outcome.out, QStringLiteral("05,18,200\n"));
    QCOMPARE(outcome.exitCode, 0);
}

// Type 3 adds a Z part after Y, which is why kReadingLine, ending after Y, is not used here. The
// pattern is anchored at the end of the line only and leaves the time unchecked.
void TestCli::readOverPseudoTerminal()
{
    SimProcess sim({"--addresses", "18", "--type", "3"});
    QString error;
    QVERIFY2(sim.start(&error), qPrintable(error));
    const Outcome outcome = runCli(
        {"--port", sim.devicePath(), "--type", "3", "--address", "18", "read", "--count", "2"});
    QCOMPARE(outcome.exitCode, 0);
    const QStringList lines = outcome.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    for (const QString &line : lines)
        QVERIFY2(line.contains(QRegularExpression("    X: .{8}  Y: .{8}  " + zPartPattern() + "$")),
                 qPrintable(line));
}

void TestCli::readGarbledValueOverPseudoTerminal()
{
    // Whole value replies of printable garbage: listed as they came, a failed reading, and the
    // log holds the fields as received with the status that says so.
    SimProcess sim({"--addresses", "18", "--garbage"});
    QString error;
    QVERIFY2(sim.start(&error), qPrintable(error));
    QTemporaryDir dir;
    const QString log = dir.filePath("readings.csv");
    const Outcome outcome = runCli(
        {"--port", sim.devicePath(), "--address", "18", "read", "--count", "1", "--csv", log});
    QCOMPARE(outcome.exitCode, 1);
    // The garbage cannot be known beforehand, so the two eight-character fields are captured from
    // the printed line and looked for again in the log.
    const QRegularExpressionMatch line =
        QRegularExpression("^\\S+    X: (.{8})  Y: (.{8})  \n$").match(outcome.out);
    QVERIFY2(line.hasMatch(), qPrintable(outcome.out));
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    // Only the end of the row is compared, since it starts with the time. With fields abcdefgh and
    // ijklmnop the row ends in ",18,1,abcdefgh,ijklmnop,,,not a number"; the empty fields are z1
    // and z2. Both values go into one arg() call, which fills the places in a single pass, so a
    // "%2" within the garbage is not taken for a place.
    QVERIFY2(
        lines.at(1).endsWith(
            QStringLiteral(",18,1,%1,%2,,,not a number").arg(line.captured(1), line.captured(2))),
        qPrintable(lines.at(1)));
}

// The "what" column is the end of the expected message, after "has no". Each row pairs a
// well-formed command with a type that lacks the line, row or direction it names.
void TestCli::entriesTheTypeHasNot_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<QString>("what");
    QTest::newRow("gray y on type 4") << "4" << QStringList{"gray", "y"} << "y line";
    // Type 3 is left out because it is the type with Z values.
    for (const char *type : {"1", "2", "4"}) {
        QTest::addRow("gray z1 on type %s", type) << type << QStringList{"gray", "z1"} << "z1 line";
        QTest::addRow("gray z2 on type %s", type) << type << QStringList{"gray", "z2"} << "z2 line";
    }
    QTest::newRow("offset query z on type 1")
        << "1" << QStringList{"offset", "query", "z"} << "z row";
    QTest::newRow("reference set y on type 4")
        << "4" << QStringList{"reference", "set", "y", "1"} << "y row";
    QTest::newRow("invert query swap on type 4")
        << "4" << QStringList{"invert", "query", "swap"} << "swap row";
    QTest::newRow("invert set z on type 2")
        << "2" << QStringList{"invert", "set", "z", "true"} << "z row";
    // The stitch and calibration rows are added outside the user edition only; the rows above hold
    // for both editions.
    if (velmora::isUserEdition())
        return;
    // Type 2 is the one left out here, so stitching is refused for the other three types.
    for (const char *type : {"1", "3", "4"}) {
        QTest::addRow("stitch query on type %s", type)
            << type << QStringList{"stitch", "query"} << "stitching location";
    }
    QTest::newRow("stitch set on type 1")
        << "1" << QStringList{"stitch", "set", "10"} << "stitching location";
    QTest::newRow("calibration y on type 4")
        << "4" << QStringList{"calibration", "y", "measure", "0"} << "y direction";
    for (const char *type : {"1", "2", "4"}) {
        QTest::addRow("calibration z download on type %s", type)
            << type << QStringList{"calibration", "z", "download"} << "z direction";
    }
}

// The refusal must come before anything is sent: --yes rules out a stop at a question, and the
// peer at the other end would show any line that reached it.
void TestCli::entriesTheTypeHasNot()
{
    QFETCH(QString, type);
    QFETCH(QStringList, command);
    QFETCH(QString, what);
    // A device that answers the first line it receives and then hangs up: still there after
    // the command, it received nothing.
    SimProcess peer({"--reply", ":05\\r\\n", "--hang-up-after", "1"}, "faultpeer");
    QString error;
    QVERIFY2(peer.start(&error), qPrintable(error));
    const Outcome outcome =
        runCli(QStringList{"--port", peer.devicePath(), "--type", type, "--address", "5", "--yes"} +
               command);
    // Status 2 stands for a malformed command, as opposed to 1 for a command that ran and failed.
    QCOMPARE(outcome.exitCode, 2);
    QCOMPARE(outcome.out, QString());
    QVERIFY2(outcome.err.startsWith("velmora-cli: instrument type " + type + " has no " + what +
                                    "\nusage: velmora-cli"),
             qPrintable(outcome.err));
    // waitForFinished() returning false means the peer is still running. The 300 ms leave a peer
    // that did get a line the time to hang up and exit.
    QVERIFY(!peer.process().waitForFinished(300));
}

void TestCli::readSeveralInTurnWithLog()
{
    SimProcess sim({"--addresses", "5,18,200", "--type", "3"});
    QString error;
    QVERIFY2(sim.start(&error), qPrintable(error));
    QTemporaryDir dir;
    const QString log = dir.filePath("readings.csv");
    const QStringList arguments{"--port",    sim.devicePath(), "--type", "3",
                                "--address", "5,18,200",       "read",   "--count",
                                "2",         "--csv",          log};
    const Outcome outcome = runCli(arguments);
    QCOMPARE(outcome.exitCode, 0);
    const QStringList lines = outcome.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Three readouts, read twice each, give six lines.
    QCOMPARE(lines.size(), 6);
    // Each pass reads the readouts in the order given; every line is the reading line led by
    // the address and a blank.
    const QStringList leads{"05 ", "18 ", "200 "};
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        QVERIFY2(line.startsWith(leads.at(i % 3)), qPrintable(line));
        QVERIFY2(line.contains(QRegularExpression("    X: .{8}  Y: .{8}  " + zPartPattern() + "$")),
                 qPrintable(line));
    }
    // The log: a header, then the same readings with their addresses, in the same order.
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList logLines =
        QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(logLines.size(), 7);
    QCOMPARE(logLines.at(0), QStringLiteral("time,address,type,x,y,z1,z2,status"));
    // The log holds plain numbers: 5 here, where the printed line is led by 05.
    const QStringList addresses{"5", "18", "200"};
    // Row 0 is the header, hence the shift by one: row 4 gives (4 - 1) % 3 = 0, the first readout
    // of the second pass, address 5.
    for (int i = 1; i < logLines.size(); ++i) {
        const QStringList fields = logLines.at(i).split(QLatin1Char(','));
        QCOMPARE(fields.size(), 8);
        QCOMPARE(fields.at(1), addresses.at((i - 1) % 3));
        QCOMPARE(fields.at(2), QStringLiteral("3"));
        QCOMPARE(fields.at(7), QStringLiteral("ok"));
    }
}

// A type 3 list is refused at a much smaller number of readouts than a type 1 list. The rows pin
// that these lengths are refused, not where the limit lies.
void TestCli::listThatCannotFitIsRefused_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("readouts");
    QTest::newRow("type 1, 47") << "1" << 47;
    QTest::newRow("type 3, 19") << "3" << 19;
}

void TestCli::listThatCannotFitIsRefused()
{
    QFETCH(QString, type);
    QFETCH(int, readouts);
    QStringList addresses;
    // The addresses run from 1 without a repeat and stay far below the 250 that is refused as an
    // address, so only the length of the list can be at fault.
    for (int a = 1; a <= readouts; ++a)
        addresses.append(QString::number(a));
    const Outcome outcome = runCli({"--port", "sim", "--type", type, "--address",
                                    addresses.join(QLatin1Char(',')), "read", "--count", "1"});
    // A list that is too long is refused as a usage error, with nothing on standard output: no
    // reading is taken first.
    QCOMPARE(outcome.exitCode, 2);
    QCOMPARE(outcome.out, QString());
    QVERIFY2(outcome.err.contains(QStringLiteral("do not fit in one ten-second pass")),
             qPrintable(outcome.err));
}

void TestCli::readLogNamesTheFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("readArguments");
    QTest::addColumn<bool>("interrupt");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("written");
    QTest::newRow("count reached")
        << "readings.csv" << QStringList{"--count", "2"} << false << 0 << true;
    // No --count is given, so this run ends only through the signal and must still finish its log
    // and exit with 0.
    QTest::newRow("Ctrl+C after two lines") << "readings.csv" << QStringList{} << true << 0 << true;
    // The test's folder is new and has no subfolder "missing", so the log cannot be created there.
    QTest::newRow("log that cannot be opened")
        << "missing/readings.csv" << QStringList{"--count", "1"} << false << 1 << false;
}

// The log of `read --csv` is named on standard error once the run has written it whole, with
// its full path; standard output keeps only the readings.
void TestCli::readLogNamesTheFile()
{
    QFETCH(QString, file);
    QFETCH(QStringList, readArguments);
    QFETCH(bool, interrupt);
    QFETCH(int, exitCode);
    QFETCH(bool, written);
#ifndef Q_OS_UNIX
    // Only the row with the interrupt is skipped; the other two need no signal and run on every
    // system.
    if (interrupt)
        QSKIP("An interrupt is sent to another process with kill()");
#endif
    SimProcess sim({"--addresses", "18"});
    QString error;
    QVERIFY2(sim.start(&error), qPrintable(error));
    QTemporaryDir dir;
    QProcess cli;
    // The file is given as typed, relative to the folder the command runs in.
    cli.setWorkingDirectory(dir.path());
    cli.start(cliPath(), QStringList{"--port", sim.devicePath(), "--address", "18", "read"} +
                             readArguments + QStringList{"--csv", file});
    QVERIFY(cli.waitForStarted(5000));
    QByteArray out;
    if (interrupt) {
        QElapsedTimer timer;
        timer.start();
        // Line feeds are counted, so two whole lines have been printed before the signal is sent.
        // The check further down asks for at least two.
        while (out.count('\n') < 2 && timer.elapsed() < 60000) {
            cli.waitForReadyRead(1000);
            out += cli.readAllStandardOutput();
        }
        QVERIFY2(out.count('\n') >= 2, "no two readings from the live readings");
#ifdef Q_OS_UNIX
        ::kill(pid_t(cli.processId()), SIGINT);
#endif
    }
    QVERIFY(cli.waitForFinished(60000));
    // In the rows without an interrupt nothing has been read so far, and this call takes the whole
    // output.
    out += cli.readAllStandardOutput();
    QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
    QCOMPARE(cli.exitCode(), exitCode);

    const QStringList outLines = QString::fromUtf8(out).split('\n', Qt::SkipEmptyParts);
    const QStringList errLines =
        QString::fromUtf8(cli.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    // The command is given "readings.csv" but has to report the full path, which is built here
    // from the folder it runs in.
    const QString wrote = QStringLiteral("Wrote ") + QDir::toNativeSeparators(dir.filePath(file));
    // The failed log must be the only line printed: the command gives up before the first reading,
    // not after it.
    if (!written) {
        QVERIFY2(errLines.filter(QStringLiteral("Wrote")).isEmpty(),
                 qPrintable(errLines.join('\n')));
        QCOMPARE(outLines.size(), 1);
        QVERIFY2(outLines.first().startsWith(QStringLiteral("Log stopped: cannot write")),
                 qPrintable(outLines.first()));
        return;
    }
    // Named once, after the readings, and never among them.
    QCOMPARE(errLines.filter(QStringLiteral("Wrote")), QStringList{wrote});
    QCOMPARE(errLines.last(), wrote);
    // A run with --count 2 prints exactly two lines, while the interrupted one may print more
    // before the signal takes effect.
    QVERIFY(outLines.size() >= 2);
    for (const QString &line : outLines)
        QVERIFY2(kReadingLine.match(line).hasMatch(), qPrintable(line));
    // Every reading printed is in the file, below its header.
    QFile log(dir.filePath(file));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QStringList logLines = QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
    // Two printed readings make three lines in the file. An interrupt that fell between printing a
    // reading and logging it would break this equality.
    QCOMPARE(logLines.size(), outLines.size() + 1);
}

// The guiless main creates a QCoreApplication, so no display is needed. The moc file is included
// after it because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
