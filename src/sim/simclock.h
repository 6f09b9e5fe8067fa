#pragma once

#include <QElapsedTimer>

namespace sim {

// The bus's sense of time: a monotonic clock that tests can move forward, so that drift and
// automatic readings can be seen without waiting for them.
class SimClock
{
public:
    SimClock() { m_timer.start(); }
    // Milliseconds since the bus was made, including every advance.
    qint64 nowMs() const { return m_timer.elapsed() + m_advancedMs; }
    void advance(qint64 ms) { m_advancedMs += ms; }

private:
    QElapsedTimer m_timer;
    qint64 m_advancedMs = 0;
};

} // namespace sim
