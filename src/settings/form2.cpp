// The address change window.
#include "settings/form2.h"

#include "settings/addresschange.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velmora {

Form2::Form2(WindowContext &context, QWidget *parent)
    : SettingsDialog(context, parent, "Form2", QStringLiteral("Change Address"))
{
    Label1 = label("Label1", QStringLiteral("Original Address"));
    Text1 = box("Text1");
    Label2 = label("Label2", QStringLiteral("New Address(1-249)"));
    Text2 = box("Text2");
    Command1 = button("Command1", QStringLiteral("OK"));
    Command2 = button("Command2", QStringLiteral("Cancel"));
    m_grid->addWidget(Label1, 0, 0);
    m_grid->addWidget(Text1, 0, 1);
    m_grid->addWidget(Label2, 1, 0);
    m_grid->addWidget(Text2, 1, 1);
    m_grid->addWidget(Command1, 2, 0, Qt::AlignRight);
    m_grid->addWidget(Command2, 2, 1, Qt::AlignRight);
    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form2::Command2_Click);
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
