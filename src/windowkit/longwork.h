#pragma once

// The life of a window's long work (live readings, a download, a pixel line, a measuring, a
// restore, a reset), from the click that starts it to its end: it starts only while no other
// operation holds the line; while it runs the window shows itself busy (some controls drop and
// come back as they were at its end), its Cancel button reaches it through the input the
// exchanges hold back, and a close of the window is met by the policy the window declared.
// The window declares all this once, where it builds the work's runner, and its handlers only
// say what the work does.
#include "ops/cancelrequest.h"
#include "windowkit/cancelpassage.h"
#include "windowkit/operationscope.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class QAbstractButton;

namespace velmora {

class LongWork
{
public:
    // What a close of the window does while the work runs.
    enum class WhenClosed {
        // The work is asked to stop; the window stays until it has ended, then goes (a
        // download closes the file it writes, a report is not written half).
        WaitForEnd,
        // The window goes at once; the work is asked to stop and to leave without waiting for
        // what the readout still sends. Work that cannot stop ends by itself, unseen.
        LeaveNow,
    };
    // How long the work holds the line against other operations.
    enum class Line {
        // From its start to its end.
        WholeWork,
        // Only in the stretches it runs through holdLine() (one live reading after another:
        // a dialog opened in the pauses between them runs its own operations).
        Stretches,
    };

    // `closeWindow` is how the window goes (the dialog's own reject); empty where the window
    // closes by its own close event and no more is needed.
    LongWork(OperationTracker &tracker, WhenClosed whenClosed,
             std::function<void()> closeWindow = {}, Line line = Line::WholeWork);
    LongWork(const LongWork &) = delete;
    LongWork &operator=(const LongWork &) = delete;

    // The button that cancels the work: given a passage through the held-back input while
    // the work runs, Escape in its window clicking it or held back as well.
    void setCancelButton(QAbstractButton *button,
                         CancelPassage::Escape escape = CancelPassage::Escape::Clicks);
    // The controls that drop while the work runs and come back, as they were, at its end.
    void setDroppedControls(const QList<QWidget *> &controls);
    // What else shows that the work runs (a caption, a Cancel shown), told true at its start
    // and false at its end.
    void setShowBusy(std::function<void(bool running)> showBusy);
    // What a cancel does beside the work's cancel request (a loop with a stop of its own).
    void setOnCancel(std::function<void()> onCancel);

    // Runs `work` unless another operation holds the line; false when refused so. `prepare` runs
    // first, before the window shows itself busy (a check of the port, a question); false from
    // it ends the run there. `finish` runs once the window no longer shows itself busy, still
    // holding the line (what the work's outcome writes or says).
    bool run(const std::function<void()> &work) { return run({}, work); }
    bool run(const std::function<bool()> &prepare, const std::function<void()> &work,
             const std::function<void()> &finish = {});
    // Asks `question` (a file dialog) and runs `work` with its answer: nothing is asked while
    // another operation holds the line, and nothing runs on an empty answer.
    template <typename Question, typename Work> bool runAsking(Question &&question, Work &&work)
    {
        if (m_tracker.busy())
            return false;
        const auto answer = question();
        if (answer.isEmpty())
            return false;
        return run([&] { work(answer); });
    }
    // Runs a stretch of work that holds the line (Line::Stretches).
    void holdLine(const std::function<void()> &stretch);

    bool running() const { return m_running; }
    // The cancel request: set by cancel() and by a close, cleared as each run starts.
    const CancelRequest &cancelRequest() const { return m_cancel; }
    // Set by a close under WhenClosed::LeaveNow: the work ends without waiting for the rest.
    const CancelRequest &leaveRequest() const { return m_leave; }
    // The window was closed while the work ran (until the next run starts).
    bool closedWhileRunning() const { return m_closed; }

    // Cancel: asks the running work to stop; nothing when none runs.
    void cancel();
    // The window is closed: at once when no work runs, otherwise as the policy says.
    void close();

private:
    void showRunning(bool running);

    OperationTracker &m_tracker;
    const WhenClosed m_whenClosed;
    const std::function<void()> m_closeWindow;
    const Line m_line;
    QPointer<QAbstractButton> m_cancelButton;
    CancelPassage::Escape m_escape = CancelPassage::Escape::Clicks;
    QList<QPointer<QWidget>> m_dropped;
    QList<bool> m_enabledBefore;
    std::function<void(bool)> m_showBusy;
    std::function<void()> m_onCancel;
    bool m_running = false;
    bool m_closed = false;
    CancelRequest m_cancel;
    CancelRequest m_leave;
};

} // namespace velmora
