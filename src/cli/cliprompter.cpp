// Printing messages and questions for velmora-cli and reading the answers.
#include "cli/cliprompter.h"

#include "ops/messagetext.h"

namespace velmora::cli {

void CliPrompter::message(const QString &text, const QString &)
{
    m_printed.append(text);
    m_out << terminalLines(text) << '\n';
    m_out.flush();
}

bool CliPrompter::ask(const QString &question, const QString &)
{
    m_out << terminalLines(question) << '\n';
    if (!m_note.isEmpty())
        m_out << terminalLines(m_note) << '\n';
    m_note.clear();
    m_out.flush();
    if (m_answerYes)
        return true;
    // End of input, or a line that does not start with y, is No.
    const QString answer = m_in.readLine();
    return answer.startsWith(QLatin1Char('y')) || answer.startsWith(QLatin1Char('Y'));
}

void CliPrompter::result(const QString &line1, const QString &line2)
{
    // The offset query's box has only its first line: an empty line of the box is no line of
    // output, as a script reading one line per message expects.
    for (const QString &line : {line1, line2}) {
        if (!line.isEmpty())
            message(line);
    }
}

} // namespace velmora::cli
