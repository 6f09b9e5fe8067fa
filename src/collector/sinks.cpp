// The remote sinks a configuration names.
#include "collector/collector.h"
#include "collector/postgressink.h"
#ifdef VELMORA_HAVE_MOSQUITTO
#include "collector/mqttsink.h"
#endif
#include "collector/remotesink.h"

namespace velmora::collector {

// Builds one sink for each section present in the configuration, PostgreSQL before MQTT; with
// neither, the list is empty. The MQTT branch exists only in builds that define
// VELMORA_HAVE_MOSQUITTO.
std::vector<std::unique_ptr<RemoteSink>> makeRemoteSinks(const CollectorConfig &config)
{
    std::vector<std::unique_ptr<RemoteSink>> sinks;
    if (config.postgres)
        sinks.push_back(std::make_unique<PostgresSink>(*config.postgres));
#ifdef VELMORA_HAVE_MOSQUITTO
    if (config.mqtt)
        sinks.push_back(std::make_unique<MqttSink>(*config.mqtt, config.station));
#endif
    return sinks;
}

} // namespace velmora::collector
