#pragma once

// Registers the calibration window for their menu entries in the running program.
#include "windowkit/menuwindows.h"

namespace velmora {

void registerCalibrationWindows(const WindowRegistrar &add);

} // namespace velmora
