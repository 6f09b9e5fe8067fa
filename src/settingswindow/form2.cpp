// The address change window.
#include "settingswindow/form2.h"

#include "ops/address.h"
#include "settings/addresschange.h"
#include "windowkit/tooltips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velmora {

Form2::Form2(WindowContext &context, QWidget *parent)
    : SettingsDialog(context, parent, "Form2", QString())
{
    m_rows.row().label(Label1, "Label1", QString()).box(Text1, "Text1");
    m_rows.row().label(Label2, "Label2", QString()).box(Text2, "Text2");
    m_rows.row()
        .button(Command1, "Command1", QString(), &Form2::Command1_Click, Qt::AlignRight)
        .button(Command2, "Command2", QString(), &Form2::Command2_Click, Qt::AlignRight);
    // Enter in either box changes the address.
    Command1->setDefault(true);
    retranslate();
    Form_Load();
}

void Form2::retranslate()
{
    setWindowTitle(tr("Change Address"));
    Label1->setText(tr("Original Address"));
    Label2->setText(tr("New Address(1-249)"));
    Command1->setText(tr("OK"));
    Command2->setText(tr("Cancel"));
    giveTooltips(this, {
                           {"Text1", tr("Present address of the readout, 1 to 249")},
                           {"Text2", tr("New address for the readout, 1 to 249")},
                           {"Command1", tr("Give the readout at the original address the new one")},
                           {"Command2", tr("Close without changing the address")},
                       });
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
