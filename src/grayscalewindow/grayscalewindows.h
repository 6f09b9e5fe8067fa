#pragma once

// Registers the grayscale chart window for their menu entries in the running program.
#include "windowkit/menuwindows.h"

namespace velmora {

void registerGrayScaleWindows(const WindowRegistrar &add);

} // namespace velmora
