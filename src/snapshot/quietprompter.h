#pragma once

// A prompter that shows nothing: it keeps the texts an operation shows and answers every
// question with one fixed answer. The snapshot runs the windows' operations through it and
// reports their outcome in its own words.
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
    bool ask(const QString &question, const QString & = kAppTitle) override
    {
        m_questions.append(question);
        return m_answer;
    }
    void result(const QString &line1, const QString &line2) override
    {
        m_messages.append(line1);
        m_line2 = line2;
    }

    QStringList messages() const { return m_messages; }
    QStringList questions() const { return m_questions; }
    QString lastMessage() const { return m_messages.isEmpty() ? QString() : m_messages.last(); }
    QString resultLine2() const { return m_line2; }

private:
    bool m_answer;
    QStringList m_messages;
    QStringList m_questions;
    QString m_line2;
};

} // namespace velmora
