#pragma once

// The thread that drains the outbox into one remote sink: oldest rows first, each batch
// removed from the outbox once the sink acknowledged it; a sink that is down is tried again
// after a pause that grows up to the configured longest.
#include <memory>

namespace velmora::collector {

class RemoteSink;
struct Station;

class SinkRunner
{
public:
    SinkRunner(Station &station, std::unique_ptr<RemoteSink> sink);
    ~SinkRunner();
    // The thread's body: runs until the station's doorbell is stopped.
    void run();

private:
    Station &m_station;
    std::unique_ptr<RemoteSink> m_sink;
};

} // namespace velmora::collector
