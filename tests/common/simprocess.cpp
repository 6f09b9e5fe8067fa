/*
 * Launches a server program, takes the first line of its standard output as the device path, and
 * ends it with a polite request before a kill. A failed start can leave the process running until
 * stop() or the destructor ends it.
 */
#include "simprocess.h"

#include "testtimescale.h"

#include <QDir>
#include <QElapsedTimer>

SimProcess::SimProcess(const QStringList &arguments, const QString &program)
    : m_program(program), m_arguments(arguments)
{
    // The server's diagnostics show up in the test log.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

SimProcess::~SimProcess()
{
    stop();
}

bool SimProcess::start(QString *error, int plainTimeoutMs)
{
    const int timeoutMs = scaledTimeoutMs(plainTimeoutMs);
    const QString dir = qEnvironmentVariable("VELMORA_BIN_DIR");
    const QString program = QDir(dir).filePath(m_program);
    m_process.start(program, m_arguments);
    if (!m_process.waitForStarted(timeoutMs)) {
        if (error)
            *error = QStringLiteral("cannot start %1: %2").arg(program, m_process.errorString());
        return false;
    }
    // The clock starts only once the process runs, so launching and printing each get the full
    // limit.
    QElapsedTimer timer;
    timer.start();
    while (!m_process.canReadLine()) {
        // Output may come in pieces, so each wait gets only what remains: 5000 ms with 1200 gone
        // leaves 3800.
        const int left = timeoutMs - int(timer.elapsed());
        if (left <= 0 || !m_process.waitForReadyRead(left)) {
            if (error)
                *error = QStringLiteral("%1 printed no device path").arg(program);
            return false;
        }
    }
    m_devicePath = QString::fromLocal8Bit(m_process.readLine()).trimmed();
    return !m_devicePath.isEmpty();
}

int SimProcess::stop(int plainTimeoutMs)
{
    const int timeoutMs = scaledTimeoutMs(plainTimeoutMs);
    // A process that has already ended is left alone, so a repeated stop() is harmless.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(timeoutMs)) {
            m_process.kill();
            m_process.waitForFinished(timeoutMs);
        }
    }
    return m_process.exitCode();
}
