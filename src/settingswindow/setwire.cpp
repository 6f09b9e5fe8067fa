// The wire parameter window.
#include "settingswindow/setwire.h"

#include "link/link.h"
#include "settings/wireparameters.h"
#include "windowkit/tooltips.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace velmora {

// The order matters here: the controls are made first, then retranslate() writes to them, then
// Form_Load() fills them. The empty caption and label texts last only until retranslate() runs.
SetWire::SetWire(WindowContext &context, QWidget *parent)
    : SettingsDialog(context, parent, "SetWire", QString())
{
    m_rows.row().label(Label3, "Label3", QString()).box(SensorNo, "SensorNo");
    m_rows.row().label(Label1, "Label1", QString()).box(Dia, "Dia");
    m_rows.row().label(Label2, "Label2", QString()).box(Dia_error, "Dia_error");
    m_rows.row().label(Label4, "Label4", QString()).list(Combo1, "Combo1");
    m_rows.bar(2)
        .button(Command3, "Command3", QString(), &SetWire::Command3_Click)
        .stretch()
        .button(Command1, "Command1", QString(), &SetWire::Command1_Click)
        .stretch()
        .button(Command2, "Command2", QString(), &SetWire::Command2_Click);
    retranslate();
    Form_Load();
}

QStringList SetWire::choices()
{
    return {tr("No"), tr("Yes")};
}

void SetWire::retranslate()
{
    setWindowTitle(tr("Set Wire and Calibration Parameter"));
    Label3->setText(tr("Pendulum Addr"));
    Label1->setText(tr("Diameter(mm)"));
    Label2->setText(tr("Permitted Error (mm)"));
    Label4->setText(tr("Self Calibration"));
    Command3->setText(tr("Query"));
    Command1->setText(tr("Set"));
    Command2->setText(tr("Exit"));
    const QStringList entries = choices();
    // Entries are renamed in place, so the user's choice survives a change of language. On the
    // first call, from the constructor, the list is still empty and the loop does nothing;
    // Form_Load() adds the entries afterwards.
    for (int i = 0; i < Combo1->count() && i < entries.size(); ++i)
        Combo1->setItemText(i, entries.at(i));
    giveTooltips(this,
                 {
                     {"SensorNo", addressBoxTip()},
                     {"Dia", tr("Wire diameter in mm, 0 to 9.9")},
                     {"Dia_error", tr("Permitted error in mm, 0 to 9.9")},
                     {"Combo1", tr("Whether the readout calibrates itself automatically")},
                     {"Command3", tr("Read the wire parameters from the readout into the boxes")},
                     {"Command1", tr("Write the diameter, permitted error and self calibration")},
                     {"Command2", tr("Close the window")},
                 });
}

void SetWire::Form_Load()
{
    Combo1->clear();
    Combo1->addItems(choices());
    // "Yes" is chosen before the list may be hidden below, so the hidden list still holds a
    // definite value for Command1_Click() to write.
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
        // The list position becomes a flag first: entry 1, "Yes", gives true, while entry 0 gives
        // false. The order of choices() therefore decides what is written, not the translated
        // words.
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
        // An empty result leaves the boxes as they were, so a failed query does not wipe what the
        // user has typed.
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
