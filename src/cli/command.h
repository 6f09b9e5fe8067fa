#pragma once

// The command table of velmora-cli: every command a name, its usage, whether it needs the port
// and whether it draws pictures, and the parser of its arguments. The parser turns the
// arguments once into the run of the command (the values it needs captured), or refuses them
// as a usage error before the port is opened. Each group of commands is one source file and one
// line in commandtable.cpp.
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <optional>

namespace velmora {
class Link;
}

namespace velmora::cli {

class CliPrompter;

// How a command ended; exitStatus() maps it to the exit status of the contract.
enum class Outcome {
    Done,   // ended as it ends on success
    Failed, // one of its failure messages, a question answered No, a lost port
};

constexpr int kExitUsage = 2;
int exitStatus(Outcome outcome);

inline Outcome outcomeOf(bool succeeded)
{
    return succeeded ? Outcome::Done : Outcome::Failed;
}

// Everything a command runs with: the options given before it.
struct Context
{
    Link &link;
    CliPrompter &prompter;
    // Standard output carries only what the windows would show; err takes progress and
    // diagnostics.
    QTextStream &out;
    QTextStream &err;
    // The text of --address, as typed into an address box.
    QString address;
};

using Run = std::function<Outcome(Context &)>;
// The run of a command for its arguments, or nothing when they are malformed.
using Parser = std::function<std::optional<Run>(const QStringList &arguments)>;

struct Command
{
    QString name;
    // Arguments after the name, as the usage line shows them ("[--count N]").
    QString usage;
    bool needsPort = true;
    Parser parse;
    // For a command whose actions differ: whether these arguments talk to a readout (in place
    // of needsPort).
    std::function<bool(const QStringList &arguments)> needsPortFor;
    // Whether these arguments draw a picture (a chart, a report page): velmora-cli then runs
    // in an application object that can draw. Unset: the command draws nothing.
    std::function<bool(const QStringList &arguments)> drawsPicturesFor;

    bool portNeeded(const QStringList &arguments) const
    {
        return needsPortFor ? needsPortFor(arguments) : needsPort;
    }
    bool drawsPictures(const QStringList &arguments) const
    {
        return drawsPicturesFor && drawsPicturesFor(arguments);
    }
};

// A parser for a command that takes no arguments.
Parser withoutArguments(Run run);

// The command groups, one per window family.
QList<Command> mainWindowCommands();
QList<Command> settingsCommands();
QList<Command> autoReadCommands();
QList<Command> grayScaleCommands();
QList<Command> calibrationCommands();

// Every command, in the order the usage text lists them.
QList<Command> allCommands();

} // namespace velmora::cli
