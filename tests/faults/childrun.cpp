// fork, exec and wait4 around the velmora-cli process of one fault row.
#include "childrun.h"

#include <QElapsedTimer>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Both output pipes are drained until they close, and only then is the child reaped: waiting first
// would hang on a child that fills a pipe. If a pipe or the fork fails, exitCode stays -1.
ChildRun runChild(const QString &program, const QStringList &arguments, int timeoutMs,
                  KillPlan kill)
{
    ChildRun run;
    // Everything the child needs is prepared before fork: after it only exec-safe calls.
    QList<QByteArray> storage{program.toLocal8Bit()};
    for (const QString &a : arguments)
        storage.append(a.toLocal8Bit());
    std::vector<char *> argv;
    // These pointers lead into storage, which must stay unchanged until execv.
    for (QByteArray &s : storage)
        argv.push_back(s.data());
    argv.push_back(nullptr);

    int outPipe[2];
    int errPipe[2];
    if (pipe(outPipe) != 0 || pipe(errPipe) != 0)
        return run;
    QElapsedTimer clock;
    clock.start();
    const pid_t pid = fork();
    if (pid == 0) {
        const int devNull = open("/dev/null", O_RDONLY);
        dup2(devNull, 0);
        dup2(outPipe[1], 1);
        dup2(errPipe[1], 2);
        close(outPipe[0]);
        close(errPipe[0]);
        execv(argv[0], argv.data());
        _exit(127);
    }
    // If the parent kept a write end, read would never report the end and the loop would not
    // finish.
    close(outPipe[1]);
    close(errPipe[1]);
    if (pid < 0) {
        close(outPipe[0]);
        close(errPipe[0]);
        return run;
    }

    bool killed = false;
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    int open = 2;
    while (open > 0) {
        const qint64 now = clock.elapsed();
        if (kill.afterMs >= 0 && !killed && now >= kill.afterMs) {
            ::kill(kill.pid, SIGKILL);
            killed = true;
        }
        if (now >= timeoutMs && !run.timedOut) {
            ::kill(pid, SIGKILL);
            run.timedOut = true;
        }
        // With timeoutMs 5000 and afterMs 1000, the first poll sleeps at most 1000 ms and one
        // right after the kill at most 4000. The floor of 1 matters once the limit has passed,
        // since a negative timeout makes poll wait without end.
        qint64 next = timeoutMs - now;
        if (kill.afterMs >= 0 && !killed)
            next = qMin<qint64>(next, kill.afterMs - now);
        if (poll(fds, 2, int(qMax<qint64>(next, 1))) < 0 && errno != EINTR)
            break;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            char buffer[4096];
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                (i == 0 ? run.out : run.err).append(buffer, int(n));
            } else {
                // poll skips negative descriptors, so a closed pipe drops out while the other is
                // still read.
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    rusage usage = {};
    // A signal to the parent can interrupt the wait, so it is repeated until the child is reaped
    // and usage is filled.
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    run.seconds = clock.elapsed() / 1000.0;
    run.cpuSeconds = usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
                     (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    run.peakKb = usage.ru_maxrss;
    if (!run.timedOut && WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    return run;
}
