// The request to terminate through the C++ library's own signal handling.
#include "collector/termination.h"

#include <atomic>
#include <csignal>

namespace velmora::collector {

namespace {

std::atomic<int> g_requests{0};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void markRequest(int signal)
{
    g_requests.fetch_add(1);
    // Some systems reset the handling before they call the handler.
    std::signal(signal, markRequest);
}

constexpr int kLookMs = 100;

} // namespace

Termination::Termination(QObject *parent) : QObject(parent)
{
    g_requests.store(0);
    std::signal(SIGINT, markRequest);
    std::signal(SIGTERM, markRequest);
    m_look.setInterval(kLookMs);
    connect(&m_look, &QTimer::timeout, this, [this] {
        for (int count = g_requests.exchange(0); count > 0; --count)
            emit requested();
    });
    m_look.start();
}

Termination::~Termination()
{
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

} // namespace velmora::collector
