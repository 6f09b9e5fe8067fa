// The address change window.
#include "settingswindow/form2.h"

#include "ops/address.h"
#include "settings/addresschange.h"
#include "windowkit/tooltips.h"

#include <QLineEdit>
#include <QPushButton>

namespace velmora {

Form2::Form2(WindowContext &context, QWidget *parent)
    : SettingsDialog(context, parent, "Form2", QStringLiteral("Change Address"))
{
    m_rows.row().label(Label1, "Label1", QStringLiteral("Original Address")).box(Text1, "Text1");
    m_rows.row().label(Label2, "Label2", QStringLiteral("New Address(1-249)")).box(Text2, "Text2");
    m_rows.row()
        .button(Command1, "Command1", QStringLiteral("OK"), &Form2::Command1_Click, Qt::AlignRight)
        .button(Command2, "Command2", QStringLiteral("Cancel"), &Form2::Command2_Click,
                Qt::AlignRight);
    // Enter in either box changes the address.
    Command1->setDefault(true);
    giveTooltips(this, {
                           {"Text1", QStringLiteral("Present address of the readout, 1 to 249")},
                           {"Text2", QStringLiteral("New address for the readout, 1 to 249")},
                           {"Command1",
                            QStringLiteral("Give the readout at the original address the new one")},
                           {"Command2", QStringLiteral("Close without changing the address")},
                       });
    Form_Load();
}

void Form2::Form_Load()
{
    Text1->setText(m_context.mainAddress());
}

void Form2::Command1_Click()
{
    runOperation([this] {
        const QString oldText = Text1->text();
        const QString newText = Text2->text();
        if (changeAddress(m_context.link, oldText, newText, m_context.prompter) !=
            AddressChange::Done)
            return;
        // The readout answers at the new address now: it is the original one of the next
        // change, and OK again says that the readout has it already.
        Text1->setText(QString::number(addressNumber(newText)));
        if (m_context.addressChanged)
            m_context.addressChanged(addressNumber(oldText), addressNumber(newText));
    });
}

void Form2::Command2_Click()
{
    close();
}

} // namespace velmora
