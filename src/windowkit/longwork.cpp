// The life of a window's long work.
#include "windowkit/longwork.h"

#include <QAbstractButton>

#include <memory>
#include <optional>

namespace velmora {

LongWork::LongWork(OperationTracker &tracker, WhenClosed whenClosed,
                   std::function<void()> closeWindow, Line line)
    : m_tracker(tracker), m_whenClosed(whenClosed), m_closeWindow(std::move(closeWindow)),
      m_line(line)
{
}

void LongWork::setCancelButton(QAbstractButton *button, CancelPassage::Escape escape)
{
    m_cancelButton = button;
    m_escape = escape;
}

void LongWork::setDroppedControls(const QList<QWidget *> &controls)
{
    m_dropped.clear();
    for (QWidget *control : controls)
        m_dropped.append(control);
}

void LongWork::setShowBusy(std::function<void(bool)> showBusy)
{
    m_showBusy = std::move(showBusy);
}

void LongWork::setOnCancel(std::function<void()> onCancel)
{
    m_onCancel = std::move(onCancel);
}

bool LongWork::run(const std::function<bool()> &prepare, const std::function<void()> &work,
                   const std::function<void()> &finish)
{
    // A click that got through while an exchange waits (or a timer, or a dialog opened from
    // inside a wait) starts nothing while another operation holds the line.
    if (m_tracker.busy() || m_running)
        return false;
    // On the heap: an optional of a class holding a reference makes g++ -O2 warn that the
    // reference may be used uninitialised.
    std::unique_ptr<OperationScope> scope;
    if (m_line == Line::WholeWork)
        scope = std::make_unique<OperationScope>(m_tracker);
    if (prepare && !prepare())
        return true;
    m_cancel.clear();
    m_leave.clear();
    m_closed = false;
    showRunning(true);
    {
        // Cancel is the one control whose clicks reach the work while it waits.
        std::optional<CancelPassage> passage;
        if (m_cancelButton)
            passage.emplace(m_cancelButton.data(), m_escape);
        work();
    }
    showRunning(false);
    if (finish)
        finish();
    scope.reset();
    // Closed while it ran, under WaitForEnd: the window goes now that the work has ended.
    if (m_closed && m_whenClosed == WhenClosed::WaitForEnd && m_closeWindow)
        m_closeWindow();
    return true;
}

void LongWork::showRunning(bool running)
{
    m_running = running;
    if (running) {
        m_enabledBefore.clear();
        for (const QPointer<QWidget> &control : m_dropped) {
            m_enabledBefore.append(control && control->isEnabled());
            if (control)
                control->setEnabled(false);
        }
    } else {
        for (int i = 0; i < m_dropped.size(); ++i) {
            if (m_dropped.at(i))
                m_dropped.at(i)->setEnabled(m_enabledBefore.value(i, true));
        }
    }
    if (m_showBusy)
        m_showBusy(running);
}

void LongWork::holdLine(const std::function<void()> &stretch)
{
    const OperationScope scope(m_tracker);
    stretch();
}

void LongWork::cancel()
{
    if (!m_running)
        return;
    m_cancel.request();
    if (m_onCancel)
        m_onCancel();
}

void LongWork::close()
{
    if (!m_running) {
        if (m_closeWindow)
            m_closeWindow();
        return;
    }
    // The work is on the stack below this call.
    m_closed = true;
    cancel();
    if (m_whenClosed == WhenClosed::LeaveNow) {
        m_leave.request();
        if (m_closeWindow)
            m_closeWindow();
    }
}

} // namespace velmora
