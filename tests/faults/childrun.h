#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/types.h>

// Runs a program as a child and watches it from outside: its output, exit status, the time it
// took, the processor time it used and its peak resident memory (from the kernel's accounting
// of the reaped child). Optionally kills another process part-way, as a peer that dies.
struct ChildRun
{
    // Exit status; -1 when the child ended by a signal or was killed at the time limit.
    int exitCode = -1;
    bool timedOut = false;
    QByteArray out;
    QByteArray err;
    double seconds = 0;
    double cpuSeconds = 0;
    long peakKb = 0;
};

struct KillPlan
{
    pid_t pid = 0;
    // Milliseconds after the child started; negative: never.
    int afterMs = -1;
};

ChildRun runChild(const QString &program, const QStringList &arguments, int timeoutMs,
                  KillPlan kill = {});
