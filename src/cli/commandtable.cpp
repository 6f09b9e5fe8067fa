// The one list of all command groups.
#include "cli/command.h"

namespace velmora::cli {

QList<Command> allCommands()
{
    QList<Command> commands;
    commands += mainWindowCommands();
    return commands;
}

} // namespace velmora::cli
