// The menu entries of the calibration window: X, Y and Z Direction open Celebration1 for the
// direction the entry names, over the working files in the folder given.
#include "calibration/calibrationwindows.h"

#include "calibration/celebration1.h"

namespace velmora {

void registerCalibrationWindows(const WindowRegistrar &add, const QString &folder)
{
    add(MenuWindow::Calibration, [folder](QWidget *parent, WindowContext &context) {
        Celebration1 window(context, folder, parent);
        execModal(window);
    });
}

} // namespace velmora
