// A laptop set to a decimal-comma locale, end to end: velmora-cli and velmora-sim run under
// de_DE.UTF-8 (a point is a thousands separator there, a comma the decimal mark) and every
// number on the line, in a database, in a CSV log and in the calibration fit keeps its point and
// its fraction, as it does under the C locale.
#include "link/link.h"

#include "clirun.h"
#include "simprocess.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <QtTest>

#include <clocale>

namespace {

constexpr char kCommaLocale[] = "de_DE.UTF-8";

QProcessEnvironment inLocale(const QString &locale)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), locale);
    return environment;
}

QProcessEnvironment commaLocale()
{
    return inLocale(QLatin1String(kCommaLocale));
}

QProcessEnvironment cLocale()
{
    return inLocale(QStringLiteral("C"));
}

// What the sqlite3 client prints for `sql` on the file (it reads and prints numbers with a point
// whatever the locale), one line per row.
QStringList sqlite(const QString &path, const QString &sql)
{
    QProcess process;
    process.setProcessEnvironment(cLocale());
    process.start(QStringLiteral("sqlite3"), {QStringLiteral("-batch"), path, sql});
    if (!process.waitForFinished(60000))
        return {QStringLiteral("sqlite3 did not finish")};
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError())
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// velmora-sim under the decimal-comma locale, with one readout at 5.
struct CommaSim
{
    explicit CommaSim(const QStringList &arguments = {})
        : sim(QStringList{"--addresses", "5", "--no-timing"} + arguments)
    {
        sim.process().setProcessEnvironment(commaLocale());
    }
    QStringList port() const { return {"--port", sim.devicePath(), "--address", "5"}; }
    SimProcess sim;
};

const QString kValue = QStringLiteral("[+-]\\d{3}\\.\\d{3}");

} // namespace

class TestDecimalComma : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void readingKeepsItsPoint_data();
    void readingKeepsItsPoint();
    void offsetKeepsItsPoint();
    void downloadKeepsFractions();
    void calibrationKeepsFractions();

private:
    QTemporaryDir m_dir;
};

void TestDecimalComma::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Without the locale the programs would run under C and every case here would pass unseen.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    const bool available = std::setlocale(LC_ALL, kCommaLocale) != nullptr;
    std::setlocale(LC_ALL, previous.c_str());
    QVERIFY2(available, "the locale de_DE.UTF-8 is missing: scripts/setup.sh generates it");
}

void TestDecimalComma::readingKeepsItsPoint_data()
{
    QTest::addColumn<bool>("pseudoTerminal");
    QTest::newRow("velmora-sim") << true;
    QTest::newRow("built-in simulated bus") << false;
}

void TestDecimalComma::readingKeepsItsPoint()
{
    QFETCH(bool, pseudoTerminal);
    CommaSim rig;
    QStringList port{"--port", "sim", "--address", "5"};
    if (pseudoTerminal) {
        QString error;
        QVERIFY2(rig.sim.start(&error), qPrintable(error));
        port = rig.port();
    }
    const QString log = m_dir.filePath(QStringLiteral("readings-%1.csv").arg(pseudoTerminal));
    const CliOutcome read =
        runCliIn(commaLocale(), port + QStringList{"read", "--count", "1", "--csv", log});
    QVERIFY2(read.exitCode == 0, qPrintable(read.out + read.err));
    QVERIFY2(QRegularExpression("  X: " + kValue + "  Y: " + kValue + "  \\n$")
                 .match(read.out)
                 .hasMatch(),
             qPrintable(read.out));

    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QVERIFY2(QRegularExpression(",5,1," + kValue + "," + kValue + ",,,ok$")
                 .match(lines.at(1))
                 .hasMatch(),
             qPrintable(lines.at(1)));
}

void TestDecimalComma::offsetKeepsItsPoint()
{
    CommaSim rig;
    QString error;
    QVERIFY2(rig.sim.start(&error), qPrintable(error));
    const CliOutcome set =
        runCliIn(commaLocale(), rig.port() + QStringList{"offset", "set", "x", "1.234"});
    QVERIFY2(set.exitCode == 0, qPrintable(set.out + set.err));
    const CliOutcome query =
        runCliIn(commaLocale(), rig.port() + QStringList{"offset", "query", "x"});
    QVERIFY2(query.exitCode == 0, qPrintable(query.out + query.err));
    QVERIFY2(query.out.contains("+1.23400"), qPrintable(query.out));
}

void TestDecimalComma::downloadKeepsFractions()
{
    CommaSim rig({"--type", "3", "--ring", "1000,10,20"});
    QString error;
    QVERIFY2(rig.sim.start(&error), qPrintable(error));
    // The same records downloaded twice, under the comma locale and under C: the files agree.
    const QString comma = m_dir.filePath(QStringLiteral("comma.mdb"));
    const QString c = m_dir.filePath(QStringLiteral("c.mdb"));
    const QString csv = m_dir.filePath(QStringLiteral("comma.csv"));
    for (const auto &[environment, path] :
         {std::pair{commaLocale(), comma}, std::pair{cLocale(), c},
          std::pair{commaLocale(), csv}}) {
        const CliOutcome download =
            runCliIn(environment, rig.port() + QStringList{"--type", "3", "download", path});
        QVERIFY2(download.exitCode == 0, qPrintable(download.out + download.err));
    }
    const QString all = QStringLiteral("select time, x, y, z1, z2 from data order by time");
    const QStringList rows = sqlite(comma, all);
    QCOMPARE(rows.size(), 10);
    QCOMPARE(rows, sqlite(c, all));
    // Ten records of a swinging wire: whole millimetres in every field would be the fault.
    QVERIFY2(sqlite(comma, "select count(*) from data where x <> round(x) or y <> round(y)")
                     .value(0)
                     .toInt() > 0,
             qPrintable(rows.join('\n')));
    // The CSV holds the same values, written with a point.
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QStringList csvRows = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(csvRows.takeFirst(), QStringLiteral("time,x,y,z1,z2"));
    QCOMPARE(csvRows.size(), rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList texts = csvRows.at(i).split(',');
        const QStringList stored = rows.at(i).split('|');
        QCOMPARE(texts.value(0), stored.value(0));
        for (int field = 1; field < 5; ++field) {
            QVERIFY2(QRegularExpression("^-?\\d+(\\.\\d+)?$").match(texts.value(field)).hasMatch(),
                     qPrintable(csvRows.at(i)));
            QCOMPARE(stored.value(field).toDouble(), texts.value(field).toDouble());
        }
    }
}

void TestDecimalComma::calibrationKeepsFractions()
{
    if (velmora::isUserEdition())
        QSKIP("The calibration command exists only in editions other than USER");
    CommaSim rig;
    QString error;
    QVERIFY2(rig.sim.start(&error), qPrintable(error));
    const QString source = m_dir.filePath(QStringLiteral("source.mdb"));
    const QString table = m_dir.filePath(QStringLiteral("XDirection.mdb"));
    const auto calibration = [&](const QProcessEnvironment &environment,
                                 const QStringList &arguments) {
        return runCliIn(environment,
                        rig.port() + QStringList{"--yes", "calibration", "--table", table, "x"} +
                            arguments);
    };

    // A table saved on another machine: a straight line with fractions and a small bend.
    QVERIFY(runCliIn(cLocale(),
                     rig.port() + QStringList{"calibration", "--table", source, "x", "table"})
                .exitCode == 0);
    QStringList expected{"SN\tRule_Data\tX_Data"};
    QStringList stored;
    for (int sn = 0; sn < 11; ++sn) {
        const QString rule = QString::number(sn * 1.25);
        const QString data = QString::number(20.5 + sn * 0.625 + (sn == 5 ? 0.0125 : 0.0));
        QVERIFY(sqlite(source, QStringLiteral("update Calibration set Rule_Data = %1, X_Data = %2 "
                                              "where SN = %3")
                                   .arg(rule, data)
                                   .arg(sn))
                    .isEmpty());
        expected << QStringLiteral("%1\t%2\t%3").arg(sn).arg(rule, data);
        stored << QStringLiteral("%1|%2|%3")
                      .arg(sn)
                      .arg(sn * 1.25, 0, 'f', 4)
                      .arg(data.toDouble(), 0, 'f', 4);
    }
    const CliOutcome load = calibration(commaLocale(), {"load", source});
    QVERIFY2(load.exitCode == 0, qPrintable(load.out + load.err));
    QCOMPARE(sqlite(table, "select SN, printf('%.4f', Rule_Data), printf('%.4f', X_Data) "
                           "from Calibration order by SN"),
             stored);
    QCOMPARE(calibration(commaLocale(), {"table"}).out.split('\n', Qt::SkipEmptyParts), expected);

    // The fit of that table is the same line under either locale.
    const CliOutcome fit = calibration(commaLocale(), {"fit"});
    QCOMPARE(fit.exitCode, 0);
    QCOMPARE(fit.out, calibration(cLocale(), {"fit"}).out);
    QVERIFY2(fit.out.startsWith("X: Y=0.5000*X+(20.501)\n"), qPrintable(fit.out));

    // A dial-gauge reading typed, then the readout's own reading measured into every row.
    const CliOutcome rule = calibration(commaLocale(), {"rule", "3", "2.125"});
    QVERIFY2(rule.exitCode == 0, qPrintable(rule.out + rule.err));
    QCOMPARE(sqlite(table, "select Rule_Data from Calibration where SN = 3"), QStringList{"2.125"});
    for (int sn = 0; sn < 11; ++sn) {
        const CliOutcome measure = calibration(commaLocale(), {"measure", QString::number(sn)});
        QVERIFY2(measure.exitCode == 0, qPrintable(measure.out + measure.err));
        const QStringList cells = measure.out.trimmed().split('\t');
        QCOMPARE(
            sqlite(table, QStringLiteral("select X_Data from Calibration where SN = %1").arg(sn))
                .value(0)
                .toDouble(),
            cells.value(2).toDouble());
    }
    QVERIFY2(sqlite(table, "select count(*) from Calibration where X_Data <> round(X_Data)")
                     .value(0)
                     .toInt() > 0,
             qPrintable(sqlite(table, "select X_Data from Calibration").join(' ')));
}

QTEST_GUILESS_MAIN(TestDecimalComma)
#include "tst_decimalcomma.moc"
