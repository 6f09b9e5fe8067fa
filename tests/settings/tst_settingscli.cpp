// The settings commands of velmora-cli end to end against velmora-sim on a pseudo-terminal:
// what is printed and the exit status, for successes, refused input, faults and usage errors.
#include "link/link.h"

#include "clirun.h"
#include "simprocess.h"
#include "usageerror.h"

#include <QProcess>
#include <QRegularExpression>

#include <QtTest>

namespace {

using Run = CliOutcome;

} // namespace

// Tests the settings commands as a user runs them. Qt Test calls each slot ending in _data to fill
// a table, then runs the slot of the same name once per row, and QFETCH reads the columns by name
// and type, so an addColumn and its QFETCH must change together. The first two pairs start a fresh
// simulator for each row, so no row depends on settings left by another.
class TestSettingsCli : public QObject
{
    Q_OBJECT
private slots:
    void commands_data();
    void commands();
    void refusedChangesNothing_data();
    void refusedChangesNothing();
    void usageErrors_data();
    void usageErrors();
};

// One row is one run of the program: options for the simulator, the command line, what is typed,
// the printed text and the exit status. The expected text is a pattern, so a literal dot, plus
// sign or question mark in a message needs a backslash.
void TestSettingsCli::commands_data()
{
    QTest::addColumn<QStringList>("simArguments");
    QTest::addColumn<QStringList>("arguments");
    // Bytes for the program's standard input. Only the clock row that answers No types something;
    // the others pass an empty array.
    QTest::addColumn<QByteArray>("input");
    // A regular expression over the whole of standard output.
    QTest::addColumn<QString>("out");
    // In this table 0 is a finished command, 1 a refused value, a No or a failed exchange, and 2 a
    // usage error.
    QTest::addColumn<int>("exitCode");

    const QStringList bus{"--addresses", "5"};
    const QStringList at5{"--address", "5"};
    QTest::newRow("address") << bus << at5 + QStringList{"address", "12"} << QByteArray()
                             << "New Address Setting Successfully\n"
                             << 0;
    // The bus needs two readouts here, since the refusal depends on 18 being occupied by one other
    // than the readout at 5.
    QTest::newRow("address, new taken")
        << QStringList{"--addresses", "5,18"} << at5 + QStringList{"address", "18"} << QByteArray()
        << "Address 18 is already used by another readout\\. The address was not changed\\.\n"
        << 1;
    // 12 would be a free address on this bus, so the refusal can only come from the letters behind
    // the number.
    QTest::newRow("address, new with text after") << bus << at5 + QStringList{"address", "12abc"}
                                                  << QByteArray() << "New Address Input Error\n"
                                                  << 1;
    // A fraction is accepted as an address, unlike a number with letters behind it. The row
    // compares the success text and the status.
    QTest::newRow("address 0.6 is 1") << bus << at5 + QStringList{"address", "0.6"} << QByteArray()
                                      << "New Address Setting Successfully\n"
                                      << 0;
    // A malformed address option counts as refused input with status 1 and the message on standard
    // output, not as a usage error with status 2.
    QTest::newRow("--address with text after")
        << bus << QStringList{"--address", "5x", "offset", "set", "x", "1"} << QByteArray()
        << "Address Error\n"
        << 1;
    QTest::newRow("wire set with a comma") << bus << at5 + QStringList{"wire", "set", "1,5", "0.3"}
                                           << QByteArray() << "Diameter Input Error\n"
                                           << 1;
    QTest::newRow("offset set x 1,5") << bus << at5 + QStringList{"offset", "set", "x", "1,5"}
                                      << QByteArray() << "Offset Input Error\n"
                                      << 1;
    // An empty value is still an argument, so it is refused as input. Leaving the value out
    // altogether is the usage error tested further down.
    QTest::newRow("offset set x empty") << bus << at5 + QStringList{"offset", "set", "x", ""}
                                        << QByteArray() << "Offset Input Error\n"
                                        << 1;
    QTest::newRow("reference set x 12abc")
        << bus << at5 + QStringList{"reference", "set", "x", "12abc"} << QByteArray()
        << "Reference Input Error\n"
        << 1;
    // The refusal names the old address, which comes from the address option, and not the new one
    // given to the command.
    QTest::newRow("address, old 300") << bus << QStringList{"--address", "300", "address", "0"}
                                      << QByteArray() << "Old Address Input Error\n"
                                      << 1;
    // An answer that comes too late is reported with the command's own failure text. The silent
    // wire row below expects the general communication error instead.
    QTest::newRow("address, late answer")
        << bus + QStringList{"--delay", "400"} << at5 + QStringList{"address", "12"} << QByteArray()
        << "New Address Setting Failed\n"
        << 1;
    QTest::newRow("wire set") << bus << at5 + QStringList{"wire", "set", "1.5", "0.3"}
                              << QByteArray() << "Diameter Parameters Setted OK\n"
                              << 0;
    // The wire frame carries the diameter as two digits of tenths, 15 for 1.5 mm. 10 mm would be
    // 100 tenths and need a third digit.
    QTest::newRow("wire set 10 mm") << bus << at5 + QStringList{"wire", "set", "10", "0.3"}
                                    << QByteArray() << "Diameter Input Error\n"
                                    << 1;
    QTest::newRow("wire set, silent")
        << bus + QStringList{"--silent"} << at5 + QStringList{"wire", "set", "1.5", "0.3"}
        << QByteArray() << "Comm Error\n"
        << 1;
    // The simulator starts with 1.5 mm, 0.3 mm and self calibration on. The first sentence is
    // escaped because its dots are literal; the appended part is already a pattern and must stay
    // outside the escape. In the user edition the sentence is followed by an empty line in place
    // of the calibration text.
    QTest::newRow("wire query") << bus << at5 + QStringList{"wire", "query"} << QByteArray()
                                << QRegularExpression::escape(
                                       "Diameter and permitted Error is set as 1.5mm, 0.3mm\n")
                                       .append(velmora::isUserEdition()
                                                   ? "\\n"
                                                   : "Auto Self Calibration Function is "
                                                     "turned ON\\.\\n")
                                << 0;
    QTest::newRow("switch query") << bus << at5 + QStringList{"switch", "query"} << QByteArray()
                                  << "Use Reference to Correct!\n"
                                  << 0;
    QTest::newRow("switch set false")
        << bus << at5 + QStringList{"switch", "set", "false"} << QByteArray() << "Set OK!\n"
        << 0;
    QTest::newRow("offset set x 1.234")
        << bus << at5 + QStringList{"offset", "set", "x", "1.234"} << QByteArray() << "Set OK!\n"
        << 0;
    QTest::newRow("offset set x -0.5")
        << bus << at5 + QStringList{"offset", "set", "x", "-0.5"} << QByteArray() << "Set OK!\n"
        << 0;
    // Pairs with the accepted 1.234 and -0.5 above: a sign and decimals are fine, while 1000 is
    // too large.
    QTest::newRow("offset set x 1000") << bus << at5 + QStringList{"offset", "set", "x", "1000"}
                                       << QByteArray() << "Offset Input Error\n"
                                       << 1;
    // A reply that does arrive but carries the wrong content gives the set's own failure text, not
    // the communication error of a silent readout.
    QTest::newRow("offset set, wrong echo")
        << bus + QStringList{"--wrong-echo", "13"} << at5 + QStringList{"offset", "set", "x", "1"}
        << QByteArray() << "Set Failed!\n"
        << 1;
    QTest::newRow("offset query x")
        << bus << at5 + QStringList{"offset", "query", "x"} << QByteArray()
        << "The reference of X-Direction is \\+0\\.00000!\\n"
        << 0;
    // The window hides the Z row on this type: a usage error, nothing on standard output.
    QTest::newRow("offset query z on type 1")
        << bus << at5 + QStringList{"offset", "query", "z"} << QByteArray() << "" << 2;
    // The numbers depend on what the simulated readout measures, so only their shape is fixed: a
    // sign, three digits, a dot and three digits, as in +010.000, then a sign and seven
    // characters, as in +1.23456.
    QTest::newRow("reference set x 10")
        << bus << at5 + QStringList{"reference", "set", "x", "10"} << QByteArray()
        << "Set OK!The current value is [+-]\\d{3}\\.\\d{3}, the Internal Offset Value is "
           "[+-][0-9.]{7}\\.\\n"
        << 0;
    // The stored value of a fresh simulator is zero and can be compared exactly, but the
    // uncorrected reading is left open as digits and dots.
    QTest::newRow("reference query y")
        << bus << at5 + QStringList{"reference", "query", "y"} << QByteArray()
        << "The offset of Y-Direction is \\+0\\.00000!\\nThe real value without corrention is "
           "[0-9.]+!\\n"
        << 0;
    QTest::newRow("invert set y true")
        << bus << at5 + QStringList{"invert", "set", "y", "true"} << QByteArray() << "Set OK!\n"
        << 0;
    QTest::newRow("invert query swap") << bus << at5 + QStringList{"invert", "query", "swap"}
                                       << QByteArray() << "X and Y isn't swaped!\n"
                                       << 0;
    // A state that reads neither on nor off ("09") shows nothing, and is no failure.
    QTest::newRow("invert query x, state neither on nor off")
        << bus + QStringList{"--wrong-echo", "9"} << at5 + QStringList{"invert", "query", "x"}
        << QByteArray() << "" << 0;
    // The same query as the row above, told apart by status: a reply with an odd state ends with
    // 0, no reply at all with 1.
    QTest::newRow("invert query x, silent readout")
        << bus + QStringList{"--silent"} << at5 + QStringList{"invert", "query", "x"}
        << QByteArray() << "Comm Error\n"
        << 1;
    // Shared by both clock rows that get as far as asking. The time is matched by its digits
    // alone, and the difference may be behind, ahead or none, because the simulator's clock and
    // the computer's cannot be fixed from here.
    const QString question =
        "Current time is 20\\d\\d-\\d\\d-\\d\\d  \\d\\d:\\d\\d:\\d\\d\\.\\nAre you sure to "
        "change Pendulum's RTC time same as PC'time\\?\\n"
        // The clock's difference from this computer, on its own line.
        "(\\d+ s behind this computer|\\d+ s ahead of this computer|in step with this "
        "computer)\\n";
    // The question is printed even when the option answers it, and nothing is read from standard
    // input. The option stands before the command name, as the port and address options do.
    QTest::newRow("clock set --yes")
        << bus << QStringList{"--yes"} + at5 + QStringList{"clock", "set"} << QByteArray()
        << question + "Set OK\\n"
        << 0;
    // After a No the output ends with the question, and the status is 1 although nothing failed,
    // so a script can tell that the clock was not set.
    QTest::newRow("clock set, No")
        << bus << at5 + QStringList{"clock", "set"} << QByteArray("n\n") << question << 1;
    // The address is checked before the question: with Yes given in advance, the output still
    // holds the address error alone.
    QTest::newRow("clock set at 250")
        << bus << QStringList{"--yes", "--address", "250", "clock", "set"} << QByteArray()
        << "Address Error\n"
        << 1;
    // These rows exist only outside the user edition, so the number of rows depends on the build.
    if (!velmora::isUserEdition()) {
        // The stitching location is type 2's.
        const QStringList type2 = QStringList{"--type", "2"} + at5;
        QTest::newRow("stitch query") << bus << type2 + QStringList{"stitch", "query"}
                                      << QByteArray() << "Y-Direction stitching location is 0250\n"
                                      << 0;
        QTest::newRow("stitch set ABCD")
            << bus << type2 + QStringList{"stitch", "set", "ABCD"} << QByteArray() << "SetOK!\n"
            << 0;
        // Has the right length of four, so it is the colon that gets refused, while the four
        // letters of the row above pass. A colon also begins each frame on the wire.
        QTest::newRow("stitch set 12:4")
            << bus << type2 + QStringList{"stitch", "set", "12:4"} << QByteArray()
            << "Location input error, pls input 4 numbers\n"
            << 1;
    }
    // The lost port is reported after the command's own error. The optional group admits at most
    // one further line, since a dot does not match a line break.
    QTest::newRow("port lost") << bus + QStringList{"--vanish-after", "5"}
                               << at5 + QStringList{"offset", "set", "x", "1"} << QByteArray()
                               << "Comm Error\\nThe Commport is error,please change!\\n(.+\\n)?"
                               << 1;
}

// Runs one row against its own simulator. The output is compared before the status, so a failing
// row shows what was printed on both streams and not just a number.
void TestSettingsCli::commands()
{
    QFETCH(QStringList, simArguments);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QString, out);
    QFETCH(int, exitCode);
    SimProcess sim(simArguments);
    QString error;
    // The device path is used below, so the simulator must be up first; a failed start ends the
    // row with its reason.
    QVERIFY2(sim.start(&error), qPrintable(error));
    const Run run = runCli(QStringList{"--port", sim.devicePath()} + arguments, input);
    // Anchoring makes the pattern cover the whole output. Without it the rows that expect nothing
    // would match any text, since an empty pattern is found everywhere.
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(out));
    QVERIFY2(pattern.match(run.out).hasMatch(), qPrintable(run.out + " | " + run.err));
    QCOMPARE(run.exitCode, exitCode);
}

// Here the expected texts are plain strings, not patterns, so dots and plus signs stand unescaped.
// An empty setUp means that the simulator's starting state is used as it is.
void TestSettingsCli::refusedChangesNothing_data()
{
    QTest::addColumn<QStringList>("simArguments");
    QTest::addColumn<QStringList>("setUp");
    QTest::addColumn<QStringList>("refused");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("check");
    QTest::addColumn<QString>("checkOut");
    const QStringList at5{"--address", "5"};
    // The search lists both readouts, which shows that neither moved and that the two do not share
    // an address.
    QTest::newRow("address taken: both keep their addresses")
        << QStringList{"--addresses", "5,18"} << QStringList() << at5 + QStringList{"address", "18"}
        << "Address 18 is already used by another readout. The address was not changed.\n"
        << QStringList{"search"} << "05,18\n";
    // 2.5 is stored first because a fresh readout holds zero. Had the comma value been cut to 1,
    // or the offset cleared, the query would not print +2.50000.
    QTest::newRow("offset with a decimal comma: the offset stays")
        << QStringList{"--addresses", "5"} << at5 + QStringList{"offset", "set", "x", "2.5"}
        << at5 + QStringList{"offset", "set", "x", "1,5"} << "Offset Input Error\n"
        << at5 + QStringList{"offset", "query", "x"}
        << "The reference of X-Direction is +2.50000!\n";
    // 2 and 0.5 differ from the starting 1.5 and 0.3, so a return to the starting values would
    // show as well.
    QTest::newRow("diameter with a decimal comma: the wire stays")
        << QStringList{"--addresses", "5"} << at5 + QStringList{"wire", "set", "2", "0.5"}
        << at5 + QStringList{"wire", "set", "1,5", "0.3"} << "Diameter Input Error\n"
        << at5 + QStringList{"wire", "query"}
        << "Diameter and permitted Error is set as 2.0mm, 0.5mm\n";
}

// A refused command prints the window's text, exits 1 and leaves the readouts as they were,
// as a command run after it shows.
void TestSettingsCli::refusedChangesNothing()
{
    QFETCH(QStringList, simArguments);
    QFETCH(QStringList, setUp);
    QFETCH(QStringList, refused);
    QFETCH(QString, message);
    QFETCH(QStringList, check);
    QFETCH(QString, checkOut);
    SimProcess sim(simArguments);
    QString error;
    QVERIFY2(sim.start(&error), qPrintable(error));
    const QStringList port{"--port", sim.devicePath()};
    // The preparation must succeed; otherwise the later check would compare against a state that
    // was never set.
    if (!setUp.isEmpty())
        QCOMPARE(runCli(port + setUp).exitCode, 0);
    const Run run = runCli(port + refused);
    QCOMPARE(run.out, message);
    QCOMPARE(run.exitCode, 1);
    const Run after = runCli(port + check);
    // Compares the beginning only: a wire query goes on with text that depends on the edition. The
    // status of this query is checked too, so a broken readout cannot pass as an unchanged one.
    QVERIFY2(after.out.startsWith(checkOut), qPrintable(after.out + " | " + after.err));
    QCOMPARE(after.exitCode, 0);
}

// Command lines with a wrong shape: a missing or surplus argument, an unknown action, axis or
// keyword. A value that is present but not a proper number belongs to the commands table, where it
// ends with status 1.
void TestSettingsCli::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("address without NEW") << QStringList{"address"};
    QTest::newRow("wire set without ERR") << QStringList{"wire", "set", "1.5"};
    QTest::newRow("wire frob") << QStringList{"wire", "frob"};
    QTest::newRow("switch set maybe") << QStringList{"switch", "set", "maybe"};
    QTest::newRow("offset set w") << QStringList{"offset", "set", "w", "1"};
    QTest::newRow("offset set without value") << QStringList{"offset", "set", "x"};
    QTest::newRow("reference query without axis") << QStringList{"reference", "query"};
    // Switch values are the words true and false; yes is no substitute for true.
    QTest::newRow("invert set x yes") << QStringList{"invert", "set", "x", "yes"};
    QTest::newRow("clock get") << QStringList{"clock", "get"};
    QTest::newRow("stitch set with two") << QStringList{"stitch", "set", "1", "2"};
}

void TestSettingsCli::usageErrors()
{
    QFETCH(QStringList, arguments);
    // No simulator process is started, as the cases turn on the arguments alone. A valid address
    // is supplied so that it cannot be the cause of the rejection.
    VERIFY_USAGE_ERROR(runCli(QStringList{"--port", "sim", "--address", "5"} + arguments));
}

// The test drives other processes and needs no window, so the variant without a GUI lets it run
// where there is no display.
QTEST_GUILESS_MAIN(TestSettingsCli)
#include "tst_settingscli.moc"
