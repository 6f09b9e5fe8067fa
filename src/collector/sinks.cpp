// The remote sinks a configuration names.
#include "collector/collector.h"
#include "collector/remotesink.h"

namespace velmora::collector {

std::vector<std::unique_ptr<RemoteSink>> makeRemoteSinks(const CollectorConfig &config)
{
    std::vector<std::unique_ptr<RemoteSink>> sinks;
    Q_UNUSED(config);
    return sinks;
}

} // namespace velmora::collector
