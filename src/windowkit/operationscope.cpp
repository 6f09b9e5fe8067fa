// The busy count and the held port-lost message.
#include "windowkit/operationscope.h"

#include "link/prompter.h"
#include "ops/portcheck.h"

namespace velmora {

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
    --m_busy;
    if (m_busy == 0 && m_lost) {
        m_lost = false;
        if (m_prompter)
            m_prompter->message(portErrorMessage(m_reason));
    }
}

} // namespace velmora
