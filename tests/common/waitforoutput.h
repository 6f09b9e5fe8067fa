#pragma once

// Waits for what a running process writes, as an end-to-end test does before it acts on the
// process (an interrupt once the first reading is out, a kill part-way through a download).
#include "testtimescale.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QProcess>

#include <functional>

// Adds what the process writes on `channel` to `received` until `arrived(received)` holds, the
// process ends, or `timeoutMs` (stretched by the test time scale) has passed; returns whether
// it holds. The process's read channel is left as it was.
inline bool waitForOutput(QProcess &process, QProcess::ProcessChannel channel, QByteArray &received,
                          const std::function<bool(const QByteArray &)> &arrived,
                          int timeoutMs = 30000)
{
    const QProcess::ProcessChannel readChannel = process.readChannel();
    // waitForReadyRead() wakes for the current read channel only.
    process.setReadChannel(channel);
    const QDeadlineTimer deadline(scaledTimeoutMs(timeoutMs));
    for (;;) {
        received += process.readAll();
        if (arrived(received) || process.state() == QProcess::NotRunning || deadline.hasExpired())
            break;
        process.waitForReadyRead(int(qMax<qint64>(deadline.remainingTime(), 1)));
    }
    process.setReadChannel(readChannel);
    return arrived(received);
}
