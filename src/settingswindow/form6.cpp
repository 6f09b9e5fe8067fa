// The stitching location window.
#include "settingswindow/form6.h"

#include "settings/stitching.h"
#include "windowkit/tooltips.h"

#include <QLabel>
#include <QLineEdit>

namespace velmora {

// Reads and writes one short text, the stitching location, through a single row of box and two
// buttons. Both buttons address the main readout inside runOperation(), and the box is the only
// place the location is kept between them. Nothing is loaded on opening, so the box gets its first
// text from the user or from a query.
Form6::Form6(WindowContext &context, QWidget *parent)
    : SettingsDialog(context, parent, "Form6", QString())
{
    m_rows.row()
        .label(Label1, "Label1", QString())
        .box(Text1, "Text1")
        .button(Command1, "Command1", QString(), &Form6::Command1_Click)
        .button(Command2, "Command2", QString(), &Form6::Command2_Click);
    retranslate();
}

void Form6::retranslate()
{
    setWindowTitle(tr("Y-Direction Stitching"));
    Label1->setText(tr("Location"));
    Command1->setText(tr("Query"));
    Command2->setText(tr("Set"));
    giveTooltips(this, {
                           {"Text1", tr("Y-direction stitching location, 4 characters (no colon)")},
                           {"Command1", tr("Read the stitching location from the readout")},
                           {"Command2", tr("Write the stitching location to the readout")},
                       });
}

void Form6::Command1_Click()
{
    // The location is in the box before the message names it.
    runOperation([this] {
        // The box changes only if queryStitching() calls back; otherwise it keeps its earlier
        // text.
        queryStitching(mainTarget(), [this](const QString &location) { Text1->setText(location); });
    });
}

void Form6::Command2_Click()
{
    // The text is passed on unchanged, without trimming or a length check here.
    runOperation([this] { setStitching(mainTarget(), Text1->text()); });
}

} // namespace velmora
