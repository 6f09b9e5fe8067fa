// The clock window.
#include "settings/settime.h"

#include "settings/clocksetting.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velmora {

SetTime::SetTime(WindowContext &context, QWidget *parent)
    : SettingsDialog(context, parent, "SetTime", QStringLiteral("Set Clock"))
{
    Label1 = label("Label1", QStringLiteral("Pendulum Addr:"));
    Text1 = box("Text1");
    Command1 = button("Command1", QStringLiteral("Set"));
    Command2 = button("Command2", QStringLiteral("Exit"));
    m_grid->addWidget(Label1, 0, 0);
    m_grid->addWidget(Text1, 0, 1);
    m_grid->addWidget(Command1, 1, 0, Qt::AlignLeft);
    m_grid->addWidget(Command2, 1, 1, Qt::AlignRight);
    connect(Command1, &QPushButton::clicked, this, &SetTime::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &SetTime::Command2_Click);
    Form_Load();
}

void SetTime::Form_Load()
{
    // Only a starting value: editing this box later changes which readout is set, not the main
    // window's address.
    Text1->setText(m_context.mainAddress());
}

void SetTime::Command1_Click()
{
    runOperation([this] { setReadoutClock(targetOf(Text1)); });
}

void SetTime::Command2_Click()
{
    close();
}

} // namespace velmora
