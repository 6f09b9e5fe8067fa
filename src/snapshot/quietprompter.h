#pragma once

// A prompter that shows nothing: it keeps the texts an operation shows and answers every
// question with one fixed answer. The snapshot runs the windows' queries and sets through it
// and reports their outcome in its own words.
#include "link/prompter.h"

#include <QStringList>

namespace velmora {

class QuietPrompter : public Prompter
{
public:
    explicit QuietPrompter(bool answer = false) : m_answer(answer) {}

    void message(const QString &text, const QString & = kAppTitle) override
    {
        m_messages.append(text);
    }
    bool ask(const QString &, const QString & = kAppTitle) override { return m_answer; }
    void result(const QString &line1, const QString &) override { m_messages.append(line1); }

    QStringList messages() const { return m_messages; }
    QString lastMessage() const { return m_messages.isEmpty() ? QString() : m_messages.last(); }

private:
    bool m_answer;
    QStringList m_messages;
};

} // namespace velmora
