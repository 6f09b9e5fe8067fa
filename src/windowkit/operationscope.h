#pragma once

// "An operation is running": the busy count of the program's windows and the port-lost
// message that waits until the running operation has shown its own. One tracker per program
// (the main window's); every handler that runs an operation holds a scope while it runs.
// While one runs the mouse shows a busy cursor, and the clicks and keys that come while an
// exchange holds input back are dropped, not replayed once it ends (in every window, as all
// exchanges wait through the one link).
#include <QString>

namespace velmora {

class Link;
class Prompter;

class OperationTracker
{
public:
    // The tracker of the operations over `link`, which must outlive it: while it lives, the
    // input held back in the link's waits is dropped when they end.
    OperationTracker(Link &link, Prompter *prompter);
    ~OperationTracker();
    OperationTracker(const OperationTracker &) = delete;
    OperationTracker &operator=(const OperationTracker &) = delete;

    void setPrompter(Prompter *prompter) { m_prompter = prompter; }
    bool busy() const { return m_busy > 0; }
    // The port was lost: the port message is shown at once when no operation runs, otherwise
    // when the outermost running one ends.
    void portLost(const QString &reason);

private:
    friend class OperationScope;
    void enter();
    void leave();

    Link &m_link;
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

// Runs a handler's operation unless another one holds the line: a click that got through
// while an exchange waits (or a timer, or a dialog opened from inside a wait) starts nothing.
// True when it ran.
template <typename Operation> bool runOperation(OperationTracker &tracker, Operation &&operation)
{
    if (tracker.busy())
        return false;
    OperationScope scope(tracker);
    operation();
    return true;
}

} // namespace velmora
