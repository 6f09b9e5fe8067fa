// Commands that mirror the grayscale window: gray.
#include "cli/command.h"

namespace velmora::cli {

QList<Command> grayScaleCommands()
{
    return {};
}

} // namespace velmora::cli
