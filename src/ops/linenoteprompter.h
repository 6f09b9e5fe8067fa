#pragma once

#include "link/prompter.h"

namespace velmora {

class Link;

// The prompter every operation's messages pass through on their way to the technician: the
// first message after a text whose echo came back different, or came back unasked, carries
// what the line showed (withLineNote). Later messages of the same exchange, and the port
// message, pass as they are.
class LineNotePrompter : public Prompter
{
public:
    LineNotePrompter(Prompter &inner, const Link &link) : m_inner(&inner), m_link(link) {}

    void setInner(Prompter &inner) { m_inner = &inner; }

    void message(const QString &text, const QString &title = kAppTitle) override;
    bool ask(const QString &question, const QString &title = kAppTitle) override
    {
        return m_inner->ask(question, title);
    }
    bool askDestructive(const QString &question, const QString &title = kAppTitle) override
    {
        return m_inner->askDestructive(question, title);
    }
    void result(const QString &line1, const QString &line2) override;
    FileReply askFile(const FileQuestion &question) override { return m_inner->askFile(question); }

private:
    // Whether the line's note goes with this text: the first one after the last text sent.
    bool takesNote(const QString &text);

    Prompter *m_inner;
    const Link &m_link;
    quint64 m_notedSend = 0;
};

} // namespace velmora
