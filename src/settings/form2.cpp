// The address change window.
#include "settings/form2.h"

#include "settings/addresschange.h"

#include <QLineEdit>

namespace velmora {

// Lets the user give a readout a new address. The old address starts as the main window's address,
// and OK hands both box texts as typed to changeAddress, which does the checking and shows the
// outcome. The OK handler does not close the window; Cancel does.
Form2::Form2(WindowContext &context, QWidget *parent)
    : SettingsDialog(context, parent, "Form2", QStringLiteral("Change Address"))
{
    m_rows.row().label(Label1, "Label1", QStringLiteral("Original Address")).box(Text1, "Text1");
    m_rows.row().label(Label2, "Label2", QStringLiteral("New Address(1-249)")).box(Text2, "Text2");
    m_rows.row()
        .button(Command1, "Command1", QStringLiteral("OK"), &Form2::Command1_Click, Qt::AlignRight)
        .button(Command2, "Command2", QStringLiteral("Cancel"), &Form2::Command2_Click,
                Qt::AlignRight);
    Form_Load();
}

void Form2::Form_Load()
{
    Text1->setText(m_context.mainAddress());
}

void Form2::Command1_Click()
{
    runOperation([this] {
        changeAddress(m_context.link, Text1->text(), Text2->text(), m_context.prompter);
    });
}

void Form2::Command2_Click()
{
    close();
}

} // namespace velmora
