#pragma once

// The command table of velmora-cli: every command a name, its usage, whether it needs the port,
// the check of its arguments and the function that runs it. Each group of commands adds its
// entries in a file of its own.
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>

namespace velmora {
class Link;
}

namespace velmora::cli {

class CliPrompter;

// Exit statuses of cli.md.
constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// Everything a command runs with: the options given before it and its own arguments.
struct Context
{
    Link &link;
    CliPrompter &prompter;
    // Standard output carries only what the windows would show; err takes progress and
    // diagnostics.
    QTextStream &out;
    QTextStream &err;
    QString address;
    QStringList arguments;
};

struct Command
{
    QString name;
    // Arguments after the name, as the usage line shows them ("[--count N]").
    QString usage;
    bool needsPort = true;
    // Whether the arguments after the name are well formed. It runs before the port is opened,
    // so a malformed command is a usage error that never touches the device.
    std::function<bool(const QStringList &arguments)> argumentsValid;
    // Runs with arguments that passed argumentsValid; returns an exit status.
    std::function<int(Context &)> run;
};

// Commands of the main window: ports, search, read, reset.
QList<Command> mainWindowCommands();

// Every command, in the order the usage text lists them.
QList<Command> allCommands();

} // namespace velmora::cli
