// Commands that mirror the calibration window: calibration.
#include "cli/command.h"

namespace velmora::cli {

QList<Command> calibrationCommands()
{
    return {};
}

} // namespace velmora::cli
