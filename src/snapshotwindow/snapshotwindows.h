#pragma once

// Registers the settings file's menu entries in the running program.
#include "windowkit/menuwindows.h"

namespace velmora {

void registerSnapshotWindows(const WindowRegistrar &add);

} // namespace velmora
