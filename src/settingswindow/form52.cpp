// The reference window's axis buttons.
#include "settingswindow/form52.h"

#include "settings/references.h"
#include "windowkit/tooltips.h"

#include <QLabel>
#include <QLineEdit>

namespace velmora {

// Gives the shared axis rows their reference meaning: a set hands over the reading wanted at the
// present position, while a query brings back the stored offset. Clicks arrive from the base class
// as queryAxis() or setAxis() with an axis. Both pass the instrument along with the main target,
// and work on the box that axisBox() picks.
Form52::Form52(WindowContext &context, QWidget *parent) : OffsetWindow(context, parent, "Form52")
{
    // The texts come first, while the switch list is still empty; Form_Load() then adds its
    // entries and hides the rows of axes the instrument lacks.
    retranslate();
    Form_Load();
}

void Form52::retranslate()
{
    OffsetWindow::retranslate();
    setWindowTitle(tr("Reference Setting"));
    Label5->setText(tr("Input the reference into the blank. The reading of readout will be the "
                       "input reference value."));
    giveTooltips(this,
                 {
                     {"Text2", tr("Reference in mm, sign and up to 7 digits, of the X direction")},
                     {"Command3", tr("Read the X direction's offset and present reading")},
                     {"Command4", tr("Make the X direction read the box's reference here")},
                     {"Text3", tr("Reference in mm, sign and up to 7 digits, of the Y direction")},
                     {"Command5", tr("Read the Y direction's offset and present reading")},
                     {"Command6", tr("Make the Y direction read the box's reference here")},
                     {"Text4", tr("Reference in mm, sign and up to 7 digits, of the Z direction")},
                     {"Command7", tr("Read the Z direction's offset and present reading")},
                     {"Command8", tr("Make the Z direction read the box's reference here")},
                 });
}

void Form52::queryAxis(Axis axis)
{
    // The stored offset goes into the box as soon as it is read, also when the reading
    // after it fails.
    runOperation([this, axis] {
        // After a query the box holds an offset, not a reference, so pressing "Set" straight away
        // would send that offset as the wanted reading.
        queryReference(mainTarget(), m_context.instrument, axis,
                       [box = axisBox(axis)](const QString &offset) { box->setText(offset); });
    });
}

void Form52::setAxis(Axis axis)
{
    // The box is read when the operation runs, not when the lambda is made.
    runOperation([this, axis] {
        setReference(mainTarget(), m_context.instrument, axis, axisBox(axis)->text());
    });
}

} // namespace velmora
