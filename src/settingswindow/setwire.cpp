// The wire parameter window.
#include "settingswindow/setwire.h"

#include "link/link.h"
#include "settings/wireparameters.h"
#include "windowkit/tooltips.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace velmora {

SetWire::SetWire(WindowContext &context, QWidget *parent)
    : SettingsDialog(context, parent, "SetWire",
                     QStringLiteral("Set Wire and Calibration Parameter"))
{
    m_rows.row().label(Label3, "Label3", QStringLiteral("Pendulum Addr")).box(SensorNo, "SensorNo");
    m_rows.row().label(Label1, "Label1", QStringLiteral("Diameter(mm)")).box(Dia, "Dia");
    m_rows.row()
        .label(Label2, "Label2", QStringLiteral("Permitted Error (mm)"))
        .box(Dia_error, "Dia_error");
    m_rows.row().label(Label4, "Label4", QStringLiteral("Self Calibration")).list(Combo1, "Combo1");
    m_rows.bar(2)
        .button(Command3, "Command3", QStringLiteral("Query"), &SetWire::Command3_Click)
        .stretch()
        .button(Command1, "Command1", QStringLiteral("Set"), &SetWire::Command1_Click)
        .stretch()
        .button(Command2, "Command2", QStringLiteral("Exit"), &SetWire::Command2_Click);
    giveTooltips(
        this, {
                  {"SensorNo", addressBoxTip()},
                  {"Dia", QStringLiteral("Wire diameter in mm, 0 to 9.9")},
                  {"Dia_error", QStringLiteral("Permitted error in mm, 0 to 9.9")},
                  {"Combo1", QStringLiteral("Whether the readout calibrates itself automatically")},
                  {"Command3",
                   QStringLiteral("Read the wire parameters from the readout into the boxes")},
                  {"Command1",
                   QStringLiteral("Write the diameter, permitted error and self calibration")},
                  {"Command2", QStringLiteral("Close the window")},
              });
    Form_Load();
}

void SetWire::Form_Load()
{
    Combo1->clear();
    Combo1->addItem(QStringLiteral("No"));
    Combo1->addItem(QStringLiteral("Yes"));
    Combo1->setCurrentIndex(1);
    SensorNo->setText(m_context.mainAddress());
    if (isUserEdition()) {
        Combo1->hide();
        Label4->hide();
    }
}

void SetWire::Command1_Click()
{
    runOperation([this] {
        setWireParameters(targetOf(SensorNo), Dia->text(), Dia_error->text(),
                          selfCalibrationToWrite(Combo1->currentIndex() == 1));
    });
}

void SetWire::Command2_Click()
{
    close();
}

void SetWire::Command3_Click()
{
    runOperation([this] {
        const std::optional<WireParameters> read = queryWireParameters(targetOf(SensorNo));
        if (!read)
            return;
        Dia->setText(read->diameter);
        Dia_error->setText(read->permittedError);
        // The field edition's list is hidden: it stays at "Yes", which its set writes.
        if (!isUserEdition())
            Combo1->setCurrentIndex(read->selfCalibration ? 1 : 0);
    });
}

} // namespace velmora
