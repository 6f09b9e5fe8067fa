// velmora-cli's standard error holds its own lines only: the toolkit's warnings and notes (a
// serial port flushed after a hang-up, a seek on a pipe, the plugin loader's and platform's
// diagnostics) are kept out of it, unless VELMORA_QT_MESSAGES asks for them.
#include "clirun.h"
#include "simprocess.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <QtTest>

namespace {

// A line the toolkit writes ("qt.core.plugin.loader: ...", "QSerialPort::flush: ...",
// "QIODevice::seek (QFile, ...)").
const QRegularExpression kToolkitLine(QStringLiteral("(^|\\n)(qt\\.[a-z.]+: |Q[A-Za-z]+::)"));

// Every category of the toolkit on, debug included, so a run has plenty to say.
QProcessEnvironment talkative(bool letThrough)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_LOGGING_RULES", "*.debug=true");
    if (letThrough)
        environment.insert("VELMORA_QT_MESSAGES", "1");
    return environment;
}

} // namespace

class TestCliMessages : public QObject
{
    Q_OBJECT
private slots:
    void toolkitKeptOffStandardError_data();
    void toolkitKeptOffStandardError();
    void lineThatHangsUp_data();
    void lineThatHangsUp();
};

void TestCliMessages::toolkitKeptOffStandardError_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("letThrough");
    const QStringList sim{"--port", "sim", "--address", "5"};
    // The store loads its driver, the picture a widget application off screen.
    const QStringList download = sim + QStringList{"download", "DIR/records.mdb"};
    const QStringList picture = sim + QStringList{"gray", "x", "--graph", "DIR/line.png"};
    QTest::newRow("download") << download << false;
    QTest::newRow("picture") << picture << false;
    QTest::newRow("download, messages asked for") << download << true;
}

void TestCliMessages::toolkitKeptOffStandardError()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, letThrough);
    QTemporaryDir dir;
    arguments.replaceInStrings("DIR", dir.path());
    const CliOutcome outcome = runCliIn(talkative(letThrough), arguments);
    QCOMPARE(outcome.exitCode, 0);
    QVERIFY2(outcome.err.contains("Wrote " + dir.path()), qPrintable(outcome.err.left(2000)));
    QCOMPARE(kToolkitLine.match(outcome.err).hasMatch(), letThrough);
    QVERIFY(!kToolkitLine.match(outcome.out).hasMatch());
}

void TestCliMessages::lineThatHangsUp_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("search") << QStringList{"search"};
    QTest::newRow("wire query") << QStringList{"--address", "5", "wire", "query"};
    QTest::newRow("reset") << QStringList{"--address", "5", "--yes", "reset"};
    QTest::newRow("gray x") << QStringList{"--address", "5", "gray", "x"};
}

// The readout's side hangs up inside a reply: the command says so in its own words and the
// serial port's complaints about a closed device stay out.
void TestCliMessages::lineThatHangsUp()
{
    QFETCH(QStringList, arguments);
    SimProcess sim({"--no-timing", "--vanish-after", "3"});
    QString error;
    QVERIFY2(sim.start(&error), qPrintable(error));
    const CliOutcome outcome = runCli(QStringList{"--port", sim.devicePath()} + arguments);
    QCOMPARE(outcome.exitCode, 1);
    QVERIFY2(!kToolkitLine.match(outcome.err).hasMatch(), qPrintable(outcome.err));
    QVERIFY2(!kToolkitLine.match(outcome.out).hasMatch(), qPrintable(outcome.out));
}

QTEST_MAIN(TestCliMessages)
#include "tst_climessages.moc"
