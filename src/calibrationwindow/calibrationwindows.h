#pragma once

// Registers the calibration window for their menu entries in the running program.
#include "windowkit/menuwindows.h"

#include <QString>

namespace velmora {

// The windows keep their working files in `folder` (the program's: calibrationFolder()), made
// when a window opens, with the tables of an older layout copied in (prepareCalibrationFolder).
void registerCalibrationWindows(const WindowRegistrar &add, const QString &folder);

} // namespace velmora
