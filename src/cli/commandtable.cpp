// The one list of all command groups and the one table of exit statuses.
#include "cli/command.h"

#include "link/instrument.h"

namespace velmora::cli {

// Maps a command's outcome to the process's exit status, checks what a run needs against the
// instrument before it starts, and joins the command groups into the list searched by name.
int exitStatus(Outcome outcome)
{
    struct Row
    {
        Outcome outcome;
        int status;
    };
    static const Row kTable[] = {
        {Outcome::Done, 0}, {Outcome::Failed, 1}, {Outcome::Refused, kExitUsage}};
    for (const Row &row : kTable) {
        if (row.outcome == outcome)
            return row.status;
    }
    // An outcome without a row still exits as a failure.
    return 1;
}

bool instrumentOffers(const Instrument &instrument, InstrumentNeed need)
{
    switch (need) {
    case InstrumentNeed::Nothing:
        return true;
    case InstrumentNeed::Y:
        return instrument.hasY();
    case InstrumentNeed::Z:
        return instrument.hasZ();
    case InstrumentNeed::Stitching:
        return instrument.hasStitching();
    }
    return false;
}

// Any word after the command's name yields no run, which main reports as a usage error.
Parser withoutArguments(Run run)
{
    return [run = std::move(run)](const QStringList &arguments) -> std::optional<Run> {
        if (!arguments.isEmpty())
            return std::nullopt;
        return run;
    };
}

QList<Command> allCommands()
{
    // The lookup takes the first match, so on a duplicate name the earlier group wins.
    QList<Command> commands;
    commands += mainWindowCommands();
    commands += settingsCommands();
    commands += autoReadCommands();
    commands += grayScaleCommands();
    commands += calibrationCommands();
    commands += snapshotCommands();
    commands += reportCommands();
    return commands;
}

} // namespace velmora::cli
