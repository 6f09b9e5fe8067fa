// The interrupt through the C++ library's own signal handling, the same on every system.
#include "cli/systeminterrupt.h"

#include <QTimer>

#include <atomic>
#include <csignal>

namespace velmora::cli {

namespace {

// A signal handler takes no argument and may only work on a lock-free atomic, so the mark
// that interrupts came is this one static: how many, so that two within one look are two.
std::atomic<int> g_interrupts{0};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void markInterrupt(int signal)
{
    g_interrupts.fetch_add(1);
    // Some systems give the signal its default handling again before they call the handler;
    // catching it again keeps a second Ctrl+C a stop like the first.
    std::signal(signal, markInterrupt);
}

// The library gives a handler no safe way to wake the event loop, so while interrupts are
// caught the loop looks at the mark ten times a second: a stop within a tenth of a second,
// at no measurable cost, and the same code on every system.
constexpr int kLookMs = 100;

} // namespace

struct SystemInterrupt::Platform
{
    QTimer look;
    bool caught = false;
    bool termination = false;
    void (*previousInterrupt)(int) = SIG_DFL;
    void (*previousTermination)(int) = SIG_DFL;
};

SystemInterrupt::SystemInterrupt(QObject *parent)
    : QObject(parent), m_platform(std::make_unique<Platform>())
{
    m_platform->look.setInterval(kLookMs);
    connect(&m_platform->look, &QTimer::timeout, this, [this] {
        for (int count = g_interrupts.exchange(0); count > 0; --count)
            emit arrived();
    });
}

SystemInterrupt::~SystemInterrupt()
{
    release();
}

void SystemInterrupt::catchInterrupts(bool termination)
{
    release();
    g_interrupts.store(0);
    m_platform->previousInterrupt = std::signal(SIGINT, markInterrupt);
    if (termination)
        m_platform->previousTermination = std::signal(SIGTERM, markInterrupt);
    m_platform->caught = true;
    m_platform->termination = termination;
    m_platform->look.start();
}

void SystemInterrupt::release()
{
    if (!m_platform->caught)
        return;
    m_platform->look.stop();
    std::signal(SIGINT, m_platform->previousInterrupt);
    if (m_platform->termination)
        std::signal(SIGTERM, m_platform->previousTermination);
    m_platform->caught = false;
}

} // namespace velmora::cli
