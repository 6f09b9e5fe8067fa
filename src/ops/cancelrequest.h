#pragma once

// A request to end a long operation early (a download, a pixel line). Whoever asks sets it;
// the operation looks at it between two exchanges, or between two stretches of a long reply,
// ends there and keeps what it received. Set from a Cancel click that reaches the operation
// inside one of its waits, or from velmora-cli's Ctrl+C carried into such a wait by the event
// loop; atomic, so any thread may set it.
#include <atomic>

namespace velmora {

class CancelRequest
{
public:
    void request() { m_requested.store(true); }
    void clear() { m_requested.store(false); }
    bool requested() const { return m_requested.load(); }

private:
    std::atomic<bool> m_requested{false};
};

} // namespace velmora
