// One line per subsystem: each registers the windows of its menu entries.
#include "app/windowregistration.h"

#include "autoreadwindow/autoreadwindows.h"
#include "calibration/calibrationtable.h"
#include "calibrationwindow/calibrationwindows.h"
#include "grayscalewindow/grayscalewindows.h"
#include "mainwindow/form1.h"
#include "mainwindow/trendentry.h"
#include "mainwindow/windowmemory.h"
#include "reportwindow/reportwindows.h"
#include "settingswindow/settingswindows.h"
#include "snapshotwindow/snapshotwindows.h"

namespace velmora {

void registerMenuWindows(Form1 &form)
{
    const WindowRegistrar add = [&form](MenuWindow window, WindowOpener opener) {
        form.setWindowOpener(window, std::move(opener));
    };
    registerSettingsWindows(add, form.messageBoxes());
    registerAutoReadWindows(add);
    registerGrayScaleWindows(add);
    // Only named here: the folder is made when the calibration window opens, which the field
    // edition never offers.
    registerCalibrationWindows(add, calibrationFolder());
    registerSnapshotWindows(add);
    registerReportWindows(add, {[&form] { return form.trend().data(); },
                                [] { return WindowMemory::userSettings(); }});
}

} // namespace velmora
