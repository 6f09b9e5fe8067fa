#pragma once

// The MQTT sink through libmosquitto: one topic per readout and kind
// (velmora/<station>/<bus>/<address>/reading), a JSON payload carrying the row's key, QoS 1,
// the last reading of each readout retained, and the collector's state ("online", "offline"
// as its will) retained on velmora/<station>/status. A row counts as sent when the broker
// acknowledged it; one sent again after a lost acknowledgement carries the same key.
#include "collector/config.h"
#include "collector/remotesink.h"

#include <QByteArray>

#include <memory>

namespace velmora::collector {

// The topic and payload of a row, as the broker gets them.
QString mqttTopic(const Row &row);
QString mqttStateTopic(const QString &station);
QByteArray mqttPayload(const Row &row);

class MqttSink : public RemoteSink
{
public:
    MqttSink(MqttConfig config, QString station);
    ~MqttSink() override;

    QString name() const override { return QStringLiteral("mqtt"); }
    bool connect(QString *reason) override;
    int send(const QList<Row> &rows, QString *reason) override;
    void disconnect() override;

    struct Client;

private:
    MqttConfig m_config;
    QString m_station;
    std::unique_ptr<Client> m_client;
};

} // namespace velmora::collector
