// The wire parameter window.
#include "settings/setwire.h"

#include "link/link.h"
#include "settings/wireparameters.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velmora {

SetWire::SetWire(WindowContext &context, QWidget *parent)
    : SettingsDialog(context, parent, "SetWire",
                     QStringLiteral("Set Wire and Calibration Parameter"))
{
    Label3 = label("Label3", QStringLiteral("Pendulum Addr"));
    SensorNo = box("SensorNo");
    Label1 = label("Label1", QStringLiteral("Diameter(mm)"));
    Dia = box("Dia");
    Label2 = label("Label2", QStringLiteral("Permitted Error (mm)"));
    Dia_error = box("Dia_error");
    Label4 = label("Label4", QStringLiteral("Self Calibration"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setFixedWidth(SensorNo->width());
    Command3 = button("Command3", QStringLiteral("Query"));
    Command1 = button("Command1", QStringLiteral("Set"));
    Command2 = button("Command2", QStringLiteral("Exit"));

    const std::pair<QLabel *, QWidget *> rows[] = {
        {Label3, SensorNo}, {Label1, Dia}, {Label2, Dia_error}, {Label4, Combo1}};
    int row = 0;
    for (const auto &[caption, field] : rows) {
        m_grid->addWidget(caption, row, 0);
        m_grid->addWidget(field, row, 1);
        ++row;
    }
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Command3);
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addStretch();
    buttons->addWidget(Command2);
    m_grid->addLayout(buttons, row, 0, 1, 2);

    connect(Command1, &QPushButton::clicked, this, &SetWire::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &SetWire::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &SetWire::Command3_Click);
    Form_Load();
}

void SetWire::Form_Load()
{
    Combo1->clear();
    Combo1->addItem(QStringLiteral("No"));
    Combo1->addItem(QStringLiteral("Yes"));
    // Starts at Yes, so Set pressed without a Query before it asks for self calibration on.
    Combo1->setCurrentIndex(1);
    SensorNo->setText(m_context.mainAddress());
    // Hidden, not removed: Command1_Click still reads the list, so the user edition sends Yes
    // until a Query brings in the readout's own value.
    if (isUserEdition()) {
        Combo1->hide();
        Label4->hide();
    }
}

void SetWire::Command1_Click()
{
    runOperation([this] {
        // The texts go over unparsed; setWireParameters checks them and reports a refused box.
        setWireParameters(targetOf(SensorNo), Dia->text(), Dia_error->text(),
                          Combo1->currentIndex() == 1);
    });
}

void SetWire::Command2_Click()
{
    close();
}

void SetWire::Command3_Click()
{
    runOperation([this] { queryWireParameters(targetOf(SensorNo)); });
}

} // namespace velmora
