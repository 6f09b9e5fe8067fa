// A window's table of tooltips.
#include "windowkit/tooltips.h"

#include "ops/address.h"

#include <QCoreApplication>
#include <QWidget>
#include <QtGlobal>

namespace velmora {

void giveTooltips(QWidget *window, std::initializer_list<ControlTip> tips)
{
    for (const ControlTip &tip : tips) {
        auto *control = window->findChild<QWidget *>(QString::fromLatin1(tip.control));
        // findChild matches the object name and searches all levels, so a control nested in a
        // frame or group is found too.
        if (!control) {
            qWarning("%s has no control %s for its tooltip", qPrintable(window->objectName()),
                     tip.control);
            // A missing name costs only its own tip; the rest of the table is still applied.
            continue;
        }
        control->setToolTip(tip.text);
    }
}

QString addressBoxTip()
{
    return QCoreApplication::translate("Tooltips", "Readout address, %1 to %2")
        .arg(kLowestAddress)
        .arg(kHighestAddress);
}

} // namespace velmora
