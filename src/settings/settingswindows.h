#pragma once

// Registers the settings dialogs for their menu entries in the running program.
#include "windowkit/menuwindows.h"

namespace velmora {

void registerSettingsWindows(const WindowRegistrar &add);

} // namespace velmora
