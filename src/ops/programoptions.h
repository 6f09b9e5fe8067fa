#pragma once

// What every program of the tool answers on its command line before it does anything else:
// --help and --version (exit 0, on standard output, without a display or a port), and an
// unknown option or a missing value as a usage error (exit 2, on standard error).
#include <QCommandLineOption>
#include <QString>
#include <QStringList>

#include <optional>

class QCommandLineParser;

namespace velmora {

constexpr int kUsageExitStatus = 2;

// "velmora-cli 4.11 (USER edition)"
QString versionText(const QString &program);

// The help and version options, as every program spells them.
struct StandardOptions
{
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Show this help and exit.")};
    QCommandLineOption version{QStringLiteral("version"),
                               QStringLiteral("Show the name and version and exit.")};
};

// What the parser could not take, as a usage error names it ("unknown option --colour",
// "missing value after --port").
QString parseProblem(const QCommandLineParser &parser);

// Reads `arguments` with `parser` (which holds `standard`'s options). Gives the exit status
// when the program ends here: 0 after the help (`helpText`, or the parser's own) or the version
// text on standard output, 2 after "program: problem" and a pointer to --help on standard
// error. Nothing when the program goes on.
std::optional<int> answerStandardOptions(QCommandLineParser &parser,
                                         const StandardOptions &standard,
                                         const QStringList &arguments, const QString &program,
                                         const QString &helpText = QString());

// The parser's help text with `program` as the name in its usage line, whether or not an
// application object exists.
QString parserHelpText(const QCommandLineParser &parser, const QString &program);

// `text` wrapped at `width` columns; lines after the first of each paragraph start with
// `indent` blanks.
QString wrappedText(const QString &text, int indent, int width = 80);

} // namespace velmora
