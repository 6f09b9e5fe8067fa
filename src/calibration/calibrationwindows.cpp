// The menu entries of the calibration window.
#include "calibration/calibrationwindows.h"

namespace velmora {

void registerCalibrationWindows(const WindowRegistrar &add)
{
    (void)add;
}

} // namespace velmora
