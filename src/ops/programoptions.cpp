// The standard answers of every program's command line.
#include "ops/programoptions.h"

#include "link/link.h"

#include <QCommandLineParser>
#include <QTextStream>

#include <cstdio>

namespace velmora {

QString versionText(const QString &program)
{
    return QStringLiteral("%1 %2 (%3 edition)")
        .arg(program, QStringLiteral(VELMORA_VERSION), QStringLiteral(VELMORA_EDITION));
}

namespace {

QString dashed(const QString &name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

} // namespace

QString parseProblem(const QCommandLineParser &parser)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return QStringLiteral("unknown option ") + dashed(unknown.first());
    // The parser's own words for the rest ("Missing value after '--port'."), without the
    // sentence's capital and full stop.
    QString text = parser.errorText();
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    if (!text.isEmpty())
        text[0] = text.at(0).toLower();
    return text;
}

QString parserHelpText(const QCommandLineParser &parser, const QString &program)
{
    QString text = parser.helpText();
    // The usage line names the running program when an application object exists, a
    // placeholder otherwise.
    const qsizetype start = text.indexOf(QLatin1Char(' '));
    const qsizetype end = text.indexOf(QLatin1Char(' '), start + 1);
    if (text.startsWith(QLatin1String("Usage: ")) && start > 0 && end > start)
        text.replace(start + 1, end - start - 1, program);
    return text;
}

std::optional<int> answerStandardOptions(QCommandLineParser &parser,
                                         const StandardOptions &standard,
                                         const QStringList &arguments, const QString &program,
                                         const QString &helpText)
{
    const bool parsed = parser.parse(arguments);
    // Asked for help or the version, the program answers that whatever else is on the line.
    if (parser.isSet(standard.help)) {
        QTextStream(stdout) << (helpText.isEmpty() ? parserHelpText(parser, program) : helpText);
        return 0;
    }
    if (parser.isSet(standard.version)) {
        QTextStream(stdout) << versionText(program) << '\n';
        return 0;
    }
    if (!parsed) {
        QTextStream(stderr) << program << ": " << parseProblem(parser) << '\n'
                            << "Try '" << program << " --help' for the options.\n";
        return kUsageExitStatus;
    }
    return std::nullopt;
}

QString wrappedText(const QString &text, int indent, int width)
{
    QString result;
    const QString lead(indent, QLatin1Char(' '));
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    for (qsizetype p = 0; p < paragraphs.size(); ++p) {
        if (p > 0)
            result += QLatin1Char('\n');
        QString line;
        // The paragraph's own leading blanks stay; the words after them are laid out.
        const QString &paragraph = paragraphs.at(p);
        qsizetype firstWord = 0;
        while (firstWord < paragraph.size() && paragraph.at(firstWord) == QLatin1Char(' '))
            ++firstWord;
        line = paragraph.left(firstWord);
        bool lineHasWord = false;
        const QStringList words = paragraph.mid(firstWord).split(QLatin1Char(' '));
        for (const QString &word : words) {
            if (lineHasWord && line.size() + 1 + word.size() > width) {
                result += line + QLatin1Char('\n');
                line = lead;
                lineHasWord = false;
            }
            if (lineHasWord)
                line += QLatin1Char(' ');
            line += word;
            lineHasWord = true;
        }
        result += line;
    }
    return result;
}

} // namespace velmora
