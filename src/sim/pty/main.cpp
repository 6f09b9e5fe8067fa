// velmora-sim: serves a simulated readout bus on a pseudo-terminal. It prints the device path as
// its first line on standard output and serves until SIGTERM or SIGINT, or until a vanishing
// fault hangs the line up.

#include "devicelink.h"
#include "ptyserver.h"
#include "simoptions.h"
#include "simtrace.h"

#include "sim/bus.h"
#include "sim/readout.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

// Global because a signal handler is given nothing but the signal number. Element 0 is the read
// end, element 1 the write end.
int g_signalPipe[2] = {-1, -1};

void onSignal(int)
{
    // write() is among the few calls allowed inside a signal handler; Qt's functions are not, so
    // quitting is left to the event loop.
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[1], &byte, 1);
}

// A signal only writes a byte to a pipe; the event loop sees it and quits cleanly.
bool quitOnSignals(QCoreApplication *app)
{
    // The pipe has to exist before the handlers are installed, since onSignal() writes to it at
    // once.
    if (::pipe(g_signalPipe) != 0)
        return false;
    auto *notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, app);
    QObject::connect(notifier, &QSocketNotifier::activated, app, &QCoreApplication::quit);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    return sigaction(SIGTERM, &action, nullptr) == 0 && sigaction(SIGINT, &action, nullptr) == 0;
}

// Wrong arguments end the program with 2, failures while setting up with 1, so a calling script
// can tell them apart.
int usageError(const QString &message)
{
    std::fprintf(stderr, "velmora-sim: %s\n", qPrintable(message));
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmora-sim"));

    QString problem;
    std::optional<int> exitNow;
    const std::optional<sim::SimSetup> setup =
        sim::parseSimArguments(QCoreApplication::arguments(), &problem, &exitNow);
    // This test comes before the one on setup: a request answered by the parser also leaves setup
    // empty, but it is no usage error.
    if (exitNow)
        return *exitNow;
    if (!setup)
        return usageError(problem);
    sim::Bus bus(setup->bus);
    sim::applySetup(*setup, bus);
    // Declared ahead of the trace, which keeps a pointer to it, so the file outlives the trace.
    velmora::TraceFile traceFile;
    std::unique_ptr<sim::SimTrace> trace;
    if (!setup->trace.isEmpty()) {
        QString reason;
        if (!traceFile.open(setup->trace, &reason)) {
            std::fprintf(stderr, "velmora-sim: cannot write the trace %s: %s\n",
                         qPrintable(setup->trace), qPrintable(reason));
            return 1;
        }
        trace = std::make_unique<sim::SimTrace>(&bus, &traceFile);
    }

    sim::PtyServer server(&bus);
    QString error;
    if (!server.open(&error)) {
        std::fprintf(stderr, "velmora-sim: %s\n", qPrintable(error));
        return 1;
    }
    // Signals are watched before the link is made and the path printed. A client that stops the
    // simulator as soon as it reads the path still gets a clean exit, with the link removed.
    if (!quitOnSignals(&app)) {
        std::fprintf(stderr, "velmora-sim: cannot watch for signals\n");
        return 1;
    }
    sim::DeviceLink deviceLink;
    if (!setup->linkPath.isEmpty() &&
        !deviceLink.make(setup->linkPath, server.devicePath(), &error)) {
        std::fprintf(stderr, "velmora-sim: %s\n", qPrintable(error));
        return 1;
    }
    // The lambda refers to deviceLink, which is destroyed before the server. That works because
    // the server's destructor blocks its signals before it hangs up.
    QObject::connect(&server, &sim::PtyServer::hungUp, &app, [&deviceLink] {
        deviceLink.remove();
        std::fprintf(stderr, "velmora-sim: line hung up\n");
        QCoreApplication::quit();
    });
    std::printf("%s\n", qPrintable(server.devicePath()));
    // Standard output into a pipe is buffered in full, so without the flush a waiting client would
    // not see the path while the event loop runs.
    std::fflush(stdout);
    return app.exec();
}
