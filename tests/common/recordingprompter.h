#pragma once

// A prompter for tests: records every message and question in order and answers the questions
// from a script (Yes once the script runs out, unless told otherwise).
#include "link/prompter.h"

#include <QList>
#include <QStringList>

class RecordingPrompter : public velmora::Prompter
{
public:
    explicit RecordingPrompter(QList<bool> answers = {}, bool answerWhenScriptEnds = true)
        : m_answers(std::move(answers)), m_default(answerWhenScriptEnds)
    {
    }

    void message(const QString &text, const QString &title = velmora::kAppTitle) override
    {
        m_messages.append(text);
        m_titles.append(title);
        m_events.append(QStringLiteral("message: ") + text);
    }
    bool ask(const QString &question, const QString &title = velmora::kAppTitle) override
    {
        m_questions.append(question);
        m_titles.append(title);
        m_events.append(QStringLiteral("ask: ") + question);
        return m_answers.isEmpty() ? m_default : m_answers.takeFirst();
    }

    bool askDestructive(const QString &question, const QString &title = velmora::kAppTitle) override
    {
        m_destructive.append(question);
        return ask(question, title);
    }
    void result(const QString &line1, const QString &line2) override
    {
        m_results.append({line1, line2});
        m_events.append(QStringLiteral("result: ") + line1 + QStringLiteral(" | ") + line2);
    }

    // Answers the file questions in turn: the name as typed and the filter chosen with it ("" for
    // the question's first). A question past the script is cancelled.
    void answerFiles(QList<velmora::FileReply> replies) { m_fileReplies = std::move(replies); }
    void answerFile(const QString &typed, const QString &filter = QString())
    {
        m_fileReplies = {{typed, filter, false}};
    }
    velmora::FileReply askFile(const velmora::FileQuestion &question) override
    {
        m_fileQuestions.append(question);
        if (m_fileReplies.isEmpty())
            return {};
        velmora::FileReply reply = m_fileReplies.takeFirst();
        if (reply.filter.isEmpty())
            reply.filter = question.filters.value(0);
        return reply;
    }
    // The file questions asked, in order.
    QList<velmora::FileQuestion> fileQuestions() const { return m_fileQuestions; }

    // Questions asked with No as the offered answer.
    QStringList destructiveQuestions() const { return m_destructive; }
    // Result boxes shown, each as its two lines.
    QList<QStringList> results() const { return m_results; }
    QStringList messages() const { return m_messages; }
    QStringList questions() const { return m_questions; }
    QStringList titles() const { return m_titles; }
    // Messages and questions together, in the order they came, prefixed "message: "/"ask: ".
    QStringList events() const { return m_events; }

private:
    QList<bool> m_answers;
    bool m_default;
    QStringList m_messages;
    QStringList m_questions;
    QStringList m_titles;
    QStringList m_events;
    QStringList m_destructive;
    QList<QStringList> m_results;
    QList<velmora::FileReply> m_fileReplies;
    QList<velmora::FileQuestion> m_fileQuestions;
};
