#pragma once

// How a bus tells the sinks that rows wait, and how the collector tells every thread to stop:
// a sink sleeps on it until a row comes, its pause ends, or the stop.
#include <condition_variable>
#include <mutex>

namespace velmora::collector {

class Doorbell
{
public:
    void ring()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_rings;
        }
        m_changed.notify_all();
    }
    void stop()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopped = true;
        }
        m_changed.notify_all();
    }
    bool stopped() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_stopped;
    }
    // Sleeps up to `ms`, or until rung after `seen` (the ring count last seen) or stopped;
    // gives the ring count now.
    unsigned long long wait(unsigned long long seen, int ms)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait_for(lock, std::chrono::milliseconds(ms),
                           [&] { return m_stopped || m_rings != seen; });
        return m_rings;
    }
    // Sleeps `ms` unless stopped first; true when it slept the whole time.
    bool pause(int ms)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return !m_changed.wait_for(lock, std::chrono::milliseconds(ms), [&] { return m_stopped; });
    }
    unsigned long long rings() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_rings;
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    unsigned long long m_rings = 0;
    bool m_stopped = false;
};

} // namespace velmora::collector
