// The reference window's axis buttons.
#include "settings/form52.h"

#include "settings/references.h"

#include <QLineEdit>

namespace velmora {

// Uses the shared axis rows for references: queryAxis puts the returned text into the axis's box,
// and setAxis hands the box text on to be written.
Form52::Form52(WindowContext &context, QWidget *parent)
    : OffsetWindow(context, parent, "Form52", QStringLiteral("Reference Setting"),
                   QStringLiteral("Input the reference into the blank. The reading of readout "
                                  "will be the input reference value."))
{
    Form_Load();
}

void Form52::queryAxis(Axis axis)
{
    runOperation([this, axis] {
        // An empty result means there is no value to show, and the box keeps its text.
        if (const std::optional<QString> offset = queryReference(mainTarget(), axis))
            axisBox(axis)->setText(*offset);
    });
}

void Form52::setAxis(Axis axis)
{
    runOperation([this, axis] { setReference(mainTarget(), axis, axisBox(axis)->text()); });
}

} // namespace velmora
