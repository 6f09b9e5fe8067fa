// The station collector's bounds, measured from outside. Without arguments: three velmora-sim
// buses of ten type 1 readouts each, read by one velmora-collector for `seconds` (60): each
// bus's pass against the wire floor of its value readings, the processor share and memory of
// the collector; then the slowest bus read alone for as long, and the three in parallel
// against it. With --postgres: 10,000 rows drained from the outbox into a PostgreSQL cluster
// made for the run.
#include "collector/outbox.h"
#include "collector/postgressink.h"
#include "collector/stationstore.h"
#include "link/readvalues.h"
#include "postgresserver.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QTimeZone>

#include <cstdio>
#include <map>
#include <memory>
#include <unistd.h>
#include <vector>

using namespace velmora::collector;

namespace {

// Sets the simulated addresses (10, 20 to 100), the readouts in the collector's configuration, the
// row count of a complete pass and the wire floor together, so these cannot drift apart.
constexpr int kReadouts = 10;

// Looks beside this benchmark's own executable, not in the working directory or PATH. Needs the
// QCoreApplication that main creates first.
QString binary(const QString &name)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

struct Sim
{
    // On the heap because a QProcess can be neither copied nor moved, while a Sim is moved into
    // benchBuses' vector.
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    QString device;
};

Sim startSim(const QString &link)
{
    Sim sim;
    QStringList addresses;
    for (int a = 1; a <= kReadouts; ++a)
        addresses << QString::number(a * 10);
    sim.process->start(binary(QStringLiteral("velmora-sim")),
                       {"--addresses", addresses.join(QLatin1Char(',')), "--link", link});
    // Blocks until the simulator prints something, at most 5 s, so its first line can be read.
    // After a timeout readLine gives nothing and device stays empty.
    sim.process->waitForReadyRead(5000);
    sim.device = QString::fromLocal8Bit(sim.process->readLine()).trimmed();
    return sim;
}

// Processor seconds (user and system) of a process, from /proc (this benchmark is Linux's).
double cpuSeconds(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // The second field is the program name in parentheses and may itself contain spaces, so
    // counting starts after the last ')'. Index 0 is then field 3 (the state), which puts user
    // time (field 14) at 11 and system time (field 15) at 12.
    const QList<QByteArray> fields = file.readAll().split(')').last().trimmed().split(' ');
    const long ticks = sysconf(_SC_CLK_TCK);
    // The kernel counts in clock ticks: at 100 ticks a second, 250 user and 50 system ticks make
    // 3.0 s.
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) / double(ticks);
}

// The key includes its colon: "VmRSS:" on a line "VmRSS:   12345 kB" leaves "12345 kB", of which
// the first word is returned. Gives 0 if the process is gone or has no such line.
qint64 statusKb(qint64 pid, const QByteArray &key)
{
    QFile file(QStringLiteral("/proc/%1/status").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

struct RunFigures
{
    // Per bus: the mean time from a pass's first reading to its last.
    std::map<QString, double> passSeconds;
    // 100 is one core fully used, so several busy threads could exceed it.
    double cpuPercent = 0;
    qint64 rssKb = 0;
    // The high-water mark since the process started, so it includes the start-up that cpuPercent
    // leaves out.
    qint64 peakKb = 0;
};

// Reads the buses for `seconds` and measures.
RunFigures runCollector(const QTemporaryDir &dir, const QStringList &buses, int seconds)
{
    QStringList busTexts;
    for (const QString &bus : buses) {
        QStringList readouts;
        for (int a = 1; a <= kReadouts; ++a)
            readouts << QStringLiteral("{\"address\": %1}").arg(a * 10);
        // The port must be the very path that benchBuses gave the bus's simulator as its link.
        busTexts << QStringLiteral("{\"name\": \"%1\", \"port\": \"%2\", \"readouts\": [%3]}")
                        .arg(bus, dir.filePath(bus + QStringLiteral(".tty")),
                             readouts.join(QStringLiteral(", ")));
    }
    // Named by the number of buses, run-3.db and then run-1.db, so the second run does not average
    // in the first one's passes.
    const QString database = dir.filePath(QStringLiteral("run-%1.db").arg(buses.size()));
    const QString config = dir.filePath(QStringLiteral("c.conf"));
    QFile file(config);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(QStringLiteral("{\"station\": \"bench\", \"database\": \"%1\", \"schedule\": "
                              "{\"clockCheck\": false}, \"buses\": [%2]}")
                   .arg(database, busTexts.join(QStringLiteral(", ")))
                   .toUtf8());
    // Closing flushes the text to disk before the collector starts and reads it.
    file.close();
    QProcess collector;
    collector.start(binary(QStringLiteral("velmora-collector")), {"--config", config});
    collector.waitForStarted();
    const qint64 pid = collector.processId();
    // Past the start-up, one pass in.
    QThread::sleep(5);
    const double cpuFrom = cpuSeconds(pid);
    QElapsedTimer wall;
    wall.start();
    QThread::sleep(seconds);
    RunFigures figures;
    // Only the difference from cpuFrom counts: 0.3 s of processor time over 60 s of wall time is
    // 0.5 %.
    figures.cpuPercent = 100.0 * (cpuSeconds(pid) - cpuFrom) / (wall.nsecsElapsed() / 1e9);
    // Memory has to be read while the collector still runs, as its /proc entry goes with it.
    figures.rssKb = statusKb(pid, "VmRSS:");
    figures.peakKb = statusKb(pid, "VmHWM:");
    collector.terminate();
    collector.waitForFinished(10000);

    // The path doubles as the connection name, which keeps the connections of the two runs apart.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), database);
    db.setDatabaseName(database);
    db.open();
    QSqlQuery query(db);
    // Rows count as one pass when the last 24 characters of their row_key agree: for a key of 30
    // characters, substr starts at 7. The query covers the whole run, including the 5 s before the
    // processor measurement.
    query.exec(QStringLiteral("SELECT bus, substr(row_key, length(row_key) - 23), min(time_utc), "
                              "max(time_utc), count(*) FROM readings WHERE kind = 'reading' AND "
                              "status = 'ok' GROUP BY bus, substr(row_key, length(row_key) - 23)"));
    std::map<QString, std::pair<double, int>> sums;
    while (query.next()) {
        // A pass with a failed reading, or one cut off by the end of the run, may span fewer
        // readings and would pull the mean below what a full pass takes.
        if (query.value(4).toInt() != kReadouts)
            continue;
        const double span =
            QDateTime::fromString(query.value(2).toString(), Qt::ISODateWithMs)
                .msecsTo(QDateTime::fromString(query.value(3).toString(), Qt::ISODateWithMs)) /
            1000.0;
        sums[query.value(0).toString()].first += span;
        sums[query.value(0).toString()].second += 1;
    }
    // A bus without a complete pass has no entry in sums, so nothing is divided by zero and the
    // caller finds the bus missing from passSeconds.
    for (const auto &[bus, sum] : sums)
        figures.passSeconds[bus] = sum.first / sum.second;
    return figures;
}

int benchBuses(int seconds)
{
    // Declared before the simulators so that it is destroyed after them; their links and both
    // databases lie in it.
    QTemporaryDir dir;
    const QStringList buses{"a", "b", "c"};
    std::vector<Sim> sims;
    for (const QString &bus : buses)
        sims.push_back(startSim(dir.filePath(bus + QStringLiteral(".tty"))));
    // The first to the last reading of a pass: kReadouts - 1 readings on the wire.
    const double floor = (kReadouts - 1) * velmora::readValuesSeconds(false, true);
    const RunFigures three = runCollector(dir, buses, seconds);
    std::printf("three buses of %d type 1 readouts for %d s:\n", kReadouts, seconds);
    double slowest = 0;
    QString slowestBus;
    for (const auto &[bus, pass] : three.passSeconds) {
        std::printf("  bus %s: pass %.3f s from first to last reading, floor %.3f s: ratio %.4f "
                    "(goal <= 1.01)\n",
                    qPrintable(bus), pass, floor, pass / floor);
        if (pass > slowest) {
            slowest = pass;
            slowestBus = bus;
        }
    }
    std::printf("  processor %.3f %% of one core (goal < 1 %%); memory %lld kB, peak %lld kB "
                "(goal < 60 MB and not growing)\n",
                three.cpuPercent, three.rssKb, three.peakKb);
    // The simulators of the other buses keep running but are not read, so the difference from the
    // first run is the parallel reading.
    const RunFigures alone = runCollector(dir, {slowestBus}, seconds);
    // at() would throw for a bus without a complete pass; 0 stands for that case and makes the
    // printed ratio 0.
    const double single =
        alone.passSeconds.count(slowestBus) ? alone.passSeconds.at(slowestBus) : 0;
    std::printf("bus %s alone: pass %.3f s; three in parallel against it: ratio %.4f (goal <= "
                "1.02)\n",
                qPrintable(slowestBus), single, single > 0 ? slowest / single : 0.0);
    for (Sim &sim : sims) {
        sim.process->terminate();
        sim.process->waitForFinished(3000);
    }
    return 0;
}

int benchPostgres()
{
    PostgresServer server;
    QString problem;
    if (!server.start(&problem)) {
        std::fprintf(stderr, "bench_collector: %s\n", qPrintable(problem));
        return 1;
    }
    QTemporaryDir dir;
    auto store = StationStore::open(dir.filePath(QStringLiteral("station.db")), &problem);
    OutboxGauge gauge({QStringLiteral("postgresql")}, 100000);
    const QDateTime start(QDate(2027, 1, 3), QTime(0, 0), QTimeZone::utc());
    // Filling the outbox is no part of the measurement: no waits for the disk meanwhile.
    QSqlQuery(store->database()).exec(QStringLiteral("PRAGMA synchronous=OFF"));
    for (int i = 0; i < 10000; ++i) {
        Row row;
        // The key is different for every row, bench/0 to bench/9999.
        row.key = QStringLiteral("bench/%1").arg(i);
        row.station = QStringLiteral("bench");
        row.bus = QStringLiteral("a");
        row.address = 10 + i % kReadouts;
        row.readout = QStringLiteral("PL");
        row.instrumentType = 1;
        // One second apart, so the last row is at 02:46:39.
        row.timeUtc = start.addMSecs(qint64(i) * 1000);
        row.x = QStringLiteral("+024.295");
        row.y = QStringLiteral("+023.823");
        row.status = QStringLiteral("ok");
        store->add(row, &gauge, nullptr);
    }
    PostgresSink sink(
        {QStringLiteral("127.0.0.1"), server.port(), server.database(), server.user(), QString()});
    if (!sink.connect(&problem)) {
        std::fprintf(stderr, "bench_collector: %s\n", qPrintable(problem));
        return 1;
    }
    // Started after the filling and the connecting, so only reading, sending and acknowledging are
    // timed.
    QElapsedTimer timer;
    timer.start();
    int sent = 0;
    for (;;) {
        // 10,000 rows make 20 batches of 500; the 21st call finds nothing and ends the loop.
        const QList<Row> rows = store->pending(QStringLiteral("postgresql"), 500);
        if (rows.isEmpty())
            break;
        const int n = sink.send(rows, &problem);
        // Acknowledged only after sending, and only the first n rows, so rows that were not sent
        // stay in the outbox. The loop relies on acknowledged rows no longer being pending.
        store->acknowledge(QStringLiteral("postgresql"), rows.mid(0, n));
        sent += n;
        // A short batch ends the drain instead of trying the rest again without end: with 300 of
        // 500 sent, those 300 are acknowledged and counted, then it stops.
        if (n < rows.size())
            break;
    }
    std::printf("outbox of %d rows drained into PostgreSQL in %.2f s (goal < 10 s)\n", sent,
                timer.nsecsElapsed() / 1e9);
    sink.disconnect();
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.value(0) == QLatin1String("--postgres"))
        return benchPostgres();
    // toInt gives 0 for text that is no number, so "abc", "0" and "-5" all fall back to 60 below,
    // while "30" is taken as it is.
    const int seconds = arguments.isEmpty() ? 60 : arguments.first().toInt();
    return benchBuses(seconds > 0 ? seconds : 60);
}
