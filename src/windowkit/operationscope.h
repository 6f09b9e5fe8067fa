#pragma once

// "An operation is running": the busy count of the program's windows and the port-lost
// message that waits until the running operation has shown its own. One tracker per program
// (the main window's); every handler that runs an operation holds a scope while it runs.
#include <QString>

namespace velmora {

class Prompter;

class OperationTracker
{
public:
    explicit OperationTracker(Prompter *prompter) : m_prompter(prompter) {}

    void setPrompter(Prompter *prompter) { m_prompter = prompter; }
    bool busy() const { return m_busy > 0; }
    // The port was lost: the port message is shown at once when no operation runs, otherwise
    // when the outermost running one ends.
    void portLost(const QString &reason);

private:
    friend class OperationScope;
    void enter() { ++m_busy; }
    void leave();

    Prompter *m_prompter;
    int m_busy = 0;
    bool m_lost = false;
    QString m_reason;
};

// Marks an operation as running for its lifetime.
class OperationScope
{
public:
    explicit OperationScope(OperationTracker &tracker) : m_tracker(tracker) { m_tracker.enter(); }
    ~OperationScope() { m_tracker.leave(); }
    OperationScope(const OperationScope &) = delete;
    OperationScope &operator=(const OperationScope &) = delete;

private:
    OperationTracker &m_tracker;
};

} // namespace velmora
