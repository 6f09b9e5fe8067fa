// The collector's configuration: every field checked with the field and its line named, the
// example of the repository good as it is, a pass too long for its boundary refused with its
// arithmetic, and the program's options and exit codes.
#include "collector/config.h"
#include "collector/jsonlines.h"
#include "collector/passfit.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <QtTest>

using namespace velmora::collector;

namespace {

// A good configuration; the rows below change one thing in it.
const QByteArray kGood = R"({
  "station": "dam",
  "database": "station.db",
  "schedule": { "readingEvery": 1, "downloadEveryMinutes": 60 },
  "buses": [
    { "name": "a", "port": "sim",
      "readouts": [
        { "address": 5, "type": 1, "name": "PL-1" },
        { "address": 18, "type": 3, "name": "PL-2" }
      ] }
  ]
})";

// Returns a copy of kGood with every occurrence of `from` replaced. The assertion catches a `from`
// that no longer matches kGood, which would otherwise leave the row testing the good text.
QByteArray changed(const QByteArray &from, const QByteArray &to)
{
    QByteArray text = kGood;
    Q_ASSERT(text.contains(from));
    return text.replace(from, to);
}

// Readouts at addresses from 100 on, of one instrument type, as entries of a readout list.
QByteArray manyReadouts(int count, int type)
{
    // Each entry ends with a comma, so the result has to stand before another entry. Up to 150
    // entries stay within the highest address, 249.
    QByteArray list;
    for (int i = 0; i < count; ++i)
        list += QStringLiteral("{\"address\": %1, \"type\": %2},").arg(100 + i).arg(type).toUtf8();
    return list;
}

QString program()
{
    return QDir(qEnvironmentVariable("VELMORA_BIN_DIR"))
        .filePath(QStringLiteral("velmora-collector"));
}

struct Run
{
    // Stays apart from real exit codes: -1 stands for a collector that did not exit normally.
    int code = -1;
    QString out;
    QString err;
};

// Runs the collector to its end, for at most 20 seconds, and keeps the two output channels apart
// so that a test can tell which one a message went to.
Run runCollector(const QStringList &arguments, const QString &folder = QString())
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program(), arguments);
    process.waitForFinished(20000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

QString repositoryExample()
{
    // VELMORA_SOURCE_DIR is a macro holding a string literal, joined to the rest at compile time.
    return QStringLiteral(VELMORA_SOURCE_DIR "/packaging/collector.conf");
}

} // namespace

// Qt Test runs the private slots in their order. A slot ending in _data fills the table for the
// slot of the same name, which then runs once for each row.
class TstCollectorConfig : public QObject
{
    Q_OBJECT
private slots:
    void goodFileReads();
    void badFieldNamedWithItsLine_data();
    void badFieldNamedWithItsLine();
    void commentLinesKeepLineNumbers();
    void passThatCannotFitIsRefused();
    void exampleChecksGood();
    void options_data();
    void options();
};

void TstCollectorConfig::goodFileReads()
{
    QString problem;
    const auto config = parseConfig(kGood, QStringLiteral("c.conf"), &problem);
    QVERIFY2(config, qPrintable(problem));
    QCOMPARE(config->station, QStringLiteral("dam"));
    QCOMPARE(config->buses.size(), 1);
    QCOMPARE(config->buses.at(0).readouts.at(1).type, 3);
    QCOMPARE(config->schedule.downloadEveryMinutes, 60);
    // kGood sets neither clockCheck nor setClock, so these two lines pin down the defaults.
    QCOMPARE(config->schedule.clockCheck, true);
    QCOMPARE(config->schedule.setClock, false);
    QVERIFY(!config->postgres);
}

void TstCollectorConfig::badFieldNamedWithItsLine_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("problem");
    QTest::newRow("address out of range")
        << changed("\"address\": 18", "\"address\": 250")
        << "c.conf:9: buses[0].readouts[1].address: must be a whole number from 1 to 249";
    QTest::newRow("address twice")
        << changed("\"address\": 18", "\"address\": 5")
        << "c.conf:9: buses[0].readouts[1].address: 5 is on this bus already";
    QTest::newRow("type text")
        << changed("\"type\": 3", "\"type\": \"3\"")
        << "c.conf:9: buses[0].readouts[1].type: must be a whole number from 1 to 4";
    QTest::newRow("readingEvery 0")
        << changed("\"readingEvery\": 1", "\"readingEvery\": 0")
        << "c.conf:4: schedule.readingEvery: must be a whole number from 1 to 8640";
    // A fraction is refused, not rounded.
    QTest::newRow("fraction")
        << changed("\"readingEvery\": 1", "\"readingEvery\": 1.5")
        << "c.conf:4: schedule.readingEvery: must be a whole number from 1 to 8640";
    QTest::newRow("misspelt field")
        << changed("\"downloadEveryMinutes\"", "\"downloadEveryMinute\"")
        << "c.conf:4: schedule.downloadEveryMinute: unknown field (known: readingEvery, "
           "downloadEveryMinutes, deleteAfterDownload, clockCheck, setClock, "
           "clockThresholdSeconds)";
    // A missing field has no line of its own, so the message names the line where the object that
    // should hold it begins: 6 for the bus, and 1 for the station below.
    QTest::newRow("no port") << changed("\"port\": \"sim\",", "")
                             << "c.conf:6: buses[0].port: missing";
    QTest::newRow("bus name with slash") << changed("\"name\": \"a\"", "\"name\": \"a/b\"")
                                         << "c.conf:6: buses[0].name: must not hold '/', '+', '#' "
                                            "or control characters";
    // The raw text has to match kGood down to its line breaks and indentation, or changed() finds
    // nothing to replace.
    QTest::newRow("no readouts")
        << changed(R"("readouts": [
        { "address": 5, "type": 1, "name": "PL-1" },
        { "address": 18, "type": 3, "name": "PL-2" }
      ])",
                   "\"readouts\": []")
        << "c.conf:7: buses[0].readouts: must be a list in brackets with at least one entry";
    QTest::newRow("no station") << changed("\"station\": \"dam\",", "")
                                << "c.conf:1: station: missing";
    QTest::newRow("echo text") << changed("\"port\": \"sim\",",
                                          "\"port\": \"sim\", \"echo\": \"yes\",")
                               << "c.conf:6: buses[0].echo: must be true or false";
    // The replacement also removes downloadEveryMinutes, so this shows that leaving it out does
    // not count as above 0.
    QTest::newRow("delete without download")
        << changed("\"downloadEveryMinutes\": 60", "\"deleteAfterDownload\": true")
        << "c.conf:4: schedule.deleteAfterDownload: needs downloadEveryMinutes above 0";
    QTest::newRow("postgresql port")
        << changed("\"buses\"", "\"postgresql\": {\"host\": \"h\", \"port\": 0, \"database\": "
                                "\"d\", \"user\": \"u\"},\n  \"buses\"")
        << "c.conf:5: postgresql.port: must be a whole number from 1 to 65535";
    QTest::newRow("not json") << changed("\"dam\",", "\"dam\"")
                              << "c.conf:3: not JSON: unterminated object";
}

void TstCollectorConfig::badFieldNamedWithItsLine()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, problem);
    QString found;
    QVERIFY(!parseConfig(text, QStringLiteral("c.conf"), &found));
    QCOMPARE(found, problem);
}

void TstCollectorConfig::commentLinesKeepLineNumbers()
{
    const QByteArray text = "// a comment\n{\n  // \"station\": 1,\n  \"station\": 7\n}\n";
    QString problem;
    QVERIFY(!parseConfig(text, QStringLiteral("c.conf"), &problem));
    QCOMPARE(problem, QStringLiteral("c.conf:4: station: must be a text in double quotes"));
    // A "//" inside a text is no comment.
    const JsonLines lines(withoutCommentLines("{\n\"a\": \"x//y\",\n\"b\": [1,\n 2]\n}"));
    QCOMPARE(lines.line(QStringLiteral("a")), 2);
    QCOMPARE(lines.line(QStringLiteral("b[1]")), 4);
    QCOMPARE(lines.line(QStringLiteral("b[7]")), 3);
}

void TstCollectorConfig::passThatCannotFitIsRefused()
{
    BusConfig bus;
    bus.name = QStringLiteral("long");
    // Addresses 1 to 4 get type 1 and 5 to 24 get type 3, which makes the 4 + 20 readouts the
    // message has to show.
    for (int a = 1; a <= 24; ++a)
        bus.readouts.append({a, a <= 4 ? 1 : 3, QString()});
    ScheduleConfig schedule;
    const QString problem = passFitProblem(bus, schedule);
    QVERIFY2(problem.startsWith(QStringLiteral("bus \"long\": one pass of 24 readouts takes ")),
             qPrintable(problem));
    QVERIFY2(problem.contains(QStringLiteral("4 of type 1 at ")) &&
                 problem.contains(QStringLiteral(" + 20 of type 3 at ")) &&
                 problem.contains(QStringLiteral("more than the 10.00 s between two passes")),
             qPrintable(problem));
    // Read at every second boundary the same pass fits.
    schedule.readingEvery = 2;
    QCOMPARE(passFitProblem(bus, schedule), QString());
}

void TstCollectorConfig::exampleChecksGood()
{
    const Run run = runCollector({"--check", repositoryExample()});
    QCOMPARE(run.code, 0);
    // The counts are those of packaging/collector.conf, so adding a bus or readout there means
    // changing this text too.
    QVERIFY2(run.out.contains(QStringLiteral(": good: station example-dam, 1 buses, 3 readouts")),
             qPrintable(run.out));
}

// A row gives the arguments, the text of a configuration file, the exit code and a part of each
// output. options() puts the real path in place of "{file}". The rows expect 2 for a refused
// configuration or wrong options, 1 for a status without a station file and 0 for success.
void TstCollectorConfig::options_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("stderrHolds");
    QTest::addColumn<QString>("stdoutHolds");
    QTest::newRow("bad file") << QStringList{"--check", "{file}"}
                              << QString::fromLatin1(changed("\"type\": 3", "\"type\": 9")) << 2
                              << ":9: buses[0].readouts[1].type: must be a whole number"
                              << "";
    // --config would start collecting, so this row shows that the same check comes first and ends
    // the program.
    QTest::newRow("run refuses a bad file")
        << QStringList{"--config", "{file}"}
        << QString::fromLatin1(changed("\"type\": 3", "\"type\": 9")) << 2
        << "buses[0].readouts[1].type"
        << "";
    // The first of the two readouts gives way to 20 new ones at addresses 100 to 119; with the one
    // at address 18 left in place that makes 21.
    QTest::newRow("pass too long")
        << QStringList{"--config", "{file}"}
        << QString::fromLatin1(
               changed("{ \"address\": 5, \"type\": 1, \"name\": \"PL-1\" },", manyReadouts(20, 3)))
        << 2 << "one pass of 21 readouts takes"
        << "";
    QTest::newRow("unknown option")
        << QStringList{"--colour"} << QString() << 2 << "Unknown option 'colour'"
        << "";
    // --verbose is accepted as an option but chooses no mode, so the message differs from that of
    // an unknown option.
    QTest::newRow("no mode") << QStringList{"--verbose"} << QString() << 2
                             << "give one of --config, --check and --status"
                             << "";
    QTest::newRow("missing file") << QStringList{"--check", "/nonexistent/c.conf"} << QString() << 2
                                  << "not a regular file"
                                  << "";
    QTest::newRow("version") << QStringList{"--version"} << QString() << 0 << ""
                             << "velmora-collector " VELMORA_VERSION;
    QTest::newRow("help") << QStringList{"--help"} << QString() << 0 << ""
                          << "--database <FILE>";
    // The configuration is good, but nothing has run in the new folder yet, so its station file
    // does not exist.
    QTest::newRow("status before any run")
        << QStringList{"--status", "{file}"} << QString::fromLatin1(kGood) << 1 << "no station file"
        << "";
}

void TstCollectorConfig::options()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QFETCH(int, code);
    QFETCH(QString, stderrHolds);
    QFETCH(QString, stdoutHolds);
    // A new folder for each row, so no row finds files left by another.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("c.conf"));
    if (!file.isEmpty()) {
        // The file object ends with this block, which closes it and writes its buffer out before
        // the collector reads the file.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file.toUtf8());
    }
    arguments.replaceInStrings(QStringLiteral("{file}"), path);
    const Run run = runCollector(arguments, dir.path());
    QVERIFY2(run.code == code, qPrintable(QStringLiteral("%1\n%2").arg(run.code).arg(run.err)));
    // An empty expectation is contained in any output, so it checks nothing on that channel.
    QVERIFY2(run.err.contains(stderrHolds), qPrintable(run.err));
    QVERIFY2(run.out.contains(stdoutHolds), qPrintable(run.out));
}

// Makes a main() with a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TstCollectorConfig)
#include "tst_collectorconfig.moc"
