// The menu entries of the settings file: the save asks for a file name and saves; the compare
// window opens afresh each time.
#include "snapshot/snapshotwindows.h"

#include "snapshot/comparerestore.h"
#include "snapshot/snapshotsave.h"
#include "windowkit/filequestions.h"
#include "windowkit/operationscope.h"

namespace velmora {

void registerSnapshotWindows(const WindowRegistrar &add)
{
    add(MenuWindow::SaveAllSettings, [](QWidget *parent, WindowContext &context) {
        const QString path = GetSettingsFileName(parent);
        if (path.isEmpty() || context.operations.busy())
            return;
        OperationScope scope(context.operations);
        saveSnapshot(context.link, context.mainAddress(), path, context.prompter);
    });
    add(MenuWindow::CompareRestoreSettings, [](QWidget *parent, WindowContext &context) {
        CompareRestore window(context, parent);
        window.exec();
    });
}

} // namespace velmora
