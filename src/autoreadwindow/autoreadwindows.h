#pragma once

// Registers the automatic-reading window for their menu entries in the running program.
#include "windowkit/menuwindows.h"

namespace velmora {

void registerAutoReadWindows(const WindowRegistrar &add);

} // namespace velmora
