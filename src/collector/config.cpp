// Reading and checking the collector's configuration file.
#include "collector/config.h"

#include "collector/jsonlines.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <cmath>
#include <functional>

namespace velmora::collector {

namespace {

// A configuration file is a few kilobytes; anything far larger is no configuration.
constexpr qint64 kLargestFile = 1024 * 1024;

// One check failed: the field and what is wrong with it.
struct Problem
{
    // The path from the root, such as buses[0].readouts[1].address. parseConfig() also finds the
    // line to report by it.
    QString field;
    QString text;
};

// Takes typed values out of the JSON objects and remembers the first problem. The getters don't
// stop the reading on a bad value: they note the problem and return something usable, so the read
// functions run straight through without checks after each field. The values count only if
// failed() is still false at the end.
class Reader
{
public:
    bool failed() const { return m_problem.has_value(); }
    // Call only after failed() has returned true; there is nothing to refer to before that.
    const Problem &problem() const { return *m_problem; }

    // Only the first problem is kept. Later ones may merely follow from it, since reading goes on
    // with a replacement value.
    void fail(const QString &field, const QString &text)
    {
        if (!m_problem)
            m_problem = Problem{field, text};
    }

    // Fields other than `known` are refused: a misspelt name would otherwise be ignored.
    void onlyKnown(const QJsonObject &object, const QString &path, const QStringList &known)
    {
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (!known.contains(it.key()))
                fail(join(path, it.key()), QStringLiteral("unknown field (known: %1)")
                                               .arg(known.join(QStringLiteral(", "))));
        }
    }

    // A missing field takes the fallback, and without one it is a problem. The fallback itself is
    // not checked for emptiness, so an optional field can default to an empty text. A JSON null is
    // not a missing field and is refused as a wrong type.
    QString text(const QJsonObject &object, const QString &path, const QString &key,
                 std::optional<QString> fallback = std::nullopt, bool mayBeEmpty = false)
    {
        const QString field = join(path, key);
        const QJsonValue value = object.value(key);
        if (value.isUndefined()) {
            if (!fallback)
                fail(field, QStringLiteral("missing"));
            return fallback.value_or(QString());
        }
        if (!value.isString()) {
            fail(field, QStringLiteral("must be a text in double quotes"));
            return {};
        }
        // Blanks alone count as empty, but the text is returned as written, with blanks at its
        // ends kept.
        if (!mayBeEmpty && value.toString().trimmed().isEmpty())
            fail(field, QStringLiteral("must not be empty"));
        return value.toString();
    }

    // Both limits are allowed values. A missing or bad number without a fallback yields `lowest`,
    // so the result stays in range even after a problem.
    int number(const QJsonObject &object, const QString &path, const QString &key, int lowest,
               int highest, std::optional<int> fallback = std::nullopt)
    {
        const QString field = join(path, key);
        const QJsonValue value = object.value(key);
        if (value.isUndefined()) {
            if (!fallback)
                fail(field, QStringLiteral("missing"));
            return fallback.value_or(lowest);
        }
        // Anything but a number becomes NaN, which is unequal even to its own floor and so is
        // refused. With the range 1 to 65535, 1.5 fails because its floor is 1, and 70000 fails as
        // too high. Checking the range as a double first keeps the cast to int below from
        // overflowing.
        const double number = value.toDouble(std::nan(""));
        if (!value.isDouble() || number != std::floor(number) || number < lowest ||
            number > highest) {
            fail(field,
                 QStringLiteral("must be a whole number from %1 to %2").arg(lowest).arg(highest));
            return lowest;
        }
        return static_cast<int>(number);
    }

    // Only JSON's true and false are taken; 1 or "true" in quotes is a problem.
    bool flag(const QJsonObject &object, const QString &path, const QString &key, bool fallback)
    {
        const QJsonValue value = object.value(key);
        if (value.isUndefined())
            return fallback;
        if (!value.isBool()) {
            fail(join(path, key), QStringLiteral("must be true or false"));
            return fallback;
        }
        return value.toBool();
    }

    // No value means either that an optional section is absent, which is no problem, or that a
    // problem was noted. Callers just skip the section in both cases, and failed() tells them
    // apart later.
    std::optional<QJsonObject> object(const QJsonObject &parent, const QString &path,
                                      const QString &key, bool required)
    {
        const QJsonValue value = parent.value(key);
        if (value.isUndefined()) {
            if (required)
                fail(join(path, key), QStringLiteral("missing"));
            return std::nullopt;
        }
        if (!value.isObject()) {
            fail(join(path, key), QStringLiteral("must be an object in braces"));
            return std::nullopt;
        }
        return value.toObject();
    }

    // An empty list is refused like a missing one, so a configuration that passes has at least one
    // bus and each bus at least one readout. After a problem the returned list is empty and the
    // caller's loop does nothing.
    QJsonArray array(const QJsonObject &parent, const QString &path, const QString &key)
    {
        const QJsonValue value = parent.value(key);
        if (!value.isArray() || value.toArray().isEmpty()) {
            fail(join(path, key), value.isUndefined() ? QStringLiteral("missing")
                                                      : QStringLiteral("must be a list in "
                                                                       "brackets with at least "
                                                                       "one entry"));
            return {};
        }
        return value.toArray();
    }

    // The root has an empty path, so "station" stays as it is, while "buses[0]" and "name" give
    // "buses[0].name". JsonLines is asked for fields in this form, so changing it here affects the
    // line numbers in messages.
    static QString join(const QString &path, const QString &key)
    {
        return path.isEmpty() ? key : path + QLatin1Char('.') + key;
    }

private:
    std::optional<Problem> m_problem;
};

// A bus name is part of the broker's topics and of every row: no topic separators or wildcards.
bool isTopicSafe(const QString &name)
{
    // An empty name passes here; text() has already refused it.
    for (QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('+') || c == QLatin1Char('#') ||
            c.unicode() < 0x20)
            return false;
    }
    return true;
}

// An entry that is no object returns a readout as constructed; the problem is noted in the reader,
// not in the result.
ReadoutConfig readReadout(Reader &reader, const QJsonValue &value, const QString &path)
{
    ReadoutConfig readout;
    if (!value.isObject()) {
        reader.fail(path, QStringLiteral("must be an object in braces"));
        return readout;
    }
    const QJsonObject object = value.toObject();
    reader.onlyKnown(object, path,
                     {QStringLiteral("address"), QStringLiteral("type"), QStringLiteral("name")});
    readout.address = reader.number(object, path, QStringLiteral("address"), 1, 249);
    // The type may be left out and is then 1, while the address has no fallback and must be given.
    readout.type = reader.number(object, path, QStringLiteral("type"), 1, 4, 1);
    // The name may be missing or empty; readoutLabel() then builds one from the bus and the
    // address.
    readout.name = reader.text(object, path, QStringLiteral("name"), QString(), true);
    return readout;
}

BusConfig readBus(Reader &reader, const QJsonValue &value, const QString &path)
{
    BusConfig bus;
    if (!value.isObject()) {
        reader.fail(path, QStringLiteral("must be an object in braces"));
        return bus;
    }
    const QJsonObject object = value.toObject();
    reader.onlyKnown(object, path,
                     {QStringLiteral("name"), QStringLiteral("port"), QStringLiteral("echo"),
                      QStringLiteral("readouts")});
    bus.name = reader.text(object, path, QStringLiteral("name"));
    if (!isTopicSafe(bus.name))
        reader.fail(Reader::join(path, QStringLiteral("name")),
                    QStringLiteral("must not hold '/', '+', '#' or control characters"));
    bus.port = reader.text(object, path, QStringLiteral("port"));
    bus.echo = reader.flag(object, path, QStringLiteral("echo"), false);
    const QJsonArray readouts = reader.array(object, path, QStringLiteral("readouts"));
    // Kept per bus, so the same address may appear again on another bus.
    QSet<int> addresses;
    for (qsizetype i = 0; i < readouts.size(); ++i) {
        const QString at = Reader::join(path, QStringLiteral("readouts[%1]").arg(i));
        const ReadoutConfig readout = readReadout(reader, readouts.at(i), at);
        // After a problem the address may be only the 1 that number() returns for a bad one, so it
        // is not compared. With addresses 5, 7 and 5 on the first bus, the third is refused as
        // buses[0].readouts[2].address.
        if (!reader.failed() && addresses.contains(readout.address))
            reader.fail(Reader::join(at, QStringLiteral("address")),
                        QStringLiteral("%1 is on this bus already").arg(readout.address));
        addresses.insert(readout.address);
        bus.readouts.append(readout);
    }
    return bus;
}

// The fallbacks here apply when the section is present, even as empty braces. Without the section
// readConfig() leaves ScheduleConfig as constructed.
ScheduleConfig readSchedule(Reader &reader, const QJsonObject &object, const QString &path)
{
    ScheduleConfig schedule;
    reader.onlyKnown(object, path,
                     {QStringLiteral("readingEvery"), QStringLiteral("downloadEveryMinutes"),
                      QStringLiteral("deleteAfterDownload"), QStringLiteral("clockCheck"),
                      QStringLiteral("setClock"), QStringLiteral("clockThresholdSeconds")});
    schedule.readingEvery = reader.number(object, path, QStringLiteral("readingEvery"), 1, 8640, 1);
    // 0 is allowed and is the default; the check at the end of this function relies on it meaning
    // that no download is scheduled. The upper limit is 365 days.
    schedule.downloadEveryMinutes =
        reader.number(object, path, QStringLiteral("downloadEveryMinutes"), 0, 525600, 0);
    schedule.deleteAfterDownload =
        reader.flag(object, path, QStringLiteral("deleteAfterDownload"), false);
    schedule.clockCheck = reader.flag(object, path, QStringLiteral("clockCheck"), true);
    schedule.setClock = reader.flag(object, path, QStringLiteral("setClock"), false);
    schedule.clockThresholdSeconds =
        reader.number(object, path, QStringLiteral("clockThresholdSeconds"), 1, 86400, 30);
    // A rule across two fields, so it can only be checked once both are read. Setting
    // deleteAfterDownload alone leaves the minutes at 0 and is refused, with the message pointing
    // at deleteAfterDownload.
    if (schedule.deleteAfterDownload && schedule.downloadEveryMinutes == 0)
        reader.fail(Reader::join(path, QStringLiteral("deleteAfterDownload")),
                    QStringLiteral("needs downloadEveryMinutes above 0"));
    return schedule;
}

PostgresConfig readPostgres(Reader &reader, const QJsonObject &object, const QString &path)
{
    PostgresConfig pg;
    reader.onlyKnown(object, path,
                     {QStringLiteral("host"), QStringLiteral("port"), QStringLiteral("database"),
                      QStringLiteral("user"), QStringLiteral("password")});
    pg.host = reader.text(object, path, QStringLiteral("host"));
    // 5432 is PostgreSQL's usual port.
    pg.port = reader.number(object, path, QStringLiteral("port"), 1, 65535, 5432);
    pg.database = reader.text(object, path, QStringLiteral("database"));
    pg.user = reader.text(object, path, QStringLiteral("user"));
    // Optional and allowed to be empty, for servers that ask for no password.
    pg.password = reader.text(object, path, QStringLiteral("password"), QString(), true);
    return pg;
}

// Needs the station's name for the default client id, so readConfig() has to read the station
// first.
MqttConfig readMqtt(Reader &reader, const QJsonObject &object, const QString &path,
                    const QString &station)
{
    MqttConfig mqtt;
    reader.onlyKnown(object, path,
                     {QStringLiteral("host"), QStringLiteral("port"), QStringLiteral("clientId"),
                      QStringLiteral("keepAliveSeconds"), QStringLiteral("username"),
                      QStringLiteral("password")});
    mqtt.host = reader.text(object, path, QStringLiteral("host"));
    // 1883 is the usual port for MQTT without TLS.
    mqtt.port = reader.number(object, path, QStringLiteral("port"), 1, 65535, 1883);
    // Station "north" gives "velmora-collector-north". An MQTT broker drops the older connection
    // when a second client comes with the same id, so collectors sharing a broker need different
    // ones. An id given as an empty text is refused.
    mqtt.clientId = reader.text(object, path, QStringLiteral("clientId"),
                                QStringLiteral("velmora-collector-") + station);
    mqtt.keepAliveSeconds =
        reader.number(object, path, QStringLiteral("keepAliveSeconds"), 5, 3600, 30);
    mqtt.username = reader.text(object, path, QStringLiteral("username"), QString(), true);
    mqtt.password = reader.text(object, path, QStringLiteral("password"), QString(), true);
    return mqtt;
}

// Reads the whole tree in a fixed order, which decides the problem reported when there are
// several: unknown fields at the root come first, then the station, and the MQTT section last.
CollectorConfig readConfig(Reader &reader, const QJsonObject &root)
{
    CollectorConfig config;
    reader.onlyKnown(root, QString(),
                     {QStringLiteral("station"), QStringLiteral("database"),
                      QStringLiteral("outboxRows"), QStringLiteral("retryMaxSeconds"),
                      QStringLiteral("schedule"), QStringLiteral("buses"),
                      QStringLiteral("postgresql"), QStringLiteral("mqtt")});
    config.station = reader.text(root, QString(), QStringLiteral("station"));
    if (!isTopicSafe(config.station))
        reader.fail(QStringLiteral("station"),
                    QStringLiteral("must not hold '/', '+', '#' or control characters"));
    config.database = reader.text(root, QString(), QStringLiteral("database"));
    config.outboxRows =
        reader.number(root, QString(), QStringLiteral("outboxRows"), 1, 100000000, 100000);
    config.retryMaxSeconds =
        reader.number(root, QString(), QStringLiteral("retryMaxSeconds"), 1, 3600, 60);
    if (const auto schedule = reader.object(root, QString(), QStringLiteral("schedule"), false))
        config.schedule = readSchedule(reader, *schedule, QStringLiteral("schedule"));
    const QJsonArray buses = reader.array(root, QString(), QStringLiteral("buses"));
    QSet<QString> names;
    for (qsizetype i = 0; i < buses.size(); ++i) {
        const QString at = QStringLiteral("buses[%1]").arg(i);
        const BusConfig bus = readBus(reader, buses.at(i), at);
        // Names are compared exactly, so "North" and "north" are two buses. As with addresses,
        // nothing is compared after a problem, when a name may be just the empty text returned for
        // a missing one.
        if (!reader.failed() && names.contains(bus.name))
            reader.fail(Reader::join(at, QStringLiteral("name")),
                        QStringLiteral("\"%1\" names another bus already").arg(bus.name));
        names.insert(bus.name);
        config.buses.append(bus);
    }
    if (const auto pg = reader.object(root, QString(), QStringLiteral("postgresql"), false))
        config.postgres = readPostgres(reader, *pg, QStringLiteral("postgresql"));
    if (const auto mqtt = reader.object(root, QString(), QStringLiteral("mqtt"), false)) {
        config.mqtt = readMqtt(reader, *mqtt, QStringLiteral("mqtt"), config.station);
#ifndef VELMORA_HAVE_MOSQUITTO
        // Refuses the start instead of running without the sink the file asks for. The section is
        // still read above, so a mistake inside it is reported before this.
        reader.fail(QStringLiteral("mqtt"),
                    QStringLiteral("this collector was built without libmosquitto: no MQTT sink"));
#endif
    }
    return config;
}

} // namespace

// Works in two steps: the JSON syntax first, then the fields. Each failure returns no value and
// sets `problem` to "path:line: ...", so `problem` must not be null; it is left alone on success.
std::optional<CollectorConfig> parseConfig(const QByteArray &text, const QString &path,
                                           QString *problem)
{
    // QJsonDocument knows no comments, so they have to go before parsing. From here on only `json`
    // is used, because the parser's error offset counts in it and not in `text`.
    const QByteArray json = withoutCommentLines(text);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        *problem = QStringLiteral("%1:%2: not JSON: %3")
                       .arg(path)
                       .arg(lineAtOffset(json, error.offset))
                       .arg(error.errorString());
        return std::nullopt;
    }
    // A QJsonObject doesn't remember where its fields stood, so the line of a bad field is looked
    // up separately.
    const JsonLines lines(json);
    // A list at the top level is valid JSON and gets this far, so it needs a refusal of its own.
    if (!document.isObject()) {
        *problem = QStringLiteral("%1:1: the file must hold one object in braces").arg(path);
        return std::nullopt;
    }
    Reader reader;
    CollectorConfig config = readConfig(reader, document.object());
    // The one place where the reader's result is judged. Without it a configuration holding
    // replacement values, such as the lowest number for a bad port, would be returned as good.
    if (reader.failed()) {
        *problem = QStringLiteral("%1:%2: %3: %4")
                       .arg(path)
                       .arg(lines.line(reader.problem().field))
                       .arg(reader.problem().field, reader.problem().text);
        return std::nullopt;
    }
    return config;
}

// As with parseConfig(), `problem` must not be null and is set only on failure.
std::optional<CollectorConfig> loadConfig(const QString &path, QString *problem)
{
    QFile file(path);
    // A missing file ends here too. Directories and pipes are turned away before open(), which
    // could wait on a pipe with no writer.
    if (!QFileInfo(path).isFile()) {
        *problem = QStringLiteral("%1: not a regular file").arg(path);
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        *problem = QStringLiteral("%1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    // Checked before readAll(), so an oversized file is never loaded. Exactly 1048576 bytes still
    // passes.
    if (file.size() > kLargestFile) {
        *problem = QStringLiteral("%1: larger than %2 bytes, not a configuration")
                       .arg(path)
                       .arg(kLargestFile);
        return std::nullopt;
    }
    return parseConfig(file.readAll(), path, problem);
}

QString readoutLabel(const BusConfig &bus, const ReadoutConfig &readout)
{
    if (!readout.name.isEmpty())
        return readout.name;
    // Bus "north" and address 12 give "north/12". A bus name can't hold a '/', so the part before
    // it is the whole bus name.
    return QStringLiteral("%1/%2").arg(bus.name).arg(readout.address);
}

} // namespace velmora::collector
