#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// Runs velmora-sim (or another server that prints its device first, such as the fault suite's
// faultpeer) from VELMORA_BIN_DIR for an end-to-end test and learns the pseudo-terminal device
// it serves; the process is stopped when this object goes. The time limits are a plain build's
// and follow the test time scale.
class SimProcess
{
public:
    explicit SimProcess(const QStringList &arguments = {},
                        const QString &program = QStringLiteral("velmora-sim"));
    ~SimProcess();

    SimProcess(const SimProcess &) = delete;
    SimProcess &operator=(const SimProcess &) = delete;

    // Starts the server and reads the device path it prints; false with a reason on failure.
    bool start(QString *error = nullptr, int timeoutMs = 5000);
    // The device to open, once started.
    QString devicePath() const { return m_devicePath; }
    QProcess &process() { return m_process; }
    // Stops the server with SIGTERM (killing it if it does not end) and returns its exit code.
    int stop(int timeoutMs = 3000);

private:
    QString m_program;
    QStringList m_arguments;
    QProcess m_process;
    QString m_devicePath;
};
