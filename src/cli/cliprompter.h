#pragma once

// The command line's prompter: messages and questions on standard output, answers from
// standard input or --yes.
#include "link/prompter.h"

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

    // A text as printed: CR LF (or CR alone) inside it becomes one line break.
    static QString printable(const QString &text);

private:
    QTextStream &m_out;
    QTextStream &m_in;
    bool m_answerYes;
};

} // namespace velmora::cli
