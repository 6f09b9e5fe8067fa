// The offset window's axis buttons.
#include "settingswindow/form51.h"

#include "settings/offsets.h"
#include "windowkit/tooltips.h"

#include <QLineEdit>

namespace velmora {

Form51::Form51(WindowContext &context, QWidget *parent)
    : OffsetWindow(context, parent, "Form51", QStringLiteral("Offset Setting"),
                   QStringLiteral("Input the offset into the blank. The reading of readout will "
                                  "be the summation of the offset and the real place of wire."))
{
    giveTooltips(
        this,
        {
            {"Text2", QStringLiteral("Offset in mm, sign and up to 7 digits, of the X direction")},
            {"Command3", QStringLiteral("Read the X direction's stored offset")},
            {"Command4", QStringLiteral("Write the box as the X direction's offset")},
            {"Text3", QStringLiteral("Offset in mm, sign and up to 7 digits, of the Y direction")},
            {"Command5", QStringLiteral("Read the Y direction's stored offset")},
            {"Command6", QStringLiteral("Write the box as the Y direction's offset")},
            {"Text4", QStringLiteral("Offset in mm, sign and up to 7 digits, of the Z direction")},
            {"Command7", QStringLiteral("Read the Z direction's stored offset")},
            {"Command8", QStringLiteral("Write the box as the Z direction's offset")},
        });
    Form_Load();
}

void Form51::queryAxis(Axis axis)
{
    // The field is in the box before the result box shows it.
    runOperation([this, axis] {
        queryOffset(mainTarget(), axis,
                    [box = axisBox(axis)](const QString &field) { box->setText(field); });
    });
}

void Form51::setAxis(Axis axis)
{
    runOperation([this, axis] { setOffset(mainTarget(), axis, axisBox(axis)->text()); });
}

} // namespace velmora
