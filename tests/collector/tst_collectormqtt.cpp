// The MQTT sink end to end against a real mosquitto broker: every row of the station file
// published once on its readout's topic with QoS 1, the last reading of each readout retained,
// and the collector's state "online" while it runs, "offline" when it ends and, as its will,
// when it is killed.
#include "mosquittobroker.h"
#include "stationrig.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace {

const QString kState = QStringLiteral("velmora/test-dam/status");

QString keyOf(const BrokerMessage &message)
{
    return QJsonDocument::fromJson(message.payload)
        .object()
        .value(QStringLiteral("key"))
        .toString();
}

} // namespace

class TstCollectorMqtt : public QObject
{
    Q_OBJECT
private slots:
    void everyRowPublishedOnceLastReadingRetained();
    void brokerDownOutboxFullOldestKept();
};

void TstCollectorMqtt::everyRowPublishedOnceLastReadingRetained()
{
    MosquittoBroker broker;
    QString problem;
    // A broker that cannot be started fails the test: the sink is then untested.
    QVERIFY2(broker.start(&problem), qPrintable(problem));
    QProcess subscriber;
    subscriber.start(QStringLiteral("mosquitto_sub"),
                     broker.subscribeArguments(QStringLiteral("velmora/#")));
    QVERIFY(subscriber.waitForStarted(5000));
    QTest::qWait(500);

    CollectorRig rig;
    addThreeBuses(rig);
    QVERIFY(startAllSims(rig));
    QVERIFY(rig.writeConfig(
        QStringLiteral("{\"readingEvery\": 1, \"downloadEveryMinutes\": 0, \"clockCheck\": false}"),
        QStringLiteral("\"mqtt\": {\"host\": \"127.0.0.1\", \"port\": %1, \"keepAliveSeconds\": 5}")
            .arg(broker.port())));
    rig.startCollector();
    CollectorRig::waitUntilAfterBoundary(0);
    CollectorRig::waitUntilAfterBoundary(3000);
    QCOMPARE(rig.terminateCollector(), 0);
    QTest::qWait(500);
    subscriber.terminate();
    subscriber.waitForFinished(3000);
    const QList<BrokerMessage> received =
        MosquittoBroker::messages(subscriber.readAllStandardOutput());

    // The state: online while it ran, offline at its end.
    QStringList states;
    QMultiHash<QString, QString> topicsByKey;
    for (const BrokerMessage &message : received) {
        if (message.topic == kState)
            states << QString::fromUtf8(message.payload);
        else
            topicsByKey.insert(keyOf(message), message.topic);
    }
    QVERIFY2(states == QStringList({"online", "offline"}),
             qPrintable(states.join(QLatin1Char(' ')) + QStringLiteral("\n") + rig.log()));
    const QList<QVariantList> rows =
        rig.rows(QStringLiteral("SELECT row_key, kind, bus, address FROM readings"));
    QVERIFY(rows.size() > 10);
    QCOMPARE(topicsByKey.size(), rows.size());
    for (const QVariantList &row : rows) {
        const QString key = row.at(0).toString();
        const QString topic =
            row.at(3).toInt() == 0
                ? QStringLiteral("velmora/test-dam/%1/event").arg(row.at(2).toString())
                : QStringLiteral("velmora/test-dam/%1/%2/%3")
                      .arg(row.at(2).toString(), row.at(3).toString(), row.at(1).toString());
        QCOMPARE(topicsByKey.values(key), QStringList({topic}));
    }

    // A subscriber who comes later gets each readout's last reading.
    const QList<BrokerMessage> last =
        broker.retained(QStringLiteral("velmora/test-dam/+/+/reading"));
    int readouts = 0;
    for (const RigBus &bus : rig.buses())
        readouts += int(bus.addresses.size());
    QCOMPARE(last.size(), readouts);
    for (const BrokerMessage &message : last) {
        const QStringList parts = message.topic.split(QLatin1Char('/'));
        const QString newest =
            rig.rows(QStringLiteral("SELECT row_key FROM readings WHERE kind = 'reading' AND bus = "
                                    "'%1' AND address = %2 ORDER BY time_utc DESC LIMIT 1")
                         .arg(parts.at(2), parts.at(3)))
                .first()
                .first()
                .toString();
        QCOMPARE(keyOf(message), newest);
    }

    // Killed, the collector's will says it is offline once the broker misses it.
    rig.startCollector();
    QTest::qWait(2500);
    QCOMPARE(broker.retained(kState).value(0).payload, QByteArray("online"));
    rig.killCollector();
    QTest::qWait(scaledMs(10000));
    QCOMPARE(broker.retained(kState).value(0).payload, QByteArray("offline"));
}

void TstCollectorMqtt::brokerDownOutboxFullOldestKept()
{
    // No broker listens on the port: the sink is down the whole run.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
    const int port = probe.serverPort();
    probe.close();
    CollectorRig rig;
    addThreeBuses(rig);
    QVERIFY(startAllSims(rig));
    QVERIFY(rig.writeConfig(
        QStringLiteral("{\"readingEvery\": 1, \"downloadEveryMinutes\": 0, \"clockCheck\": false}"),
        QStringLiteral("\"outboxRows\": 3, \"retryMaxSeconds\": 2, \"mqtt\": {\"host\": "
                       "\"127.0.0.1\", \"port\": %1}")
            .arg(port)));
    rig.startCollector();
    CollectorRig::waitUntilAfterBoundary(0);
    CollectorRig::waitUntilAfterBoundary(3000);
    QCOMPARE(rig.terminateCollector(), 0);
    // Every reading is in the station file; the outbox holds the three stored first.
    QVERIFY(rig.number(QStringLiteral("SELECT count(*) FROM readings")) >= 14);
    QCOMPARE(rig.number(QStringLiteral("SELECT count(*) FROM outbox")), 3);
    QCOMPARE(rig.number(QStringLiteral("SELECT count(*) FROM outbox WHERE reading_id > 3")), 0);
    // The refusals are one line a minute, the sink's failure one line until it is back.
    QCOMPARE(rig.log().count(QStringLiteral("the outbox for mqtt is full")), 1);
    QCOMPARE(rig.log().count(QStringLiteral("mqtt: down")), 1);
    QVERIFY2(rig.status().contains(QStringLiteral("outbox for mqtt: 3 rows wait")),
             qPrintable(rig.status()));
}

QTEST_GUILESS_MAIN(TstCollectorMqtt)
#include "tst_collectormqtt.moc"
