// The stitching location window.
#include "settings/form6.h"

#include "settings/stitching.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velmora {

// Reads and writes the Y-direction stitching location through one text box on a single row. Query
// fills the box from the readout, and Set hands on whatever text it holds at that moment, so a
// value just read can be edited and written back.
Form6::Form6(WindowContext &context, QWidget *parent)
    : SettingsDialog(context, parent, "Form6", QStringLiteral("Y-Direction Stitching"))
{
    Label1 = label("Label1", QStringLiteral("Location"));
    Text1 = box("Text1");
    Command1 = button("Command1", QStringLiteral("Query"));
    Command2 = button("Command2", QStringLiteral("Set"));
    m_grid->addWidget(Label1, 0, 0);
    m_grid->addWidget(Text1, 0, 1);
    m_grid->addWidget(Command1, 0, 2);
    m_grid->addWidget(Command2, 0, 3);
    connect(Command1, &QPushButton::clicked, this, &Form6::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form6::Command2_Click);
}

void Form6::Command1_Click()
{
    runOperation([this] {
        // Without a returned location the box keeps its text.
        if (const std::optional<QString> location = queryStitching(mainTarget()))
            Text1->setText(*location);
    });
}

void Form6::Command2_Click()
{
    runOperation([this] { setStitching(mainTarget(), Text1->text()); });
}

} // namespace velmora
