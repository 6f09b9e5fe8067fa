#pragma once

// Runs velmora-cli from VELMORA_BIN_DIR for an end-to-end test: its exit status, standard
// output and standard error, with the given text on its standard input.
#include <QProcess>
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

inline CliOutcome runCli(const QStringList &arguments, const QByteArray &input = {},
                         int timeoutMs = 120000)
{
    QProcess process;
    process.start(cliPath(), arguments);
    CliOutcome outcome;
    if (!process.waitForStarted(5000))
        return outcome;
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return outcome;
    }
    outcome.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    outcome.out = QString::fromUtf8(process.readAllStandardOutput());
    outcome.err = QString::fromUtf8(process.readAllStandardError());
    return outcome;
}
