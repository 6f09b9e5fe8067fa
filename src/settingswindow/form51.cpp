// The offset window's axis buttons.
#include "settingswindow/form51.h"

#include "settings/offsets.h"
#include "windowkit/tooltips.h"

#include <QLabel>
#include <QLineEdit>

namespace velmora {

// Fills in what the shared offset rows leave open: the title, the hint, the axis tooltips, and
// what an axis's two buttons do. The base class turns each button click into queryAxis() or
// setAxis() with its axis, and both reach the matching box through axisBox() and run inside
// runOperation().
Form51::Form51(WindowContext &context, QWidget *parent) : OffsetWindow(context, parent, "Form51")
{
    // Called here and not in the base constructor, where a virtual call would reach only the base
    // version and leave out this window's texts.
    retranslate();
    Form_Load();
}

void Form51::retranslate()
{
    OffsetWindow::retranslate();
    setWindowTitle(tr("Offset Setting"));
    Label5->setText(tr("Input the offset into the blank. The reading of readout will be the "
                       "summation of the offset and the real place of wire."));
    giveTooltips(this,
                 {
                     {"Text2", tr("Offset in mm, sign and up to 7 digits, of the X direction")},
                     {"Command3", tr("Read the X direction's stored offset")},
                     {"Command4", tr("Write the box as the X direction's offset")},
                     {"Text3", tr("Offset in mm, sign and up to 7 digits, of the Y direction")},
                     {"Command5", tr("Read the Y direction's stored offset")},
                     {"Command6", tr("Write the box as the Y direction's offset")},
                     {"Text4", tr("Offset in mm, sign and up to 7 digits, of the Z direction")},
                     {"Command7", tr("Read the Z direction's stored offset")},
                     {"Command8", tr("Write the box as the Z direction's offset")},
                 });
}

void Form51::queryAxis(Axis axis)
{
    // The field is in the box before the result box shows it.
    runOperation([this, axis] {
        // The callback holds the box chosen for this axis, so the field read for Y can only land
        // in Text3.
        queryOffset(mainTarget(), axis,
                    [box = axisBox(axis)](const QString &field) { box->setText(field); });
    });
}

void Form51::setAxis(Axis axis)
{
    // The text goes on exactly as typed; nothing in this window checks its sign or digits first.
    runOperation([this, axis] { setOffset(mainTarget(), axis, axisBox(axis)->text()); });
}

} // namespace velmora
