// velmora-cli snapshot end to end against velmora-sim on a pseudo-terminal, for types 1, 2 and
// 3: save, change two settings, diff lists exactly those two, restore writes them and the
// comparison after it is empty; a readout that stops answering half way; a type 3 file onto
// type 1; two files without a port; the clock's difference from this computer.
#include "link/link.h"
#include "snapshot/snapshotfile.h"

#include "clirun.h"
#include "simprocess.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <QtTest>

namespace {

// The replies of the read before a restore on type 1: wire, switch, two offsets, two
// references (offset and value reading each), X and Y invert, swap, interval, clock.
constexpr int kType1ReadReplies = 13;

// One simulator process with a single readout at address 5, and the command line that reaches it.
// The constructor only stores the arguments. start() has to succeed before run(), which needs the
// path of the device that the started simulator reports.
struct Bus
{
    explicit Bus(int instrumentType, const QStringList &more = {})
        : process(QStringList{"--addresses", "5", "--type", QString::number(instrumentType)} +
                  more),
          type(instrumentType)
    {
    }
    bool start(QString *error) { return process.start(error); }
    // Runs the command line tool once with the port, address and type options placed before the
    // arguments. An asType of 0 stands for the simulator's own type. The input answers a question
    // the command may ask; left empty, the question gets no answer, which counts as a no.
    CliOutcome run(const QStringList &arguments, const QByteArray &input = {}, int asType = 0) const
    {
        return runCli(QStringList{"--port", process.devicePath(), "--address", "5", "--type",
                                  QString::number(asType ? asType : type)} +
                          arguments,
                      input);
    }

    SimProcess process;
    int type;
};

// Output ends in a line feed, which would leave an empty string at the end of the list. Skipping
// empty parts makes last() and the indexes counted from the end refer to real lines.
QStringList lines(const QString &out)
{
    return out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

// The slots start the real programs and judge them by output, exit code and written files. For
// diff, 0 means no difference and 1 means at least one. A restore gives 0 when all went through
// and 1 when it was declined, refused or a write failed.
class TestSnapshotCli : public QObject
{
    Q_OBJECT
private slots:
    void saveChangeDiffRestore_data();
    void saveChangeDiffRestore();
    void stopsAnsweringHalfWay();
    void type3FileOntoType1();
    void twoFilesWithoutPort();
    void diffFiles_data();
    void diffFiles();
    void refusedFile();
    void portLostDuringSave();
    void clockBehind();
    void throughEchoingConverter();
    void earlierFormatRestored_data();
    void earlierFormatRestored();

private:
    // Shared by all slots and removed with the test object. Each slot therefore uses file names of
    // its own, and a slot that runs once for each data row either puts the type in the name or
    // overwrites the file.
    QTemporaryDir m_dir;
};

// Each row makes two changes and lists the lines diff must print, as the value in the file, a bar
// and the value in the readout. The lines come in the order of the entries and not of the changes:
// for type 2 the stitching is changed first but listed after the self calibration.
void TestSnapshotCli::saveChangeDiffRestore_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("change1");
    QTest::addColumn<QStringList>("change2");
    QTest::addColumn<QStringList>("differences");
    QTest::newRow("type 1") << 1 << QStringList{"offset", "set", "x", "1.5"}
                            << QStringList{"invert", "set", "y", "true"}
                            << QStringList{"X-Direction offset: +0.00000 | +1.50000",
                                           "Y Direction invert: False | True"};
    // The user edition lists neither self calibration nor stitching, so a change to them would not
    // show in its diff. It changes the switch and an offset instead.
    if (velmora::isUserEdition()) {
        QTest::newRow("type 2") << 2 << QStringList{"switch", "set", "false"}
                                << QStringList{"offset", "set", "y", "-0.5"}
                                << QStringList{"Reference Feature: True | False",
                                               "Y-Direction offset: +0.00000 | -0.50000"};
    } else {
        // The wire command always takes a diameter and a permitted error. Here 1.5 and 0.3 are
        // what a fresh readout already has, so only the self calibration shows up as a difference.
        QTest::newRow("type 2") << 2 << QStringList{"stitch", "set", "ABCD"}
                                << QStringList{"wire", "set", "1.5", "0.3", "--self-cal", "no"}
                                << QStringList{"Self Calibration: Yes | No",
                                               "Y-Direction stitching location: 0250 | ABCD"};
    }
    // An offset is shown in eight characters with its sign, so -12.5 becomes -12.5000 with four
    // decimals where +0.00000 has five.
    QTest::newRow("type 3") << 3 << QStringList{"offset", "set", "z", "-12.5"}
                            << QStringList{"invert", "set", "z", "true"}
                            << QStringList{"Z-Direction offset: +0.00000 | -12.5000",
                                           "Z Direction invert: False | True"};
}

// The steps build on one another against the same running simulator: the file holds the fresh
// settings, the two changes make the readout differ from it, and the restore has to bring it back
// until diff is silent again.
void TestSnapshotCli::saveChangeDiffRestore()
{
    QFETCH(int, type);
    QFETCH(QStringList, change1);
    QFETCH(QStringList, change2);
    QFETCH(QStringList, differences);
    Bus bus(type);
    QString error;
    QVERIFY2(bus.start(&error), qPrintable(error));
    const QString file = m_dir.filePath(QStringLiteral("type%1.json").arg(type));

    const CliOutcome save = bus.run({"snapshot", "save", file});
    QCOMPARE(save.out, QStringLiteral("Settings saved to %1\n").arg(file));
    QCOMPARE(save.exitCode, 0);
    // The written file is named on standard error only, with its full path.
    QVERIFY2(lines(save.err).contains("Wrote " + QDir::toNativeSeparators(file)),
             qPrintable(save.err));
    // The readout's clock has moved on since the save and still nothing is reported, so the clock
    // does not count as a difference.
    QCOMPARE(bus.run({"snapshot", "diff", file}).exitCode, 0);

    QCOMPARE(bus.run(change1).exitCode, 0);
    QCOMPARE(bus.run(change2).exitCode, 0);
    const CliOutcome diff = bus.run({"snapshot", "diff", file});
    // The whole list is compared, so a third line, such as one for a reference that moved with its
    // offset, would fail the test.
    QCOMPARE(lines(diff.out), differences);
    QCOMPARE(diff.exitCode, 1);

    // Without --yes and without an answer nothing is written.
    const CliOutcome declined = bus.run({"snapshot", "restore", file});
    QCOMPARE(declined.exitCode, 1);
    // Still 1, so the changes are still in the readout after the declined restore.
    QCOMPARE(bus.run({"snapshot", "diff", file}).exitCode, 1);

    const CliOutcome restore =
        runCli(QStringList{"--yes", "--port", bus.process.devicePath(), "--address", "5", "--type",
                           QString::number(type), "snapshot", "restore", file});
    QCOMPARE(restore.exitCode, 0);
    // One such line for each setting written. A failed write reads ": not written (", which this
    // text does not match, so failures cannot make up the number.
    QCOMPARE(restore.out.count(QStringLiteral(": written (")), differences.size());
    QVERIFY2(restore.out.endsWith("Compared again: the readout agrees with the file.\n"),
             qPrintable(restore.out));
    const CliOutcome after = bus.run({"snapshot", "diff", file});
    QCOMPARE(after.out, QString());
    QCOMPARE(after.exitCode, 0);
}

// A restore that breaks off must say which settings reached the readout and which did not. The
// file comes from one simulator with two settings changed. It is restored onto a second, fresh
// one, so exactly those two have to be written.
void TestSnapshotCli::stopsAnsweringHalfWay()
{
    Bus changed(1);
    QString error;
    QVERIFY2(changed.start(&error), qPrintable(error));
    QCOMPARE(changed.run({"offset", "set", "x", "1.5"}).exitCode, 0);
    QCOMPARE(changed.run({"invert", "set", "y", "true"}).exitCode, 0);
    const QString file = m_dir.filePath(QStringLiteral("changed.json"));
    QCOMPARE(changed.run({"snapshot", "save", file}).exitCode, 0);

    // A fresh readout that answers the read and the first write, then falls silent.
    Bus failing(1, {"--silent", "--fault-after", QString::number(kType1ReadReplies + 1)});
    // With 13 replies for the read and one more, the simulator answers 14 times. The 14th confirms
    // the X offset, and the write of the Y inversion gets no reply. A query added to the type 1
    // read moves this point, so kType1ReadReplies has to follow it.
    QVERIFY2(failing.start(&error), qPrintable(error));
    const CliOutcome restore = runCli(QStringList{"--yes", "--port", failing.process.devicePath(),
                                                  "--address", "5", "snapshot", "restore", file});
    QCOMPARE(restore.exitCode, 1);
    const QStringList out = lines(restore.out);
    QVERIFY2(out.contains("X-Direction offset: written (Set OK!)"), qPrintable(restore.out));
    QVERIFY2(out.contains("Y Direction invert: not written (Comm Error)"), qPrintable(restore.out));
    // The summary is the last two lines, one for each outcome, after the line for each setting.
    QCOMPARE(out.mid(out.size() - 2),
             QStringList({"Written: X-Direction offset.", "Not written: Y Direction invert."}));
}

// Settings the target type lacks are skipped by name and do not make the restore fail: the exit
// code is 0. One changed offset exists on both types and the other only on type 3, so both paths
// are taken.
void TestSnapshotCli::type3FileOntoType1()
{
    Bus three(3);
    QString error;
    QVERIFY2(three.start(&error), qPrintable(error));
    QCOMPARE(three.run({"offset", "set", "z", "2"}).exitCode, 0);
    QCOMPARE(three.run({"offset", "set", "x", "0.25"}).exitCode, 0);
    const QString file = m_dir.filePath(QStringLiteral("three.json"));
    QCOMPARE(three.run({"snapshot", "save", file}).exitCode, 0);

    Bus one(1);
    QVERIFY2(one.start(&error), qPrintable(error));
    const CliOutcome restore =
        runCli(QStringList{"--yes", "--port", one.process.devicePath(), "--address", "5", "--type",
                           "1", "snapshot", "restore", file});
    QCOMPARE(restore.exitCode, 0);
    const QStringList out = lines(restore.out);
    QVERIFY2(out.contains("Z-Direction offset: skipped, instrument type 1 has no such setting"),
             qPrintable(restore.out));
    QVERIFY(out.contains("Z Direction invert: skipped, instrument type 1 has no such setting"));
    QVERIFY(out.contains("X-Direction offset: written (Set OK!)"));
    QVERIFY(out.contains("The file is of instrument type 3; it is written to instrument type 1."));
    // Only the X offset differs from the fresh readout. The other settings the two types share
    // already agree and are not written.
    QCOMPARE(out.filter(QRegularExpression(": written \\(")).size(), 1);
    // The Z settings are in the file and not on this readout, yet the comparison agrees, so the
    // one made after a restore leaves out what was skipped.
    QCOMPARE(out.last(), QStringLiteral("Compared again: the readout agrees with the file."));
}

// The simulator serves only to produce the two files. The diff commands get no port option, so
// they must work from the files alone.
void TestSnapshotCli::twoFilesWithoutPort()
{
    Bus bus(1);
    QString error;
    QVERIFY2(bus.start(&error), qPrintable(error));
    const QString before = m_dir.filePath(QStringLiteral("before.json"));
    const QString after = m_dir.filePath(QStringLiteral("after.json"));
    QCOMPARE(bus.run({"snapshot", "save", before}).exitCode, 0);
    QCOMPARE(bus.run({"switch", "set", "false"}).exitCode, 0);
    QCOMPARE(bus.run({"snapshot", "save", after}).exitCode, 0);

    // A file against itself is the plainest case of no difference: no output and exit code 0.
    const CliOutcome same = runCli({"snapshot", "diff", before, before});
    QCOMPARE(same.out, QString());
    QCOMPARE(same.exitCode, 0);
    const CliOutcome differ = runCli({"snapshot", "diff", before, after});
    QCOMPARE(differ.out, QStringLiteral("Reference Feature: True | False\n"));
    QCOMPARE(differ.exitCode, 1);
}

// Each row gives the text of two files, the exact output and the exit code. The files are written
// by hand, so they can hold combinations that a save would not produce, such as an empty list or
// an offset of "-0".
void TestSnapshotCli::diffFiles_data()
{
    QTest::addColumn<QByteArray>("left");
    QTest::addColumn<QByteArray>("right");
    QTest::addColumn<QString>("out");
    QTest::addColumn<int>("exitCode");
    // Wraps the entries in a file of the current format for address 5. The entries are raw JSON
    // without the brackets of the list, so an empty text gives an empty list.
    auto file = [](int type, const QByteArray &entries) {
        return R"({"formatVersion": 2, "address": 5, "instrumentType": )" +
               QByteArray::number(type) + R"(, "settings": [)" + entries + "]}";
    };
    const QByteArray offsets = R"({"name": "offsetX", "value": "+1.50000"},
                                  {"name": "invertX", "value": false})";
    QTest::newRow("same") << file(1, offsets) << file(1, offsets) << QString() << 0;
    // The settings are equal, but the type alone counts as a difference: it gets its own line and
    // exit code 1.
    QTest::newRow("other instrument type")
        << file(3, offsets) << file(1, offsets) << QStringLiteral("Instrument type: 3 | 1\n") << 1;
    // An entry missing on one side is a difference, shown as (none). Both types are 1, so there is
    // no line for the type.
    QTest::newRow("empty list against a full one")
        << file(1, "") << file(1, offsets)
        << QStringLiteral("X-Direction offset: (none) | +1.50000\n"
                          "X Direction invert: (none) | False\n")
        << 1;
    // The file says "-2" and the output -2.00000: the value is brought to the readout's form on
    // loading.
    QTest::newRow("entry on one side only")
        << file(3, offsets + R"(, {"name": "offsetZ", "value": "-2"})") << file(3, offsets)
        << QStringLiteral("Z-Direction offset: -2.00000 | (none)\n") << 1;
    // The same number written in two ways is no difference. A comparison of the raw texts would
    // report one.
    QTest::newRow("offset -0 and +0.00000")
        << file(1, R"({"name": "offsetX", "value": "-0"})")
        << file(1, R"({"name": "offsetX", "value": "+0.00000"})") << QString() << 0;
    // Format version 1 goes through the same evening out of values, so an older file can be
    // compared with a newer one.
    QTest::newRow("first format's -0 and +0.00000")
        << QByteArray(R"({"formatVersion": 1, "address": 5, "instrumentType": 1, "settings": [
                          {"name": "offsetX", "value": "-0"}]})")
        << file(1, R"({"name": "offsetX", "value": "+0.00000"})") << QString() << 0;
}

void TestSnapshotCli::diffFiles()
{
    QFETCH(QByteArray, left);
    QFETCH(QByteArray, right);
    QFETCH(QString, out);
    QFETCH(int, exitCode);
    const QString leftPath = m_dir.filePath(QStringLiteral("left.json"));
    const QString rightPath = m_dir.filePath(QStringLiteral("right.json"));
    // Each file closes at the end of its pass through the loop, when the QFile is destroyed, so
    // both texts are on disk before the tool starts. Truncating matters because every data row
    // writes to the same two names.
    for (const auto &[path, text] : {std::pair{leftPath, left}, std::pair{rightPath, right}}) {
        QFile written(path);
        QVERIFY(written.open(QIODevice::WriteOnly | QIODevice::Truncate));
        written.write(text);
    }
    const CliOutcome diff = runCli({"snapshot", "diff", leftPath, rightPath});
    QCOMPARE(diff.out, out);
    QCOMPARE(diff.exitCode, exitCode);
}

// A file is checked as a whole before anything is done with it. Here the first entry is fine and
// the second is not, and the first must not be written either.
void TestSnapshotCli::refusedFile()
{
    const QString path = m_dir.filePath(QStringLiteral("bad.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"formatVersion": 1, "instrumentType": 1, "address": 5, "settings": [
        {"name": "offsetX", "value": "+0.00000"}, {"name": "offsetY", "value": "1000"}]})");
    file.close();
    // Nothing is read or written: the file is refused before the port is used.
    const CliOutcome run =
        runCli({"--yes", "--port", "sim", "--address", "5", "snapshot", "restore", path});
    QCOMPARE(run.exitCode, 1);
    // The full output is compared, so no line about reading or writing can have come before the
    // refusal. The message names the entry, its value and the reason.
    QCOMPARE(run.out, path + QStringLiteral(": Entry \"offsetY\": the value \"1000\" would be "
                                            "refused (Offset Input Error)\n"));
    // A key given twice is refused, not "the last one wins".
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(R"({"formatVersion": 2, "instrumentType": 1, "address": 5, "settings": [
        {"name": "offsetX", "value": "+0.00000", "value": "+2.00000"}]})");
    file.close();
    const CliOutcome twice =
        runCli({"--yes", "--port", "sim", "--address", "5", "snapshot", "restore", path});
    QCOMPARE(twice.exitCode, 1);
    // Only the start is fixed; whatever follows "object" in the message is left open.
    QVERIFY2(twice.out.startsWith(path + QStringLiteral(": Not a settings file: the key "
                                                        "\"value\" is given twice in one "
                                                        "object")),
             qPrintable(twice.out));
}

// Losing the port in the middle of a save still leaves a file with what was read until then, each
// missing setting being recorded as failed. The exit code is 1 all the same.
void TestSnapshotCli::portLostDuringSave()
{
    // The line hangs up in the middle of the Y offset's reply.
    Bus bus(1, {"--vanish-after", "5", "--fault-after", "3"});
    QString error;
    QVERIFY2(bus.start(&error), qPrintable(error));
    const QString file = m_dir.filePath(QStringLiteral("lost.json"));
    const CliOutcome save = bus.run({"snapshot", "save", file});
    QCOMPARE(save.exitCode, 1);
    const QStringList out = lines(save.out);
    QVERIFY2(out.contains("Y-Direction offset: not read (Comm Error)"), qPrintable(save.out));
    // The eight are the Y offset, two references, two inversions, the swap, the interval and the
    // clock. The wire settings came in one reply before the fault, so the number is the same with
    // or without self calibration in the list.
    QVERIFY(out.contains(
        QStringLiteral("Settings saved to %1; 8 setting(s) could not be read.").arg(file)));
    QCOMPARE(out.at(out.size() - 2), QStringLiteral("The Commport is error,please change!"));
    // An incomplete file is still a file written.
    QVERIFY2(lines(save.err).contains("Wrote " + QDir::toNativeSeparators(file)),
             qPrintable(save.err));
    // What was read before stays in the file.
    const velmora::SnapshotLoad load = velmora::loadSnapshotFile(file);
    QVERIFY2(load.snapshot, qPrintable(load.problem));
    QCOMPARE(load.snapshot->entry(velmora::SettingId::OffsetX)->value, QStringLiteral("+0.00000"));
    QVERIFY(load.snapshot->entry(velmora::SettingId::Clock)->failed);
}

// The same difference is checked in two places: in the question before the clock is set, and in
// the saved file.
void TestSnapshotCli::clockBehind()
{
    Bus bus(1, {"--clock-behind", "90"});
    QString error;
    QVERIFY2(bus.start(&error), qPrintable(error));
    // The readout counts whole seconds: a second may tick between its reply and the PC's look.
    const QString difference = QStringLiteral("9[01] s behind this computer\\n");
    // The "n" declines, which gives exit code 1 and leaves the readout's clock as it was. The save
    // below relies on that, since it expects the same 90 seconds.
    const CliOutcome clock = bus.run({"clock", "set"}, "n\n");
    // Anchored at both ends, so the question must be the whole output. The date and the time are
    // separated by two spaces.
    const QRegularExpression question(QRegularExpression::anchoredPattern(
        "Current time is 20\\d\\d-\\d\\d-\\d\\d  \\d\\d:\\d\\d:\\d\\d\\.\\nAre you sure to change "
        "Pendulum's RTC time same as PC'time\\?\\n" +
        difference));
    QVERIFY2(question.match(clock.out).hasMatch(), qPrintable(clock.out));
    QCOMPARE(clock.exitCode, 1);

    const QString file = m_dir.filePath(QStringLiteral("clock.json"));
    QCOMPARE(bus.run({"snapshot", "save", file}).exitCode, 0);
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(saved.readAll());
    // In the file the difference is a signed number, negative for a readout that is behind, where
    // the question above has the amount and the word.
    QVERIFY2(QRegularExpression("\"differenceSeconds\": -9[01],").match(text).hasMatch(),
             qPrintable(text));
}

// An echoing converter sends each frame back ahead of the reply, and the tool has to drop it. Both
// readouts get the same changes, so any trace of the echo would show as a difference between the
// two files.
void TestSnapshotCli::throughEchoingConverter()
{
    // The same changed settings on a readout behind a converter that echoes and on one without.
    Bus echoing(1, {"--echo"});
    Bus plain(1);
    QString error;
    QVERIFY2(echoing.start(&error), qPrintable(error));
    QVERIFY2(plain.start(&error), qPrintable(error));
    // Three commands, each of which becomes one write in the restore below. The wire command sets
    // two values at once, and "20 seconds" is a single argument.
    const QList<QStringList> changes{{"wire", "set", "2.0", "0.4"},
                                     {"offset", "set", "x", "1.5"},
                                     {"auto", "set", "20 seconds"}};
    for (const QStringList &change : changes) {
        // The tool is told of the echo by an option of its own, to match the simulator's. The
        // other line runs without it on both sides.
        QCOMPARE(echoing.run(QStringList{"--echo", "--yes"} + change).exitCode, 0);
        QCOMPARE(plain.run(QStringList{"--yes"} + change).exitCode, 0);
    }
    const QString echoed = m_dir.filePath(QStringLiteral("echoed.json"));
    const QString direct = m_dir.filePath(QStringLiteral("direct.json"));
    QCOMPARE(echoing.run({"--echo", "snapshot", "save", echoed}).exitCode, 0);
    QCOMPARE(plain.run({"snapshot", "save", direct}).exitCode, 0);

    // Two equal files could both be wrong, so the values are also checked against what was set.
    const velmora::SnapshotLoad load = velmora::loadSnapshotFile(echoed);
    QVERIFY2(load.snapshot, qPrintable(load.problem));
    QCOMPARE(load.snapshot->entry(velmora::SettingId::Diameter)->value, QStringLiteral("2.0"));
    QCOMPARE(load.snapshot->entry(velmora::SettingId::PermittedError)->value,
             QStringLiteral("0.4"));
    QCOMPARE(load.snapshot->entry(velmora::SettingId::OffsetX)->value, QStringLiteral("+1.50000"));
    const CliOutcome same = runCli({"snapshot", "diff", echoed, direct});
    QCOMPARE(same.out, QString());
    QCOMPARE(same.exitCode, 0);

    // Restored through the echoing converter onto a fresh readout, and compared again.
    Bus fresh(1, {"--echo"});
    QVERIFY2(fresh.start(&error), qPrintable(error));
    const CliOutcome restore = fresh.run({"--echo", "--yes", "snapshot", "restore", echoed});
    QCOMPARE(restore.exitCode, 0);
    // Three lines for four changed values: the diameter and the permitted error are written
    // together and reported on one line.
    QCOMPARE(restore.out.count(QStringLiteral(": written (")), changes.size());
    QVERIFY2(restore.out.endsWith("Compared again: the readout agrees with the file.\n"),
             qPrintable(restore.out));
    // Compared with the file saved without an echo, so the restored readout is held against a
    // source the echo never touched.
    const CliOutcome diff = fresh.run({"--echo", "snapshot", "diff", direct});
    QCOMPARE(diff.out, QString());
    QCOMPARE(diff.exitCode, 0);
}

// The expected lines come in the order in which the restore writes, with the wire values together
// on one line first. Inversion X and the swap are not listed, since the files hold the fresh
// values for them.
void TestSnapshotCli::earlierFormatRestored_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("written");
    // Saved by the field edition's velmora-cli of format version 1 from readouts whose wire,
    // switch, X offset, Y inversion and interval (and on type 3 Z offset and Z inversion) had
    // been changed.
    const QString wire = QStringLiteral("Diameter(mm), Permitted Error (mm): written (Diameter "
                                        "Parameters Setted OK)");
    // This confirmation has no exclamation mark, unlike that of the switch, offsets and
    // inversions. The lines are compared whole, so the readout's wording counts.
    const QString interval = QStringLiteral("Auto_Reading Mode: written (Set OK)");
    QTest::newRow("type 1") << 1
                            << QStringList{wire, "Reference Feature: written (Set OK!)",
                                           "X-Direction offset: written (Set OK!)",
                                           "Y Direction invert: written (Set OK!)", interval};
    QTest::newRow("type 3") << 3
                            << QStringList{wire,
                                           "Reference Feature: written (Set OK!)",
                                           "X-Direction offset: written (Set OK!)",
                                           "Z-Direction offset: written (Set OK!)",
                                           "Y Direction invert: written (Set OK!)",
                                           "Z Direction invert: written (Set OK!)",
                                           interval};
}

// Files of format version 1 must stay restorable. They are fixed files kept with the tests, not
// made during the run, so a change to the current writer cannot hide a fault in reading the old
// format.
void TestSnapshotCli::earlierFormatRestored()
{
    QFETCH(int, type);
    QFETCH(QStringList, written);
    // The fixture folder is a macro that must expand to a string literal, since it is joined to
    // the file name at compile time.
    const QString file =
        QStringLiteral(VELMORA_SNAPSHOT_FIXTURES "/settings-v1-type%1.json").arg(type);
    Bus bus(type);
    QString error;
    QVERIFY2(bus.start(&error), qPrintable(error));
    const CliOutcome restore =
        runCli(QStringList{"--yes", "--port", bus.process.devicePath(), "--address", "5", "--type",
                           QString::number(type), "snapshot", "restore", file});
    QCOMPARE(restore.exitCode, 0);
    // The text is matched as it stands, so the bracket needs no escape here. The whole list is
    // compared, which fixes the order of the writes too.
    QCOMPARE(lines(restore.out).filter(": written ("), written);
    QVERIFY2(restore.out.endsWith("Compared again: the readout agrees with the file.\n"),
             qPrintable(restore.out));
    // Asks the readout through a separate command, so the wire values are confirmed by something
    // other than the restore's own comparison.
    const QString wire = bus.run({"wire", "query"}).out;
    QVERIFY2(wire.startsWith("Diameter and permitted Error is set as 2.0mm, 0.4mm\n"),
             qPrintable(wire));
    // The files come from the field edition, which does not show self calibration: another
    // edition lists it as a setting only the readout has.
    const CliOutcome diff = bus.run({"snapshot", "diff", file});
    const bool sameEdition = velmora::isUserEdition();
    // The restore above reported agreement in either edition, because its comparison passes over
    // settings the file does not have. The diff command lists them, so outside the user edition it
    // prints one line and gives 1.
    QCOMPARE(diff.out,
             sameEdition ? QString() : QStringLiteral("Self Calibration: (none) | Yes\n"));
    QCOMPARE(diff.exitCode, sameEdition ? 0 : 1);
}

QTEST_GUILESS_MAIN(TestSnapshotCli)
#include "tst_snapshotcli.moc"
