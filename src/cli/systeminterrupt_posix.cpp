// The interrupt on POSIX: a signal handler wakes the event loop through a pipe.
#include "cli/systeminterrupt.h"

#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace velmora::cli {

namespace {

// The pipe's write end. A signal handler takes no argument, so it reaches the pipe through
// this one static; a lock-free atomic is all a handler may share with the program.
std::atomic<int> g_wakeEnd{-1};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void wakeEventLoop(int)
{
    const int saved = errno;
    const int end = g_wakeEnd.load();
    if (end >= 0) {
        const char byte = 1;
        // A full pipe already holds a wake-up: the byte may be dropped.
        [[maybe_unused]] const ssize_t written = ::write(end, &byte, 1);
    }
    errno = saved;
}

bool makeWakePipe(int ends[2])
{
    if (::pipe(ends) != 0)
        return false;
    for (int i = 0; i < 2; ++i) {
        ::fcntl(ends[i], F_SETFD, FD_CLOEXEC);
        ::fcntl(ends[i], F_SETFL, ::fcntl(ends[i], F_GETFL) | O_NONBLOCK);
    }
    return true;
}

} // namespace

struct SystemInterrupt::Platform
{
    int ends[2] = {-1, -1};
    QSocketNotifier *notifier = nullptr;
    bool caught = false;
    bool termination = false;
    struct sigaction previousInterrupt = {};
    struct sigaction previousTermination = {};
};

SystemInterrupt::SystemInterrupt(QObject *parent)
    : QObject(parent), m_platform(std::make_unique<Platform>())
{
    if (!makeWakePipe(m_platform->ends))
        return;
    g_wakeEnd.store(m_platform->ends[1]);
    m_platform->notifier = new QSocketNotifier(m_platform->ends[0], QSocketNotifier::Read, this);
    connect(m_platform->notifier, &QSocketNotifier::activated, this, [this] {
        char bytes[64];
        while (::read(m_platform->ends[0], bytes, sizeof bytes) > 0) {
        }
        emit arrived();
    });
}

SystemInterrupt::~SystemInterrupt()
{
    release();
    g_wakeEnd.store(-1);
    for (int end : m_platform->ends) {
        if (end >= 0)
            ::close(end);
    }
}

void SystemInterrupt::catchInterrupts(bool termination)
{
    release();
    if (!m_platform->notifier)
        return;
    struct sigaction action = {};
    action.sa_handler = wakeEventLoop;
    sigemptyset(&action.sa_mask);
    // A read of the terminal that the interrupt comes into goes on, as without a handler.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, &m_platform->previousInterrupt);
    if (termination)
        sigaction(SIGTERM, &action, &m_platform->previousTermination);
    m_platform->caught = true;
    m_platform->termination = termination;
}

void SystemInterrupt::release()
{
    if (!m_platform->caught)
        return;
    sigaction(SIGINT, &m_platform->previousInterrupt, nullptr);
    if (m_platform->termination)
        sigaction(SIGTERM, &m_platform->previousTermination, nullptr);
    m_platform->caught = false;
}

} // namespace velmora::cli
