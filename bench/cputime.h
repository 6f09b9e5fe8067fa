#pragma once

#include <QElapsedTimer>

#include <ctime>

// Processor time against wall time of a stretch of this process's work.
class CpuShare
{
public:
    CpuShare()
    {
        m_wall.start();
        m_cpu = std::clock();
    }
    double wallSeconds() const { return m_wall.nsecsElapsed() / 1e9; }
    double cpuSeconds() const { return double(std::clock() - m_cpu) / CLOCKS_PER_SEC; }
    double percentOfOneCore() const { return 100.0 * cpuSeconds() / wallSeconds(); }

private:
    QElapsedTimer m_wall;
    std::clock_t m_cpu;
};
