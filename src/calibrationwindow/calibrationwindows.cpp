// The menu entries of the calibration window: X, Y and Z Direction open Celebration1 for the
// direction the entry names, over the working files in the folder given.
#include "calibrationwindow/calibrationwindows.h"

#include "calibration/calibrationtable.h"
#include "calibrationwindow/celebration1.h"
#include "link/prompter.h"

namespace velmora {

void registerCalibrationWindows(const WindowRegistrar &add, const QString &folder)
{
    add(MenuWindow::Calibration, [folder](QWidget *parent, WindowContext &context) {
        // The folder is made, and the tables of an older layout brought in, when the window
        // first needs them; each table brought in is said once.
        const QStringList notes = prepareCalibrationFolder(folder);
        if (!notes.isEmpty())
            context.prompter.message(notes.join(QStringLiteral("\r\n")));
        Celebration1 window(context, folder, parent);
        execModal(window);
    });
}

} // namespace velmora
