// The remote sinks a configuration names.
#include "collector/collector.h"
#include "collector/postgressink.h"
#include "collector/remotesink.h"

namespace velmora::collector {

std::vector<std::unique_ptr<RemoteSink>> makeRemoteSinks(const CollectorConfig &config)
{
    std::vector<std::unique_ptr<RemoteSink>> sinks;
    if (config.postgres)
        sinks.push_back(std::make_unique<PostgresSink>(*config.postgres));
    return sinks;
}

} // namespace velmora::collector
