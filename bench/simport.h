#pragma once

// velmora-sim started on its pseudo-terminal and the serial port opened on it, as the
// benchmarks that time the real serial path need it.
#include "link/serialdeviceport.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

#include <cstdio>
#include <memory>

class SimOnPty
{
public:
    // The simulator named on the command line, or the one built beside the benchmark.
    static QString defaultPath()
    {
        return QCoreApplication::applicationDirPath() + QStringLiteral("/velmora-sim");
    }

    // Starts the simulator with `arguments` and opens the device it prints; false (with the
    // reason on standard error) when either fails.
    bool start(const QString &simPath, const QStringList &arguments)
    {
        m_sim.start(simPath, arguments);
        if (!m_sim.waitForStarted(5000) || !m_sim.waitForReadyRead(5000)) {
            std::fprintf(stderr, "velmora-sim did not start: %s\n", qPrintable(simPath));
            return false;
        }
        const QString device = QString::fromLocal8Bit(m_sim.readLine()).trimmed();
        m_port = std::make_unique<velmora::SerialDevicePort>(device);
        QString reason;
        if (!m_port->open(&reason)) {
            std::fprintf(stderr, "cannot open %s: %s\n", qPrintable(device), qPrintable(reason));
            return false;
        }
        return true;
    }

    velmora::SerialDevicePort *port() const { return m_port.get(); }

    ~SimOnPty()
    {
        m_port.reset();
        m_sim.kill();
        m_sim.waitForFinished(2000);
    }

private:
    QProcess m_sim;
    std::unique_ptr<velmora::SerialDevicePort> m_port;
};
