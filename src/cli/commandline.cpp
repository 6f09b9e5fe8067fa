// velmora-cli's options, the commands' own options and the usage texts.
#include "cli/commandline.h"

#include "ops/language.h"
#include "ops/programoptions.h"

#include <QCommandLineParser>
#include <QRegularExpression>

namespace velmora::cli {

namespace {

// Reads the command line in two stages and builds the usage texts from the same data.
// parseOptions() takes the options before the command and leaves the command's name and its words
// untouched; commandWords() then sorts those words by the options that commandOptions() finds in
// the command's usage. kOptionRows feeds both the parser and the option list, as Command::usage
// feeds both the usage line and the accepted options. Nothing is printed here: refusals come back
// as text for the caller.
const QString kSynopsis = QStringLiteral("velmora-cli [OPTIONS] COMMAND [ARGUMENTS]");

// The options before the command, in the order the usage lists them.
struct OptionRow
{
    // Without the dashes; optionLines() adds them for display.
    const char *name;
    const char *valueName; // nullptr: a switch
    const char *help;
};

// A new row is accepted and listed at once, but has an effect only when parseOptions() also reads
// it by its name.
const OptionRow kOptionRows[] = {
    {"port", "PORT",
     "the serial port: a device path, a name as \"ports\" lists it, or sim for the built-in "
     "simulated bus; needed by every command that talks to a readout"},
    {"address", "N",
     "the readout address, as typed into the \"CCD Address\" box; for read also a list "
     "(5,18,200)"},
    {"type", "K", "instrument type 1 to 4 (default 1)"},
    {"trace", "FILE",
     "write the decoded bus traffic of the command to FILE as it happens (- for standard "
     "error)"},
    {"language", "L",
     "the language of the texts: original (the default, the texts scripts compare), en or "
     "zh_CN"},
    {"echo", nullptr, "the converter sends every character back (its echo is taken off)"},
    {"yes", nullptr,
     "answer Yes to every question (otherwise a line from standard input starting with y "
     "is Yes)"},
    {"help", nullptr, "show this usage and exit; COMMAND --help shows the command's usage"},
    {"version", nullptr, "show the name and version and exit"},
};

// A value name makes the parser demand a value; without one the option is a switch. Help alone
// gets a short form, -h, which optionLines() has to show as well.
QCommandLineOption optionOf(const OptionRow &row)
{
    QStringList names{QLatin1String(row.name)};
    if (qstrcmp(row.name, "help") == 0)
        names.prepend(QStringLiteral("h"));
    if (!row.valueName)
        return QCommandLineOption(names, QLatin1String(row.help));
    return QCommandLineOption(names, QLatin1String(row.help), QLatin1String(row.valueName));
}

// "  --port PORT     the serial port ..." with the help wrapped under its own column.
QString optionLines()
{
    // Help texts start after 18 characters: the head is padded to 17 and a blank follows. "
    // --port PORT" has 13 characters and gets four blanks of padding and the separating one.
    constexpr int kColumn = 18;
    QString text;
    for (const OptionRow &row : kOptionRows) {
        QString head = QStringLiteral("  ");
        if (qstrcmp(row.name, "help") == 0)
            head += QStringLiteral("-h, ");
        head += QStringLiteral("--") + QLatin1String(row.name);
        if (row.valueName)
            head += QLatin1Char(' ') + QLatin1String(row.valueName);
        QString line = head.leftJustified(kColumn - 1) + QLatin1Char(' ');
        // A head of 17 characters or more puts its help on the next line, indented by 18 blanks.
        // The longest heads in the table have 14, so this serves longer rows added later.
        if (head.size() >= kColumn - 1)
            line = head + QLatin1Char('\n') + QString(kColumn, QLatin1Char(' '));
        text += wrappedText(line + QLatin1String(row.help), kColumn) + QLatin1Char('\n');
    }
    return text;
}

// A command without arguments is shown by its bare name, with no blank after it.
QString commandLine(const Command &command)
{
    return command.usage.isEmpty() ? command.name : command.name + QLatin1Char(' ') + command.usage;
}

// "--table" and "--table=a b" are options; "--" is not, as a letter must follow the dashes. The
// dot also matches line breaks, so a value containing one does not turn the word into a plain
// argument.
bool isOptionWord(const QString &word)
{
    // A dash and a digit, a point or nothing is a box text ("-0.5", "--5"), never an option.
    static const QRegularExpression kOption(QStringLiteral("^--[A-Za-z][A-Za-z0-9-]*(=.*)?$"),
                                            QRegularExpression::DotMatchesEverythingOption);
    return kOption.match(word).hasMatch();
}

} // namespace

// On a refusal it returns nothing and sets *problem, which must not be null. The first argument is
// taken as the program's name, as QCommandLineParser::parse() expects.
std::optional<Options> parseOptions(const QStringList &arguments, QString *problem)
{
    QCommandLineParser parser;
    // The command and its arguments are not the parser's: it stops at the first word that is
    // not an option.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    QList<QCommandLineOption> options;
    for (const OptionRow &row : kOptionRows)
        options.append(optionOf(row));
    parser.addOptions(options);
    // parse() only reports failure, where process() would print and exit by itself. The result is
    // kept and judged after help and version.
    const bool parsed = parser.parse(arguments);

    Options result;
    result.help = parser.isSet(QStringLiteral("help"));
    result.version = parser.isSet(QStringLiteral("version"));
    // Comes before the parse check, so --help works next to a mistyped option. The command is
    // still empty in this result: the caller must look at help and version first.
    if (result.help || result.version)
        return result;
    if (!parsed) {
        *problem = parseProblem(parser);
        return std::nullopt;
    }
    result.yes = parser.isSet(QStringLiteral("yes"));
    result.echo = parser.isSet(QStringLiteral("echo"));
    // Kept apart from the value, so that an empty --port can be told from none at all; trace does
    // the same.
    result.hasPort = parser.isSet(QStringLiteral("port"));
    result.port = parser.value(QStringLiteral("port"));
    result.hasTrace = parser.isSet(QStringLiteral("trace"));
    result.trace = parser.value(QStringLiteral("trace"));
    result.address = parser.value(QStringLiteral("address"));
    if (parser.isSet(QStringLiteral("type"))) {
        bool ok = false;
        result.type = parser.value(QStringLiteral("type")).toInt(&ok);
        // Refuses "abc" through ok and "5" through the range. Without --type the field keeps the
        // default it has in Options.
        if (!ok || result.type < 1 || result.type > 4) {
            *problem = QStringLiteral("--type takes 1, 2, 3 or 4");
            return std::nullopt;
        }
    }
    if (parser.isSet(QStringLiteral("language"))) {
        const std::optional<Language> language =
            languageNamed(parser.value(QStringLiteral("language")));
        if (!language) {
            *problem =
                QStringLiteral("--language takes ") + languageNames().join(QStringLiteral(", "));
            return std::nullopt;
        }
        result.language = *language;
    }
    // Everything from the first word that is no option. A "--" before the command is dropped by
    // the parser; one after it is still among the words and is left to commandWords().
    const QStringList words = parser.positionalArguments();
    if (words.isEmpty()) {
        *problem = QStringLiteral("no command given");
        return std::nullopt;
    }
    result.command = words.first();
    result.arguments = words.mid(1);
    return result;
}

QString usageText()
{
    QString text = QStringLiteral("usage: ") + kSynopsis + QStringLiteral("\n\n");
    text += wrappedText(QStringLiteral("Runs the operations of VELMORA's windows from a terminal "
                                       "and prints what the windows would show."),
                        0) +
            QStringLiteral("\n\noptions:\n") + optionLines() + QStringLiteral("\ncommands:\n");
    // The command starts after two blanks and its continuation lines after four, so that a wrapped
    // usage does not look like another command.
    constexpr int kIndent = 4;
    for (const Command &command : allCommands())
        text +=
            wrappedText(QStringLiteral("  ") + commandLine(command), kIndent) + QLatin1Char('\n');
    text += QStringLiteral("\nWords after -- are never options: velmora-cli --port sim -- "
                           "offset set x -0.5\n");
    return text;
}

// Continuation lines are indented by the length of the fixed lead, 29 characters, and so start
// under the command's name.
QString commandUsageText(const Command &command)
{
    return wrappedText(QStringLiteral("usage: velmora-cli [OPTIONS] ") + commandLine(command),
                       QStringLiteral("usage: velmora-cli [OPTIONS] ").size()) +
           QLatin1Char('\n');
}

// "[--table FILE]" gives the name --table with a value, since the second group holds the blank and
// the value's name; "[--name]" gives a switch. "[ENTRY]" has no dashes and is passed over, and an
// option written without brackets is not found.
QList<CommandOption> commandOptions(const Command &command)
{
    // "[--name VALUE]" or "[--name]" in the usage.
    static const QRegularExpression kOption(
        QStringLiteral("\\[(--[A-Za-z][A-Za-z0-9-]*)( [^\\]]+)?\\]"));
    QList<CommandOption> options;
    for (const QRegularExpressionMatch &match : kOption.globalMatch(command.usage))
        options.append({match.captured(1), match.hasCaptured(2)});
    return options;
}

// Options keep the place they were typed in; putting them in order is not done here, so a
// command's parser sees them where they stood. When `problem` is set, `arguments` holds only the
// words before the fault and is not to be used.
CommandWords commandWords(const Command &command, const QStringList &words)
{
    CommandWords result;
    // Help counts only as the first word. Further on, --help is looked up like any other option,
    // and -h is a plain argument.
    if (!words.isEmpty() &&
        (words.first() == QLatin1String("--help") || words.first() == QLatin1String("-h"))) {
        result.help = true;
        return result;
    }
    const QList<CommandOption> options = commandOptions(command);
    // The pointer refers into `options`, which stays unchanged for the whole loop.
    auto optionNamed = [&options](const QString &name) -> const CommandOption * {
        for (const CommandOption &option : options) {
            if (option.name == name)
                return &option;
        }
        return nullptr;
    };
    const QString lead = command.name + QStringLiteral(": ");
    bool optionsEnded = false;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString &word = words.at(i);
        if (optionsEnded || !isOptionWord(word)) {
            // The first "--" is swallowed and ends the options; a second one is passed on as an
            // argument.
            if (!optionsEnded && word == QLatin1String("--"))
                optionsEnded = true;
            else
                result.arguments.append(word);
            continue;
        }
        // Splits at the first equals sign, so "--table=a=b" has the name --table and the value
        // "a=b".
        const qsizetype equals = word.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? word : word.left(equals);
        const CommandOption *option = optionNamed(name);
        if (!option) {
            result.problem = lead + QStringLiteral("unknown option ") + name;
            return result;
        }
        // Name and value are passed on as two words in either spelling: "--table=t.db" and
        // "--table t.db" look the same to the command's parser.
        result.arguments.append(name);
        if (!option->takesValue) {
            if (equals >= 0) {
                result.problem = lead + name + QStringLiteral(" takes no value");
                return result;
            }
            continue;
        }
        if (equals >= 0) {
            // "--table=" passes on an empty word, so the name is still followed by a value.
            result.arguments.append(word.mid(equals + 1));
        } else if (i + 1 < words.size()) {
            // The next word is the value whatever it looks like, even "--"; stepping i past it
            // keeps it from being read as an option.
            result.arguments.append(words.at(++i));
        } else {
            result.problem = lead + name + QStringLiteral(" needs a value");
            return result;
        }
    }
    return result;
}

QString refusedWordsText(const Command &command, const QStringList &words)
{
    if (words.isEmpty())
        return command.name + QStringLiteral(": arguments missing");
    QStringList shown;
    // Quotes keep the limits of a word visible: the words x, "a b" and an empty one are shown as x
    // "a b" "".
    for (const QString &word : words)
        shown.append(word.isEmpty() || word.contains(QLatin1Char(' '))
                         ? QLatin1Char('"') + word + QLatin1Char('"')
                         : word);
    return command.name + QStringLiteral(": cannot take ") + shown.join(QLatin1Char(' '));
}

} // namespace velmora::cli
