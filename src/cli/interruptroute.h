#pragma once

// Ctrl+C during a long command (live readings, a download): the command says how it ends
// early while it runs, and the interrupt reaches it through the event loop. What the system
// calls on an interrupt only marks that one came (see systeminterrupt.h); the command's stop
// runs in the event loop of the main thread, inside whatever wait the command is in.
#include <QObject>

#include <functional>

namespace velmora::cli {

class SystemInterrupt;

class InterruptRoute : public QObject
{
    Q_OBJECT
public:
    // What an interrupt ends: Ctrl+C, or also the request to terminate.
    enum class Catches { Interrupt, InterruptAndTermination };

    InterruptRoute();
    ~InterruptRoute() override;

    // While it lives, an interrupt runs the stop instead of ending the program, each interrupt
    // once (a second Ctrl+C may end more than the first); after it the system's own handling
    // is back.
    class Scope
    {
    public:
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;
        ~Scope();

    private:
        friend class InterruptRoute;
        explicit Scope(InterruptRoute &route) : m_route(route) {}
        InterruptRoute &m_route;
    };
    [[nodiscard]] Scope stopWith(std::function<void()> stop, Catches catches = Catches::Interrupt);

private:
    void arrived();
    void end();

    SystemInterrupt *m_system;
    std::function<void()> m_stop;
};

} // namespace velmora::cli
