// The menu entries of the settings file: the save asks for a file name, saves and names the file
// it wrote in the main window's status line; the compare window opens afresh each time.
#include "snapshotwindow/snapshotwindows.h"

#include "snapshot/snapshotsave.h"
#include "snapshotwindow/comparerestore.h"
#include "windowkit/longwork.h"

namespace velmora {

void registerSnapshotWindows(const WindowRegistrar &add)
{
    add(MenuWindow::SaveAllSettings, [](QWidget *, WindowContext &context) {
        // No window of its own: nothing to close while it runs.
        LongWork save(context.operations, LongWork::WhenClosed::LeaveNow);
        save.runAsking(
            [&] { return chooseFile(context.prompter, settingsSaveQuestion()); },
            [&](const ChosenFile &file) {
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
