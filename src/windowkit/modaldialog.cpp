// Dialogs modal to their window.
#include "windowkit/modaldialog.h"

#include <QDialog>

namespace velmora {

int execModal(QDialog &dialog)
{
    dialog.setWindowModality(dialog.parentWidget() ? Qt::WindowModal : Qt::ApplicationModal);
    return dialog.exec();
}

} // namespace velmora
