#pragma once

// A station's configuration as the collector runs it: the station, its buses with their
// readouts, the schedule, the outbox and the remote sinks. Read from one JSON file whose every
// field is checked at start; a problem names the field and its line.
#include <QList>
#include <QString>

#include <optional>

namespace velmora::collector {

struct ReadoutConfig
{
    int address = 0;
    int type = 1;
    QString name;
};

struct BusConfig
{
    QString name;
    // A device path, a port name as the system lists it, or "sim" (the built-in simulated bus).
    QString port;
    // The converter hears its own transmitter (the link takes the echo off).
    bool echo = false;
    QList<ReadoutConfig> readouts;
};

struct ScheduleConfig
{
    // Live values at every this many ten-second boundaries.
    int readingEvery = 1;
    // The stored records every this many minutes; 0 never.
    int downloadEveryMinutes = 0;
    // Delete a readout's stored records after a download that stored every one of them.
    bool deleteAfterDownload = false;
    // The readouts' clocks read once a day and their drift stored.
    bool clockCheck = true;
    // Set a readout's clock to the PC's when it drifted more than the threshold.
    bool setClock = false;
    int clockThresholdSeconds = 30;
};

struct PostgresConfig
{
    QString host;
    int port = 5432;
    QString database;
    QString user;
    QString password;
};

struct MqttConfig
{
    QString host;
    int port = 1883;
    QString clientId;
    // The broker takes the collector as gone (and sends its will) after 1.5 times this.
    int keepAliveSeconds = 30;
    QString username;
    QString password;
};

struct CollectorConfig
{
    QString station;
    // The station's SQLite file (it holds the outbox too); a relative path from the working folder.
    QString database;
    // The most rows that wait in the outbox for one remote sink.
    int outboxRows = 100000;
    // The longest pause between two tries of a sink that is down.
    int retryMaxSeconds = 60;
    ScheduleConfig schedule;
    QList<BusConfig> buses;
    std::optional<PostgresConfig> postgres;
    std::optional<MqttConfig> mqtt;
};

// Reads and checks the file; on a problem gives nothing and sets `problem` to
// "FILE:LINE: FIELD: what is wrong".
std::optional<CollectorConfig> loadConfig(const QString &path, QString *problem);

// The same for a text already read (`path` only names it in the problem).
std::optional<CollectorConfig> parseConfig(const QByteArray &text, const QString &path,
                                           QString *problem);

// What a readout's rows carry when its configuration gives it no name.
QString readoutLabel(const BusConfig &bus, const ReadoutConfig &readout);

} // namespace velmora::collector
