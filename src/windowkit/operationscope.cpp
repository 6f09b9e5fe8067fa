// The busy count and the held port-lost message.
#include "windowkit/operationscope.h"

#include "link/link.h"
#include "link/prompter.h"
#include "ops/portcheck.h"
#include "windowkit/heldinput.h"

#include <QCursor>
#include <QGuiApplication>

namespace velmora {

namespace {

bool hasScreen()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}

} // namespace

OperationTracker::OperationTracker(Link &link, Prompter *prompter)
    : m_link(link), m_prompter(prompter)
{
    m_link.setHeldInputEnd(&dropHeldUserInput);
}

OperationTracker::~OperationTracker()
{
    m_link.setHeldInputEnd({});
}

void OperationTracker::enter()
{
    if (m_busy++ == 0 && hasScreen())
        QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
}

void OperationTracker::portLost(const QString &reason)
{
    if (m_busy > 0) {
        m_lost = true;
        m_reason = reason;
        return;
    }
    if (m_prompter)
        m_prompter->message(portErrorMessage(reason));
}

void OperationTracker::leave()
{
    if (--m_busy > 0)
        return;
    // Input that came after the last wait, while the operation finished, is not replayed either.
    dropHeldUserInput();
    if (hasScreen())
        QGuiApplication::restoreOverrideCursor();
    if (m_lost) {
        m_lost = false;
        if (m_prompter)
            m_prompter->message(portErrorMessage(m_reason));
    }
}

} // namespace velmora
