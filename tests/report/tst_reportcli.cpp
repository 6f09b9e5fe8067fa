// velmora-cli report end to end against velmora-sim on a pseudo-terminal, read back with
// pdftotext and pdftoppm: the readout, every setting and value, the clock's difference and the
// readings' table are in the text (types 1 and 3); a readout that stops answering half way
// gives a report with its failed parts marked and exit 1; a settings file of the visit's start
// marks exactly the settings changed since; nothing is drawn into the page's margins.
#include "link/link.h"
#include "snapshot/settingslist.h"
#include "snapshot/snapshotfile.h"

#include "clirun.h"
#include "simprocess.h"

#include <QImage>
#include <QTemporaryDir>

#include <QtTest>

namespace {

// Replies of the settings read on type 1 (wire, switch, two offsets, two references with their
// readings, two inversions, swap, interval, clock).
constexpr int kType1ReadReplies = 13;

// Ties one simulator process to the instrument type it plays, so that each run of the tool names
// the same address 5 and the same type as the simulated readout. The constructor only puts the
// arguments together; every test calls start() and checks it before its first run().
struct Bus
{
    // The 400 pixels come back in wholeReport(), which looks for "400 pixels, peak" under each
    // sensor. The process is declared before `type` and so is built first: its arguments must use
    // the parameter, as the member holds no value yet.
    explicit Bus(int instrumentType, const QStringList &more = {})
        : process(QStringList{"--addresses", "5", "--type", QString::number(instrumentType),
                              "--pixels", "400"} +
                  more),
          type(instrumentType)
    {
    }
    bool start(QString *error) { return process.start(error); }
    CliOutcome run(const QStringList &arguments) const
    {
        // The common options go before the command, so a test passes just the command and its own
        // options. The port is the simulator's own device path, so runs of different tests do not
        // meet on one line.
        return runCli(QStringList{"--yes", "--port", process.devicePath(), "--address", "5",
                                  "--type", QString::number(type)} +
                      arguments);
    }

    SimProcess process;
    int type;
};

// The text of a PDF as pdftotext lays it out; "" when poppler's tool is missing.
QString pdfText(const QString &path)
{
    // The option -layout keeps a caption and its value on one line, which linesWith() depends on,
    // and "-" sends the text to standard output instead of a file beside the PDF.
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {"-layout", path, "-"});
    // A tool that cannot start, runs longer than 30 s or exits with an error gives the same empty
    // text. A check that some word is absent would pass on it, so such checks need one for a
    // present word before them.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The lines of the text that hold `word`, blanks squeezed.
QStringList linesWith(const QString &text, const QString &word)
{
    QStringList found;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        // The word is looked for in the raw line, case and blanks included, and the blanks are
        // squeezed after that. The padding between columns goes, so a row laid out in columns
        // compares as "Failed readings 1".
        if (line.contains(word))
            found << line.simplified();
    }
    return found;
}

// A log of three readings of readout 5, the second failed, as the tool's log writes it, and one
// of readout 18 between them, which is not readout 5's.
QByteArray readingLog(int type)
{
    // The rows must keep all eight fields of the heading. Type 1 has no Z values, so its two Z
    // fields stay empty but their commas remain; the failed row has five commas in a run, for four
    // empty values before the status.
    QByteArray text = "time,address,type,x,y,z1,z2,status\n";
    const QByteArray t = QByteArray::number(type);
    const bool z = type == 3;
    text += "2027-01-02T09:00:00+01:00,5," + t + ",+024.250,+023.700," +
            (z ? "+015.700,+018.700" : ",") + ",ok\n";
    text += "2027-01-02T09:00:10+01:00,5," + t + ",,,,,CommError\n";
    // The values of 99 lie far from readout 5's. If this row were counted, the largest X would
    // read 99.000 instead of 24.300 and the number of readings 4 instead of 3.
    text += "2027-01-02T09:00:15+01:00,18," + t + ",+099.000,+099.000," +
            (z ? "+099.000,+099.000" : ",") + ",ok\n";
    text += "2027-01-02T09:00:20+01:00,5," + t + ",+024.300,+023.600," +
            (z ? "+015.800,+018.650" : ",") + ",ok\n";
    return text;
}

} // namespace

// Each test starts a simulator of its own, so a setting changed in one does not reach the next.
// They share the temporary folder, which is why each test uses its own file names and
// wholeReport() adds the type to them.
class TestReportCli : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void wholeReport_data();
    void wholeReport();
    void stopsAnsweringHalfWay();
    void beforeMarksChangedSettings();
    void pagesKeepTheirMargins();
    void refusedArguments_data();
    void refusedArguments();

private:
    QString writeFile(const QString &name, const QByteArray &content);
    QTemporaryDir m_dir;
};

void TestReportCli::initTestCase()
{
    // A failure in initTestCase() makes Qt Test skip all the other tests, so a missing folder or
    // tool is told once and by its cause. Without the check for pdftotext, pdfText() would return
    // nothing and the tests would complain of missing words.
    QVERIFY(m_dir.isValid());
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
             "pdftotext (poppler-utils) is needed to read the report back");
}

QString TestReportCli::writeFile(const QString &name, const QByteArray &content)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    // A file that cannot be opened or is written short gives an empty path. On success the file is
    // closed as the function returns, so the content is on disk before the tool is started to read
    // it.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return {};
    return path;
}

void TestReportCli::wholeReport_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("sensors");
    QTest::addColumn<QStringList>("spreads");
    // A row of the readings' table is direction, readings counted, smallest, largest and spread. X
    // has 24.250 and 24.300, so 2 readings and 0.050; the failed reading is not among them.
    QTest::newRow("type 1") << 1 << QStringList{"X sensor", "Y sensor"}
                            << QStringList{"X 2 24.250 24.300 0.050", "Y 2 23.600 23.700 0.100"};
    QTest::newRow("type 3") << 3 << QStringList{"X sensor", "Y sensor", "Z1 sensor", "Z2 sensor"}
                            << QStringList{"X 2 24.250 24.300 0.050", "Y 2 23.600 23.700 0.100",
                                           "Z1 2 15.700 15.800 0.100", "Z2 2 18.650 18.700 0.050"};
}

void TestReportCli::wholeReport()
{
    QFETCH(int, type);
    QFETCH(QStringList, sensors);
    QFETCH(QStringList, spreads);
    Bus bus(type, {"--clock-behind", "120"});
    QString error;
    QVERIFY2(bus.start(&error), qPrintable(error));
    // Set before the settings are saved, so that the file and the report both have to show an
    // offset that was written over the wire and not only the values the simulator starts with.
    QCOMPARE(bus.run({"offset", "set", "x", "1.25"}).exitCode, 0);
    // The settings as the settings file has them, to find each in the report.
    const QString settingsFile = m_dir.filePath(QStringLiteral("now%1.json").arg(type));
    QCOMPARE(bus.run({"snapshot", "save", settingsFile}).exitCode, 0);
    const velmora::SnapshotLoad settings = velmora::loadSnapshotFile(settingsFile);
    QVERIFY2(settings.snapshot, qPrintable(settings.problem));

    const QString log = writeFile(QStringLiteral("log%1.csv").arg(type), readingLog(type));
    const QString notes =
        writeFile(QStringLiteral("notes%1.txt").arg(type), "Wire cleaned, converter replaced.\n");
    const QString pdf = m_dir.filePath(QStringLiteral("report%1.pdf").arg(type));
    const CliOutcome report =
        bus.run({"report", pdf, "--log", log, "--notes", notes, "--technician", "A. Tester",
                 "--site", QStringLiteral("大坝 gallery 3")});
    QVERIFY2(report.exitCode == 0, qPrintable(report.out + report.err));
    // Standard output is compared whole, so any further line there fails the test; the message
    // about the written file is expected on the error stream.
    QCOMPARE(report.out, QStringLiteral("Service report saved: %1\n").arg(pdf));
    QVERIFY2(report.err.contains("Wrote " + pdf), qPrintable(report.err));

    const QString text = pdfText(pdf);
    QVERIFY2(text.contains(QStringLiteral("Address 5, instrument type %1").arg(type)),
             qPrintable(text));
    QVERIFY(text.contains("A. Tester"));
    QVERIFY(text.contains(QStringLiteral("大坝 gallery 3")));
    QVERIFY(text.contains("Wire cleaned, converter replaced."));
    for (const velmora::SnapshotEntry &entry : settings.snapshot->entries) {
        // The clock runs on between the saving of the settings and the report, so its value cannot
        // match. It is checked by its difference further down.
        if (entry.id == velmora::SettingId::Clock)
            continue;
        // The caption finds the row. No file of the visit's start was given, so nothing follows
        // the present value and the row must end with it.
        const QString caption = velmora::settingInfo(entry.id).caption;
        const QStringList rows = linesWith(text, caption);
        QVERIFY2(!rows.isEmpty(), qPrintable(caption));
        // The references are computed from a reading, which moves between two reads.
        if (!caption.contains("value without"))
            QVERIFY2(rows.first().endsWith(entry.value), qPrintable(rows.first()));
    }
    const QStringList difference = linesWith(text, QStringLiteral("Difference"));
    // The readout was started 120 s behind. The pattern takes 110 to 129 s, which leaves room for
    // whole seconds and for delays on a busy machine. The size is tested first because first()
    // must not be called on an empty list.
    QVERIFY2(
        difference.size() == 1 &&
            QRegularExpression(QStringLiteral("^Difference 1[12][0-9] s behind this computer$"))
                .match(difference.first())
                .hasMatch(),
        qPrintable(difference.join('|')));
    // Other lines may hold this word too, so one of them has to be exactly "Readings 3": readout
    // 5's two good readings and its failed one.
    QVERIFY(linesWith(text, QStringLiteral("Readings ")).contains(QStringLiteral("Readings 3")));
    QCOMPARE(linesWith(text, QStringLiteral("Failed readings")),
             QStringList{QStringLiteral("Failed readings 1")});
    // The first reading's time, shown in this computer's zone with its offset.
    const QDateTime first =
        QDateTime::fromString(QStringLiteral("2027-01-02T09:00:00+01:00"), Qt::ISODate)
            .toLocalTime();
    // A local time written in ISO form carries no offset, so it is first turned into a time with a
    // fixed one. In a zone one hour ahead of UTC this looks for "2027-01-02 09:00:00+01:00".
    QVERIFY(text.contains(
        first.toOffsetFromUtc(first.offsetFromUtc()).toString(Qt::ISODate).replace('T', ' ')));
    for (const QString &spread : spreads)
        QVERIFY2(text.simplified().contains(spread), qPrintable(spread));
    for (const QString &sensor : sensors)
        QVERIFY2(linesWith(text, sensor + ": 400 pixels, peak").size() == 1, qPrintable(sensor));
    // The colon matters: the row "Failed readings 1" is expected in this report and must not count
    // as a failed part.
    QVERIFY(!text.contains("Failed:"));
}

void TestReportCli::stopsAnsweringHalfWay()
{
    // 13 / 2 is 6 in whole numbers, so the fault falls inside the settings read: the diameter is
    // already there, while the clock, which is read last, and the sensors' lines are not.
    Bus bus(1, {"--silent", "--fault-after", QString::number(kType1ReadReplies / 2)});
    QString error;
    QVERIFY2(bus.start(&error), qPrintable(error));
    const QString pdf = m_dir.filePath(QStringLiteral("halfway.pdf"));
    const CliOutcome report = bus.run({"report", pdf, "--readings", "0"});
    QCOMPARE(report.exitCode, 1);
    // The exit code alone is not enough: a report with failed parts must still be written, so that
    // what was read is not lost.
    QVERIFY2(QFileInfo(pdf).isFile(), qPrintable(report.out + report.err));
    QVERIFY2(report.out.contains("These parts failed:"), qPrintable(report.out));
    QVERIFY2(report.out.contains("X sensor: Comm Error"), qPrintable(report.out));
    const QString text = pdfText(pdf);
    // The settings read before the readout fell silent are there, the rest marked.
    QVERIFY2(linesWith(text, "Diameter(mm)").first().endsWith("1.5"), qPrintable(text));
    QVERIFY(text.contains("(not read: Comm Error)"));
    // The clock has its own message in the report, besides the mark that stands in the rows of
    // settings not read.
    QVERIFY(text.contains("Failed: the readout's clock could not be read"));
    QVERIFY(text.contains("X sensor: Failed: Comm Error"));
    QVERIFY(text.contains("Y sensor: Failed: Comm Error"));
}

void TestReportCli::beforeMarksChangedSettings()
{
    Bus bus(1);
    QString error;
    QVERIFY2(bus.start(&error), qPrintable(error));
    const QString before = m_dir.filePath(QStringLiteral("before.json"));
    // The file must be saved before the two settings are changed. Saved later, it would hold the
    // new values and no row would be marked.
    QCOMPARE(bus.run({"snapshot", "save", before}).exitCode, 0);
    QCOMPARE(bus.run({"offset", "set", "y", "-0.5"}).exitCode, 0);
    QCOMPARE(bus.run({"invert", "set", "x", "true"}).exitCode, 0);
    const QString pdf = m_dir.filePath(QStringLiteral("before.pdf"));
    const CliOutcome report =
        bus.run({"report", pdf, "--before", before, "--no-gray", "--readings", "0"});
    QCOMPARE(report.exitCode, 0);
    const QString text = pdfText(pdf);
    // The whole list is compared, so a row marked without a change fails as surely as a missing
    // one. Each row gives the caption, the value from the file, the value now and the mark:
    // +0.00000 became -0.50000.
    QCOMPARE(linesWith(text, QStringLiteral(" changed")),
             QStringList({"Y-Direction offset +0.00000 -0.50000 changed",
                          "X Direction invert False True changed"}));
    // Only the file's name is expected here, without its folder.
    QVERIFY(text.contains("At the start of the visit: before.json"));
    QVERIFY(text.contains("The sensors' lines were not read for this report."));
}

void TestReportCli::pagesKeepTheirMargins()
{
    Bus bus(3);
    QString error;
    QVERIFY2(bus.start(&error), qPrintable(error));
    const QString log = writeFile(QStringLiteral("margins.csv"), readingLog(3));
    // A long note and a long site name: the text wraps inside the page.
    const QString notes = writeFile(QStringLiteral("long.txt"),
                                    QByteArray("A long note that goes on. ").repeated(200));
    const QString pdf = m_dir.filePath(QStringLiteral("margins.pdf"));
    // The note is one line of 5200 characters without a break and the site name has 210, so
    // neither fits unless the report wraps them itself.
    QCOMPARE(bus.run({"report", pdf, "--log", log, "--notes", notes, "--site",
                      QString(QStringLiteral("Upper gallery of the left abutment ")).repeated(6)})
                 .exitCode,
             0);
    QProcess render;
    const QString prefix = m_dir.filePath(QStringLiteral("page"));
    // Each page becomes one picture named after the prefix, such as page-1.png, which the pattern
    // below collects.
    render.start(QStringLiteral("pdftoppm"), {"-r", "40", "-png", pdf, prefix});
    QVERIFY(render.waitForFinished(60000));
    QCOMPARE(render.exitCode(), 0);
    const QStringList pages =
        QDir(m_dir.path()).entryList({QStringLiteral("page-*.png")}, QDir::Files, QDir::Name);
    // With no pictures the loop below would check nothing and pass; three pages also show that the
    // long note really ran on.
    QVERIFY2(pages.size() >= 3, qPrintable(pages.join(' ')));
    // 10 mm of every edge stay white (40 dpi: about 16 pixels).
    constexpr int kEdge = 15;
    for (const QString &name : pages) {
        const QImage page(m_dir.filePath(name));
        // A picture that failed to load has no width or height, and the loops would pass over it
        // without a word.
        QVERIFY(!page.isNull());
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                // 10 mm at 40 dpi are 15.7 pixels, and 15 are checked, so the pixel that the
                // margin's border cuts through is left out. On the left these are columns 0 to 14,
                // on the right the last 15.
                const bool margin = x < kEdge || y < kEdge || x >= page.width() - kEdge ||
                                    y >= page.height() - kEdge;
                // The limit is a little under full white (255), so faint smoothing at an edge is
                // not taken for drawing.
                if (margin && qGray(page.pixel(x, y)) < 250)
                    QFAIL(qPrintable(QStringLiteral("%1: drawn at %2,%3").arg(name).arg(x).arg(y)));
            }
        }
    }
    // Both places take the number of pictures, so with four pages the last has to say "Page 4 of
    // 4".
    QVERIFY(pdfText(pdf).contains(QStringLiteral("Page %1 of %1").arg(pages.size())));
}

void TestReportCli::refusedArguments_data()
{
    // Exit code 2 stands for a command line the tool cannot take, 1 for a named file it cannot
    // use. Rows without a message check the code and that no report appears.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::newRow("no file") << QStringList{"report"} << 2 << QString();
    QTest::newRow("unknown option") << QStringList{"report", "r.pdf", "--colour"} << 2 << QString();
    QTest::newRow("missing before")
        << QStringList{"report", "r.pdf", "--before", "/nonexistent.json"} << 1 << QString();
    QTest::newRow("notes a folder") << QStringList{"report", "r.pdf", "--notes", "/tmp"} << 1
                                    << QStringLiteral("Cannot read /tmp: It is a folder, not a "
                                                      "regular file.");
    QTest::newRow("log not a log") << QStringList{"report", "r.pdf", "--log", "/etc/hostname"} << 1
                                   << QStringLiteral("is not a log of readings");
}

void TestReportCli::refusedArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    Bus bus(1);
    QString error;
    QVERIFY2(bus.start(&error), qPrintable(error));
    // The rows carry "r.pdf" as a mark for the report's path. It is replaced by a path in the
    // temporary folder, so a report written by mistake does not land in the working folder and the
    // last check knows where to look.
    for (QString &argument : arguments) {
        if (argument == QLatin1String("r.pdf"))
            argument = m_dir.filePath(QStringLiteral("refused.pdf"));
    }
    const CliOutcome outcome = bus.run(arguments);
    QCOMPARE(outcome.exitCode, exitCode);
    QVERIFY2(outcome.out.contains(message), qPrintable(outcome.out));
    QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("refused.pdf"))));
}

// No window system is needed: the processes want just a core application, and QImage reads the
// pages without a GUI one.
QTEST_GUILESS_MAIN(TestReportCli)
#include "tst_reportcli.moc"
