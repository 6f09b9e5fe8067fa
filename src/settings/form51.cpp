// The offset window's axis buttons.
#include "settings/form51.h"

#include "settings/offsets.h"

#include <QLineEdit>

namespace velmora {

// Connects the shared axis rows to the stored offsets: queryAxis puts the field it read into the
// axis's box, and setAxis hands the box text on to be written.
Form51::Form51(WindowContext &context, QWidget *parent)
    : OffsetWindow(context, parent, "Form51", QStringLiteral("Offset Setting"),
                   QStringLiteral("Input the offset into the blank. The reading of readout will "
                                  "be the summation of the offset and the real place of wire."))
{
    // Called here because the base constructor leaves the list and the hint unfilled.
    Form_Load();
}

void Form51::queryAxis(Axis axis)
{
    runOperation([this, axis] {
        if (const std::optional<QString> field = queryOffset(mainTarget(), axis))
            axisBox(axis)->setText(*field);
    });
}

void Form51::setAxis(Axis axis)
{
    runOperation([this, axis] { setOffset(mainTarget(), axis, axisBox(axis)->text()); });
}

} // namespace velmora
