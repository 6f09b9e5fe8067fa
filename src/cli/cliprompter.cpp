// Printing messages and questions for velmora-cli and reading the answers.
#include "cli/cliprompter.h"

namespace velmora::cli {

QString CliPrompter::printable(const QString &text)
{
    QString result = text;
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

void CliPrompter::message(const QString &text, const QString &)
{
    m_out << printable(text) << '\n';
    m_out.flush();
}

bool CliPrompter::ask(const QString &question, const QString &)
{
    m_out << printable(question) << '\n';
    m_out.flush();
    if (m_answerYes)
        return true;
    // End of input, or a line that does not start with y, is No.
    const QString answer = m_in.readLine();
    return answer.startsWith(QLatin1Char('y')) || answer.startsWith(QLatin1Char('Y'));
}

} // namespace velmora::cli
