// Commands that mirror the automatic-reading window: auto set, download, delete.
#include "cli/command.h"

namespace velmora::cli {

QList<Command> autoReadCommands()
{
    return {};
}

} // namespace velmora::cli
