#include "ops/linenoteprompter.h"

#include "link/linenote.h"
#include "link/link.h"
#include "ops/messagetext.h"
#include "ops/portcheck.h"

namespace velmora {

bool LineNotePrompter::takesNote(const QString &text)
{
    // A lost port explains itself; what came back before it is no part of that.
    if (m_notedSend == m_link.sendCount() || !hasLineNote(m_link) ||
        text.startsWith(portErrorText()))
        return false;
    m_notedSend = m_link.sendCount();
    return true;
}

void LineNotePrompter::message(const QString &text, const QString &title)
{
    m_inner->message(takesNote(text) ? withLineNote(m_link, text) : text, title);
}

void LineNotePrompter::result(const QString &line1, const QString &line2)
{
    if (!takesNote(line1)) {
        m_inner->result(line1, line2);
        return;
    }
    // A result read from a disturbed line is no result: the box gives way to the note.
    if (m_link.lineDisturbed()) {
        m_inner->message(withLineNote(m_link, line1));
        return;
    }
    m_inner->result(line1, line2.isEmpty() ? echoSeenText() : withLineNote(m_link, line2));
}

} // namespace velmora
