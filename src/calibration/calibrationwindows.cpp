// The menu entries of the calibration window: X, Y and Z Direction open Celebration1 for the
// direction the main window set.
#include "calibration/calibrationwindows.h"

#include "calibration/celebration1.h"

namespace velmora {

void registerCalibrationWindows(const WindowRegistrar &add)
{
    add(MenuWindow::Calibration, opener<Celebration1>());
}

} // namespace velmora
