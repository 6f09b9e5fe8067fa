// Interrupts to the command that runs.
#include "cli/interruptroute.h"

#include "cli/systeminterrupt.h"

namespace velmora::cli {

// Keeps one stop function and runs it each time m_system reports an interrupt; stopWith sets it
// and the Scope's destructor clears it through end().
InterruptRoute::InterruptRoute() : m_system(new SystemInterrupt(this))
{
    connect(m_system, &SystemInterrupt::arrived, this, &InterruptRoute::arrived);
}

InterruptRoute::~InterruptRoute() = default;

InterruptRoute::Scope InterruptRoute::stopWith(std::function<void()> stop, Catches catches)
{
    // The stop is set before catching starts, so an early interrupt finds it.
    m_stop = std::move(stop);
    m_system->catchInterrupts(catches == Catches::InterruptAndTermination);
    return Scope(*this);
}

void InterruptRoute::arrived()
{
    if (m_stop)
        m_stop();
}

void InterruptRoute::end()
{
    m_system->release();
    m_stop = nullptr;
}

InterruptRoute::Scope::~Scope()
{
    m_route.end();
}

} // namespace velmora::cli
