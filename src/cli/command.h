#pragma once

// The command table of velmora-cli: every command a name, its usage, whether it needs the port,
// and the parser of its arguments. The parser turns the arguments once into the run of the
// command (the values it needs captured, and whether these arguments need the port or draw
// pictures), or refuses them as a usage error before the port is opened. Each group of commands is
// one source file and one line in commandtable.cpp.
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace velmora {
class Link;
struct Instrument;
class Prompter;
} // namespace velmora

namespace velmora::cli {

class CliPrompter;
class InterruptRoute;

// How a command ended; exitStatus() maps it to the exit status of the contract.
enum class Outcome {
    Done,    // ended as it ends on success
    Failed,  // one of its failure messages, a question answered No, a lost port
    Refused, // arguments that cannot work with the options given, found once they are known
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
    // The instrument type of --type.
    const Instrument &instrument;
    // The command line's prompter, behind the line's notes on failure messages.
    Prompter &prompter;
    // Standard output carries only what the windows would show; err takes progress and
    // diagnostics.
    QTextStream &out;
    QTextStream &err;
    // The text of --address, as typed into an address box.
    QString address;
    // The terminal itself, for a line printed after a question's text.
    CliPrompter &terminal;
    // Where a long command says how Ctrl+C ends it early.
    InterruptRoute &interrupts;
};

// What the instrument type must have for a run, as the main window's menus offer the Y, Z1 and
// Z2 grayscale lines, the Y and Z calibration directions and the stitching location only on the
// types that have them.
enum class InstrumentNeed { Nothing, Y, Z, Stitching };
bool instrumentOffers(const Instrument &instrument, InstrumentNeed need);

// The run of a command for its arguments: what it does, and what the arguments decide about
// how velmora-cli prepares for it.
struct Run
{
    template <typename Body, typename = std::enable_if_t<!std::is_same_v<std::decay_t<Body>, Run>>>
    Run(Body action) : body(std::move(action))
    {
    }
    Outcome operator()(Context &context) const { return body(context); }

    std::function<Outcome(Context &)> body;
    // Whether it talks to a readout; unset: as the command's needsPort says.
    std::optional<bool> needsPort;
    // Whether it draws a picture (a chart, a report page): velmora-cli then runs in an
    // application object that can draw.
    bool drawsPictures = false;
    // On an instrument type without it the run is a usage error and nothing is sent;
    // `needWord` names it in the diagnostic ("z1 line", "y direction").
    InstrumentNeed need = InstrumentNeed::Nothing;
    QString needWord;
};
// The run, refused on instrument types without `need`.
inline Run offeredWith(Run run, InstrumentNeed need, const QString &word)
{
    run.need = need;
    run.needWord = word;
    return run;
}
// The run of a command for its arguments, or nothing when they are malformed.
using Parser = std::function<std::optional<Run>(const QStringList &arguments)>;

struct Command
{
    QString name;
    // Arguments after the name, as the usage line shows them ("[--count N]").
    QString usage;
    // Whether it talks to a readout, unless its run says otherwise.
    bool needsPort = true;
    Parser parse;
};

// A parser for a command that takes no arguments.
Parser withoutArguments(Run run);

// The command groups, one per window family.
QList<Command> mainWindowCommands();
QList<Command> settingsCommands();
QList<Command> autoReadCommands();
QList<Command> grayScaleCommands();
QList<Command> calibrationCommands();
QList<Command> snapshotCommands();
QList<Command> reportCommands();

// Every command, in the order the usage text lists them.
QList<Command> allCommands();

} // namespace velmora::cli
