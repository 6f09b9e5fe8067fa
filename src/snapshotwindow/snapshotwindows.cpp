// The menu entries of the settings file: the save asks for a file name, saves and names the file
// it wrote in the main window's status line; the compare window opens afresh each time.
#include "snapshotwindow/snapshotwindows.h"

#include "snapshot/snapshotsave.h"
#include "snapshotwindow/comparerestore.h"
#include "windowkit/operationscope.h"

namespace velmora {

void registerSnapshotWindows(const WindowRegistrar &add)
{
    add(MenuWindow::SaveAllSettings, [](QWidget *, WindowContext &context) {
        if (context.operations.busy())
            return;
        const ChosenFile file = chooseFile(context.prompter, settingsSaveQuestion());
        if (file.isEmpty())
            return;
        runOperation(context.operations, [&] {
            if (wroteSettingsFile(saveSnapshot(context.link, context.instrument,
                                               context.mainAddress(), file, context.prompter)))
                context.tellWritten(file.path);
        });
    });
    add(MenuWindow::CompareRestoreSettings, [](QWidget *parent, WindowContext &context) {
        CompareRestore window(context, parent);
        execModal(window);
    });
}

} // namespace velmora
