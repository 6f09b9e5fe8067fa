// Commands that mirror the settings windows: address, wire, switch, offset, reference, invert, clock, stitch.
#include "cli/command.h"

namespace velmora::cli {

QList<Command> settingsCommands()
{
    return {};
}

} // namespace velmora::cli
