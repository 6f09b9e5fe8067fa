#pragma once

// A request to end a long operation early (a download, a pixel line). Whoever asks sets it;
// the operation looks at it between two exchanges, or between two stretches of a long reply,
// ends there and keeps what it received. Set from a Cancel click that reaches the operation
// inside one of its waits, or from a signal handler, hence atomic.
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
