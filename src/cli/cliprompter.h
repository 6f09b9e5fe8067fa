#pragma once

// The command line's prompter: messages and questions on standard output, answers from
// standard input or --yes.
#include "link/prompter.h"

#include <QStringList>
#include <QTextStream>

namespace velmora::cli {

class CliPrompter : public Prompter
{
public:
    CliPrompter(QTextStream &out, QTextStream &in, bool answerYes)
        : m_out(out), m_in(in), m_answerYes(answerYes)
    {
    }

    void message(const QString &text, const QString &title = kAppTitle) override;
    bool ask(const QString &question, const QString &title = kAppTitle) override;
    // The result box prints as its lines, an empty one left out.
    void result(const QString &line1, const QString &line2) override;

    // A line printed after the next question's text, before its answer is read.
    void noteAfterNextQuestion(const QString &line) { m_note = line; }

    // Whether this text was printed as a message already.
    bool printed(const QString &text) const { return m_printed.contains(text); }

private:
    QTextStream &m_out;
    QTextStream &m_in;
    bool m_answerYes;
    QStringList m_printed;
    QString m_note;
};

} // namespace velmora::cli
