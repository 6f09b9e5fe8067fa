#pragma once

// The prompter of the collector's operations: nobody is there to read a message or answer a
// question, so messages are kept for the log and questions are answered by the schedule's
// rule (delete after a complete download, set a clock past its threshold).
#include "link/prompter.h"

#include <QStringList>

#include <functional>

namespace velmora::collector {

class CollectorPrompter : public Prompter
{
public:
    using Answer = std::function<bool(const QString &question)>;
    explicit CollectorPrompter(Answer answer = {}) : m_answer(std::move(answer)) {}

    void message(const QString &text, const QString &title = kAppTitle) override
    {
        Q_UNUSED(title);
        m_messages << text;
    }
    bool ask(const QString &question, const QString &title = kAppTitle) override
    {
        Q_UNUSED(title);
        return m_answer ? m_answer(question) : false;
    }
    // The messages shown so far, a line break inside one shown as "; ".
    QString messages() const;

private:
    Answer m_answer;
    QStringList m_messages;
};

} // namespace velmora::collector
