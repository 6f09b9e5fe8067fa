// The menu entries of the settings dialogs.
#include "settings/settingswindows.h"

namespace velmora {

void registerSettingsWindows(const WindowRegistrar &add)
{
    (void)add;
}

} // namespace velmora
