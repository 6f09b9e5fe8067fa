#pragma once

// A station for the collector's end-to-end tests: velmora-sim buses on pseudo-terminals, each
// behind a symbolic link that stays while a bus is stopped and started again, a configuration
// naming them, velmora-collector run as a process, and what the station file and the
// simulators' traces then hold.
#include "simprocess.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QUuid>
#include <QVariant>

#include <QtTest>

#include <memory>
#include <signal.h>

// An instrumented build (the sanitizer run) starts and works slower: its waits stretch.
inline double collectorTimeScale()
{
    const double scale = qEnvironmentVariable("VELMORA_TEST_TIME_SCALE").toDouble();
    return scale >= 1 ? scale : 1;
}

inline int scaledMs(int ms)
{
    return int(ms * collectorTimeScale());
}

struct RigBus
{
    QString name;
    int type = 1;
    QList<int> addresses;
    QStringList extraSimArguments;
    std::shared_ptr<SimProcess> sim;
    int starts = 0;
};

// A value reply a simulator sent: the readout and its X and Y fields.
struct SentReading
{
    QString bus;
    int address = 0;
    QString x, y;
    // The ten-second boundary it belongs to (ms since the epoch / 10000).
    qint64 boundary = 0;
    bool operator==(const SentReading &other) const
    {
        return bus == other.bus && address == other.address && x == other.x && y == other.y &&
               boundary == other.boundary;
    }
};

inline size_t qHash(const SentReading &r, size_t seed = 0)
{
    return qHashMulti(seed, r.bus, r.address, r.x, r.y, r.boundary);
}

// The boundary of a time of day the simulator's trace gives ("00:55:50.221", today).
inline qint64 boundaryOfTraceTime(const QString &text)
{
    QDateTime time(QDate::currentDate(), QTime::fromString(text, QStringLiteral("HH:mm:ss.zzz")));
    if (time > QDateTime::currentDateTime().addSecs(3600))
        time = time.addDays(-1);
    return time.toMSecsSinceEpoch() / 10000;
}

inline qint64 boundaryOfKey(const QString &rowKey)
{
    return QDateTime::fromString(rowKey.section(QLatin1Char('/'), -1), Qt::ISODateWithMs)
               .toMSecsSinceEpoch() /
           10000;
}

class CollectorRig
{
public:
    CollectorRig() { m_collector.setProcessChannelMode(QProcess::SeparateChannels); }
    ~CollectorRig()
    {
        if (m_collector.state() != QProcess::NotRunning) {
            m_collector.kill();
            m_collector.waitForFinished(5000);
        }
        QSqlDatabase::removeDatabase(m_connection);
    }

    QString dir() const { return m_dir.path(); }
    QString database() const { return m_dir.filePath(QStringLiteral("station.db")); }
    QString configPath() const { return m_dir.filePath(QStringLiteral("collector.conf")); }
    QString linkPath(const QString &bus) const
    {
        return m_dir.filePath(bus + QStringLiteral(".tty"));
    }
    QList<RigBus> &buses() { return m_buses; }

    void addBus(const QString &name, int type, const QList<int> &addresses,
                const QStringList &simArguments = {})
    {
        RigBus bus;
        bus.name = name;
        bus.type = type;
        bus.addresses = addresses;
        bus.extraSimArguments = simArguments;
        m_buses.append(std::move(bus));
    }

    // Starts (again) the simulator of the bus behind its link; its trace goes to a new file.
    bool startSim(int index)
    {
        RigBus &bus = m_buses[index];
        QStringList addresses;
        for (int a : bus.addresses)
            addresses << QString::number(a);
        const QString trace =
            m_dir.filePath(QStringLiteral("%1.%2.trace").arg(bus.name).arg(bus.starts++));
        bus.sim = std::make_shared<SimProcess>(
            QStringList{"--type", QString::number(bus.type), "--addresses",
                        addresses.join(QLatin1Char(',')), "--link", linkPath(bus.name), "--trace",
                        trace} +
            bus.extraSimArguments);
        QString error;
        if (!bus.sim->start(&error, scaledMs(5000))) {
            qWarning("%s", qPrintable(error));
            return false;
        }
        return true;
    }
    void stopSim(int index) { m_buses[index].sim->stop(scaledMs(3000)); }

    // The configuration's text with the buses and the extra top-level fields given.
    QByteArray configText(const QString &schedule, const QString &extra = QString()) const
    {
        QStringList buses;
        for (const RigBus &bus : m_buses) {
            QStringList readouts;
            for (int a : bus.addresses)
                readouts << QStringLiteral("{\"address\": %1, \"type\": %2, \"name\": \"%3-%1\"}")
                                .arg(a)
                                .arg(bus.type)
                                .arg(bus.name);
            buses << QStringLiteral("{\"name\": \"%1\", \"port\": \"%2\", \"readouts\": [%3]}")
                         .arg(bus.name, linkPath(bus.name), readouts.join(QStringLiteral(", ")));
        }
        return QStringLiteral("{\n\"station\": \"test-dam\",\n\"database\": \"%1\",\n\"schedule\": "
                              "%2,\n%3\"buses\": [%4]\n}\n")
            .arg(database(), schedule, extra.isEmpty() ? QString() : extra + QStringLiteral(",\n"),
                 buses.join(QStringLiteral(",\n")))
            .toUtf8();
    }
    bool writeConfig(const QString &schedule, const QString &extra = QString())
    {
        QFile file(configPath());
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               file.write(configText(schedule, extra)) > 0;
    }

    static QString program()
    {
        return QDir(qEnvironmentVariable("VELMORA_BIN_DIR"))
            .filePath(QStringLiteral("velmora-collector"));
    }

    void startCollector()
    {
        m_collector.start(program(), {"--config", configPath()});
        QVERIFY2(m_collector.waitForStarted(scaledMs(5000)), qPrintable(m_collector.errorString()));
    }
    // SIGTERM and the end: its exit code, -1 when it did not end in time.
    int terminateCollector()
    {
        ::kill(pid_t(m_collector.processId()), SIGTERM);
        if (!m_collector.waitForFinished(scaledMs(8000)))
            return -1;
        m_log += QString::fromUtf8(m_collector.readAllStandardError());
        return m_collector.exitStatus() == QProcess::NormalExit ? m_collector.exitCode() : -1;
    }
    void killCollector()
    {
        ::kill(pid_t(m_collector.processId()), SIGKILL);
        m_collector.waitForFinished(scaledMs(5000));
        m_log += QString::fromUtf8(m_collector.readAllStandardError());
    }
    QString log() const { return m_log; }
    // What --status prints for the configuration.
    QString status() const
    {
        QProcess process;
        process.start(program(), {"--status", configPath()});
        process.waitForFinished(scaledMs(10000));
        return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
    }

    // Sleeps until `ms` after the next ten-second boundary of the PC's clock.
    static void waitUntilAfterBoundary(int ms)
    {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        const qint64 next = (now / 10000 + 1) * 10000 + ms;
        QTest::qWait(int(next - now));
    }

    QSqlDatabase db()
    {
        if (!QSqlDatabase::contains(m_connection)) {
            QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
            d.setDatabaseName(database());
            d.open();
        }
        return QSqlDatabase::database(m_connection);
    }
    QList<QVariantList> rows(const QString &sql)
    {
        QList<QVariantList> result;
        QSqlQuery query(db());
        if (!query.exec(sql))
            qWarning("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
        while (query.next()) {
            QVariantList row;
            for (int i = 0; i < query.record().count(); ++i)
                row << query.value(i);
            result << row;
        }
        return result;
    }
    qint64 number(const QString &sql)
    {
        const QList<QVariantList> r = rows(sql);
        return r.isEmpty() ? -1 : r.first().value(0).toLongLong();
    }

    // Every X/Y value reply the simulators of the bus sent, from all their traces.
    QList<SentReading> sentReadings(const QString &bus) const
    {
        static const QRegularExpression kSent(QStringLiteral(
            R"(^(\S+)\s+sent\s+(\d+)\s+value query X/Y\s+:[0-9A-F]{2}2101(.{8})(.{8}))"));
        QList<SentReading> sent;
        const QStringList traces =
            QDir(dir()).entryList({bus + QStringLiteral(".*.trace")}, QDir::Files, QDir::Name);
        for (const QString &name : traces) {
            QFile file(m_dir.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            for (const QString &line :
                 QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'))) {
                const QRegularExpressionMatch m = kSent.match(line);
                if (m.hasMatch())
                    sent.append({bus, m.captured(2).toInt(), m.captured(3), m.captured(4),
                                 boundaryOfTraceTime(m.captured(1))});
            }
        }
        return sent;
    }
    // The readings the station file holds for the bus, with their X and Y fields.
    QList<SentReading> storedReadings(const QString &bus)
    {
        QList<SentReading> stored;
        for (const QVariantList &row :
             rows(QStringLiteral("SELECT address, x, y, row_key FROM readings WHERE kind = "
                                 "'reading' AND bus = '%1' AND x IS NOT NULL")
                      .arg(bus)))
            stored.append({bus, row.at(0).toInt(), row.at(1).toString(), row.at(2).toString(),
                           boundaryOfKey(row.at(3).toString())});
        return stored;
    }
    // The ten-second boundaries (as slot numbers) the readout has a reading for.
    QList<qint64> readingSlots(const QString &bus, int address)
    {
        QList<qint64> boundaries;
        for (const QVariantList &row :
             rows(QStringLiteral("SELECT row_key FROM readings WHERE kind = 'reading' AND bus = "
                                 "'%1' AND address = %2 ORDER BY row_key")
                      .arg(bus)
                      .arg(address))) {
            boundaries << boundaryOfKey(row.at(0).toString());
        }
        return boundaries;
    }

private:
    QTemporaryDir m_dir;
    QList<RigBus> m_buses;
    QProcess m_collector;
    QString m_log;
    QString m_connection = QUuid::createUuid().toString();
};

// The boundaries of a list that are missing between its first and last.
inline QList<qint64> missingSlots(const QList<qint64> &boundaries)
{
    QList<qint64> missing;
    for (qsizetype i = 1; i < boundaries.size(); ++i) {
        for (qint64 s = boundaries.at(i - 1) + 1; s < boundaries.at(i); ++s)
            missing << s;
    }
    return missing;
}
