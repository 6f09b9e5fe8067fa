// Rows to an MQTT broker.
#include "collector/mqttsink.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <mosquitto.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>

namespace velmora::collector {

namespace {

// Publishes rows as JSON messages and reports how many, counted from the front of a batch, the
// broker acknowledged. connect() registers an offline will, waits for the broker's answer and
// publishes a retained online state; send() queues a batch and waits for its acknowledgements;
// disconnect() sets the state to offline before closing. The library's network thread runs the
// callbacks, which note results in Client under its mutex and wake the waiting caller. Without a
// successful connect(), send() takes no rows.
constexpr int kQos = 1;
// How long the broker may take to accept the connection and to acknowledge a batch.
constexpr auto kConnectWait = std::chrono::seconds(10);
constexpr auto kAckWait = std::chrono::seconds(20);
// Short, since this wait falls in a disconnect: a silent broker holds it up for 2 seconds here,
// not 20.
constexpr auto kGoodbyeWait = std::chrono::seconds(2);

const QByteArray kOnline = "online";
const QByteArray kOffline = "offline";

void initialiseLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] { mosquitto_lib_init(); });
}

} // namespace

// The will, the online message and the goodbye share this one topic, so each retained message
// replaces the one before and a late subscriber gets the latest state.
QString mqttStateTopic(const QString &station)
{
    return QStringLiteral("velmora/%1/status").arg(station);
}

QString mqttTopic(const Row &row)
{
    // An event with address 0 has no readout level in its topic: velmora/S/B/event, where one with
    // address 3 goes under velmora/S/B/3.
    if (row.kind == RowKind::Event && row.address == 0)
        return QStringLiteral("velmora/%1/%2/event").arg(row.station, row.bus);
    return QStringLiteral("velmora/%1/%2/%3/%4")
        .arg(row.station, row.bus)
        .arg(row.address)
        .arg(rowKindText(row.kind));
}

QByteArray mqttPayload(const Row &row)
{
    QJsonObject object{{QStringLiteral("key"), row.key},
                       {QStringLiteral("kind"), rowKindText(row.kind)},
                       {QStringLiteral("station"), row.station},
                       {QStringLiteral("bus"), row.bus},
                       {QStringLiteral("address"), row.address},
                       {QStringLiteral("time"), utcText(row.timeUtc)},
                       {QStringLiteral("utcOffsetSeconds"), row.utcOffsetSeconds},
                       {QStringLiteral("status"), row.status}};
    // Empty texts, a type of 0 and an unset drift are left out, so a subscriber must read a
    // missing key as no value. A drift of 0 is still sent, since the test is for presence.
    if (!row.readout.isEmpty())
        object.insert(QStringLiteral("readout"), row.readout);
    if (row.instrumentType > 0)
        object.insert(QStringLiteral("type"), row.instrumentType);
    const QList<QPair<QString, QString>> fields{{QStringLiteral("x"), row.x},
                                                {QStringLiteral("y"), row.y},
                                                {QStringLiteral("z1"), row.z1},
                                                {QStringLiteral("z2"), row.z2},
                                                {QStringLiteral("detail"), row.detail}};
    for (const auto &[name, value] : fields) {
        if (!value.isEmpty())
            object.insert(name, value);
    }
    if (row.driftSeconds)
        object.insert(QStringLiteral("driftSeconds"), double(*row.driftSeconds));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The client and what its network thread reports: the broker's answer to the connection and
// the messages it acknowledged.
struct MqttSink::Client
{
    mosquitto *handle = nullptr;
    // Guards the fields below it, which the network thread writes and the calling thread reads;
    // the handle is set before that thread starts.
    std::mutex mutex;
    std::condition_variable changed;
    // Tells a refusal from silence, as connected is false in both.
    bool answered = false;
    int connectResult = -1;
    bool connected = false;
    std::map<int, bool> acknowledged;

    ~Client()
    {
        if (handle) {
            // Forced, because after a failed connect() no disconnection was sent that would end
            // the thread. It must be gone before the handle and this object are, since its
            // callbacks write here.
            mosquitto_loop_stop(handle, true);
            mosquitto_destroy(handle);
        }
    }

    static void onConnect(mosquitto *, void *self, int result)
    {
        auto *client = static_cast<Client *>(self);
        {
            std::lock_guard<std::mutex> lock(client->mutex);
            client->answered = true;
            client->connectResult = result;
            client->connected = result == 0;
        }
        client->changed.notify_all();
    }
    static void onDisconnect(mosquitto *, void *self, int)
    {
        auto *client = static_cast<Client *>(self);
        {
            std::lock_guard<std::mutex> lock(client->mutex);
            client->connected = false;
        }
        client->changed.notify_all();
    }
    static void onPublish(mosquitto *, void *self, int mid)
    {
        auto *client = static_cast<Client *>(self);
        {
            std::lock_guard<std::mutex> lock(client->mutex);
            // Noted for any id, not just awaited ones: the acknowledgement can come in before
            // send() starts to wait.
            client->acknowledged[mid] = true;
        }
        client->changed.notify_all();
    }

    // Publishes; the message's id, or 0 with the reason.
    int publish(const QString &topic, const QByteArray &payload, bool retain, QString *reason)
    {
        int mid = 0;
        const QByteArray name = topic.toUtf8();
        // Success means only that the library took the message; the broker's acknowledgement comes
        // later through onPublish(). MQTT message ids are never 0, which leaves 0 free for
        // failure.
        const int result = mosquitto_publish(handle, &mid, name.constData(), int(payload.size()),
                                             payload.constData(), kQos, retain);
        if (result != MOSQ_ERR_SUCCESS) {
            *reason = QString::fromUtf8(mosquitto_strerror(result));
            return 0;
        }
        return mid;
    }
    // Waits until the messages are acknowledged, the connection drops or time runs out; gives
    // how many of them, from the first, were acknowledged.
    int waitForAcks(const QList<int> &mids, std::chrono::seconds limit)
    {
        std::unique_lock<std::mutex> lock(mutex);
        // Stops at the first gap: with ids 5, 6 and 7 sent and 5 and 7 acknowledged it gives 1.
        // Called with the mutex held.
        const auto leading = [&] {
            int count = 0;
            while (count < mids.size() && acknowledged.count(mids.at(count)))
                ++count;
            return count;
        };
        changed.wait_for(lock, limit, [&] { return leading() == mids.size() || !connected; });
        const int count = leading();
        // Ids are 16 bits and come round again; an entry left here would count as the
        // acknowledgement of a later message.
        for (int mid : mids)
            acknowledged.erase(mid);
        return count;
    }
};

MqttSink::MqttSink(MqttConfig config, QString station)
    : m_config(std::move(config)), m_station(std::move(station))
{
}

MqttSink::~MqttSink()
{
    disconnect();
}

bool MqttSink::connect(QString *reason)
{
    // The old client goes first: a broker drops an existing connection when another comes with the
    // same client id.
    m_client.reset();
    initialiseLibrary();
    // Kept local until the online state is acknowledged, so a failing return destroys it with its
    // thread, and a set m_client means a completed connect().
    auto client = std::make_unique<Client>();
    const QByteArray id = m_config.clientId.toUtf8();
    client->handle = mosquitto_new(id.constData(), true, client.get());
    if (!client->handle) {
        *reason = QStringLiteral("cannot make an MQTT client");
        return false;
    }
    mosquitto_connect_callback_set(client->handle, &Client::onConnect);
    mosquitto_disconnect_callback_set(client->handle, &Client::onDisconnect);
    mosquitto_publish_callback_set(client->handle, &Client::onPublish);
    const QByteArray state = mqttStateTopic(m_station).toUtf8();
    // The will travels in the connection request, so it must be set before mosquitto_connect().
    mosquitto_will_set(client->handle, state.constData(), int(kOffline.size()),
                       kOffline.constData(), kQos, true);
    if (!m_config.username.isEmpty()) {
        const QByteArray user = m_config.username.toUtf8();
        const QByteArray password = m_config.password.toUtf8();
        mosquitto_username_pw_set(client->handle, user.constData(),
                                  m_config.password.isEmpty() ? nullptr : password.constData());
    }
    const QByteArray host = m_config.host.toUtf8();
    int result = mosquitto_connect(client->handle, host.constData(), m_config.port,
                                   m_config.keepAliveSeconds);
    if (result == MOSQ_ERR_SUCCESS)
        result = mosquitto_loop_start(client->handle);
    if (result != MOSQ_ERR_SUCCESS) {
        *reason = QString::fromUtf8(result == MOSQ_ERR_ERRNO ? std::strerror(errno)
                                                             : mosquitto_strerror(result));
        return false;
    }
    {
        std::unique_lock<std::mutex> lock(client->mutex);
        client->changed.wait_for(lock, kConnectWait, [&] { return client->answered; });
        if (!client->connected) {
            *reason = client->answered
                          ? QString::fromUtf8(mosquitto_connack_string(client->connectResult))
                          : QStringLiteral("the broker did not answer");
            return false;
        }
    }
    const int mid = client->publish(mqttStateTopic(m_station), kOnline, true, reason);
    if (mid == 0 || client->waitForAcks({mid}, kAckWait) != 1) {
        // publish() fills the reason when it fails, a missed acknowledgement does not; this needs
        // the caller to pass it empty.
        if (reason->isEmpty())
            *reason = QStringLiteral("the broker did not acknowledge");
        return false;
    }
    m_client = std::move(client);
    return true;
}

int MqttSink::send(const QList<Row> &rows, QString *reason)
{
    if (!m_client) {
        *reason = QStringLiteral("not connected");
        return 0;
    }
    // The whole batch is queued before the wait, so it costs about one round trip rather than one
    // per row. If the third of five rows cannot be queued, the first two are still waited for and
    // the result is at most 2.
    QList<int> mids;
    for (const Row &row : rows) {
        // The last reading of each readout stays with the broker for a subscriber who comes
        // later.
        const int mid = m_client->publish(mqttTopic(row), mqttPayload(row),
                                          row.kind == RowKind::Reading, reason);
        if (mid == 0)
            break;
        mids << mid;
    }
    const int acknowledged = m_client->waitForAcks(mids, kAckWait);
    if (acknowledged < rows.size() && reason->isEmpty())
        *reason = QStringLiteral("the broker acknowledged %1 of %2 messages")
                      .arg(acknowledged)
                      .arg(rows.size());
    return acknowledged;
}

void MqttSink::disconnect()
{
    if (!m_client)
        return;
    // A clean end sends no will: the state says so itself.
    QString reason;
    const int mid = m_client->publish(mqttStateTopic(m_station), kOffline, true, &reason);
    if (mid != 0)
        m_client->waitForAcks({mid}, kGoodbyeWait);
    // The network thread sends the disconnection before it ends; cut short, the broker would
    // take the collector as lost and send its will as well.
    mosquitto_disconnect(m_client->handle);
    mosquitto_loop_stop(m_client->handle, false);
    // From here send() refuses, and another disconnect(), such as the destructor's, returns at
    // once.
    m_client.reset();
}

} // namespace velmora::collector
