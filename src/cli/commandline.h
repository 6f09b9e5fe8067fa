#pragma once

// velmora-cli's command line as people type it: the options before the command (`--port sim` or
// `--port=sim`, `--` ending them), the command's own options after its name, its usage
// (`COMMAND --help`) and the whole usage text, wrapped at 80 columns.
#include "cli/command.h"
#include "ops/language.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace velmora::cli {

struct Options
{
    QString port;
    bool hasPort = false;
    QString address;
    int type = 1;
    // The texts the command prints and draws; the original ones unless --language says.
    Language language = Language::Original;
    bool yes = false;
    bool echo = false;
    // Where the decoded bus traffic goes ("-": standard error), when --trace was given.
    QString trace;
    bool hasTrace = false;
    // --help (or -h) asks for the usage text alone; --version for the name and version.
    bool help = false;
    bool version = false;
    QString command;
    QStringList arguments;
};

// The options up to the command (the first word that is not one, or the word after `--`); on
// a malformed one nothing, with `problem` naming it.
std::optional<Options> parseOptions(const QStringList &arguments, QString *problem);

// The whole usage: the synopsis, every option and every command.
QString usageText();
// The usage of one command: "usage: velmora-cli [OPTIONS] gray x|y|z1|z2 [--data FILE] ...".
QString commandUsageText(const Command &command);

// The words after a command's name as its parser takes them: `--name=value` of the command's
// options split in two, `--` (which ends the options, so a word starting with a dash can follow)
// dropped.
struct CommandWords
{
    QStringList arguments;
    // `COMMAND --help` (or -h) asks for the command's usage alone.
    bool help = false;
    // What the words cannot be, naming the word ("gray: unknown option --picture").
    QString problem;
};
CommandWords commandWords(const Command &command, const QStringList &words);

// The diagnostic for words that the command's parser refused.
QString refusedWordsText(const Command &command, const QStringList &words);

// The command's own options, as its usage shows them ("[--count N]": `--count` with a value).
struct CommandOption
{
    QString name;
    bool takesValue = false;
};
QList<CommandOption> commandOptions(const Command &command);

} // namespace velmora::cli
