#pragma once

// Runs velmora-cli from VELMORA_BIN_DIR for an end-to-end test: its exit status, standard
// output and standard error, with the given text on its standard input. The time limits are a
// plain build's and follow the test time scale.
#include "testtimescale.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct CliOutcome
{
    // -1 when it could not start, crashed or ran past the time limit.
    int exitCode = -1;
    QString out;
    QString err;
};

inline QString cliPath()
{
    return qEnvironmentVariable("VELMORA_BIN_DIR") + QStringLiteral("/velmora-cli");
}

// The test's environment as a machine without a display has it: no X or Wayland display, no
// runtime folder, and the X platform named, which cannot start there; only a console run or a
// picture drawn off screen gets through.
inline QProcessEnvironment environmentWithoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "XDG_SESSION_TYPE"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return environment;
}

inline CliOutcome runCliIn(const QProcessEnvironment &environment, const QStringList &arguments,
                           const QByteArray &input = {}, int timeoutMs = 120000)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(cliPath(), arguments);
    CliOutcome outcome;
    if (!process.waitForStarted(scaledTimeoutMs(5000)))
        return outcome;
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(scaledTimeoutMs(timeoutMs))) {
        process.kill();
        process.waitForFinished();
        return outcome;
    }
    outcome.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    outcome.out = QString::fromUtf8(process.readAllStandardOutput());
    outcome.err = QString::fromUtf8(process.readAllStandardError());
    return outcome;
}

inline CliOutcome runCli(const QStringList &arguments, const QByteArray &input = {},
                         int timeoutMs = 120000)
{
    return runCliIn(QProcessEnvironment::systemEnvironment(), arguments, input, timeoutMs);
}
