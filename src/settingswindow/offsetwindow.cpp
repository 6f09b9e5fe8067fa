// The shared rows of the offset and reference windows.
#include "settingswindow/offsetwindow.h"

#include "link/link.h"
#include "settings/offsets.h"
#include "windowkit/tooltips.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace velmora {

// Builds the rows that both axis windows share and handles the correction switch itself, leaving
// the axis buttons to the derived class through queryAxis() and setAxis(). The switch's state is
// held as a row of Combo1, row 0 for on. The constructor only lays out widgets, so a derived
// constructor has to call retranslate() and then Form_Load() to give them texts, entries and
// visibility.
OffsetWindow::OffsetWindow(WindowContext &context, QWidget *parent, const char *name)
    : SettingsDialog(context, parent, name, QString())
{
    // A row is a label, a box or list, and two buttons. The hint's fixed width below adds up these
    // four widths and the 4 - 1 = 3 gaps between them.
    constexpr int kColumns = 4;
    m_rows.row().make(Label5, "Label5", kColumns);
    Label5->setWordWrap(true);
    m_rows.row()
        .label(Label1, "Label1", QString())
        .list(Combo1, "Combo1")
        .button(Command1, "Command1", QString(), &OffsetWindow::Command1_Click)
        .button(Command2, "Command2", QString(), &OffsetWindow::Command2_Click);
    m_rows.row()
        .label(Label2, "Label2", QString())
        .box(Text2, "Text2")
        .button(Command3, "Command3", QString(), &OffsetWindow::Command3_Click)
        .button(Command4, "Command4", QString(), &OffsetWindow::Command4_Click);
    // The Y and Z rows sit in frames of their own so that a type can hide them whole.
    m_rows.frame(Frame2, "Frame2", kColumns)
        .row()
        .label(Label3, "Label3", QString())
        .box(Text3, "Text3")
        .button(Command5, "Command5", QString(), &OffsetWindow::Command5_Click)
        .button(Command6, "Command6", QString(), &OffsetWindow::Command6_Click);
    m_rows.frame(Frame1, "Frame1", kColumns)
        .row()
        .label(Label4, "Label4", QString())
        .box(Text4, "Text4")
        .button(Command7, "Command7", QString(), &OffsetWindow::Command7_Click)
        .button(Command8, "Command8", QString(), &OffsetWindow::Command8_Click);
    // The hint wraps within the rows' width rather than widening the window.
    Label5->setFixedWidth(Label1->width() + Text2->width() + 2 * Command1->width() +
                          (kColumns - 1) * m_rows.horizontalSpacing());
}

QStringList OffsetWindow::choices()
{
    // The order is fixed by the code that uses the rows: the query picks row 0 or 1 and the set
    // tests for row 0.
    return {tr("True"), tr("False")};
}

void OffsetWindow::retranslate()
{
    Label1->setText(tr("Reference Feature"));
    Label2->setText(tr("X-Direction"));
    Label3->setText(tr("Y-Direction"));
    Label4->setText(tr("Z-Direction"));
    for (QPushButton *query : {Command1, Command3, Command5, Command7})
        query->setText(tr("Query"));
    for (QPushButton *set : {Command2, Command4, Command6, Command8})
        set->setText(tr("Set"));
    // Renaming the entries in place keeps the chosen row. On the first call the list is empty and
    // the loop ends at once.
    const QStringList entries = choices();
    for (int i = 0; i < Combo1->count() && i < entries.size(); ++i)
        Combo1->setItemText(i, entries.at(i));
    giveTooltips(this,
                 {
                     {"Combo1", tr("Whether the readout corrects its readings by the offsets")},
                     {"Command1", tr("Read whether the readout corrects by the offsets")},
                     {"Command2", tr("Write whether the readout corrects by the offsets")},
                 });
}

// Sets the switch to "True" as a starting choice, not as the readout's state, which is known only
// after a query. X has no condition, since its row sits outside the two frames.
void OffsetWindow::Form_Load()
{
    const Instrument instrument = m_context.instrument;
    Frame2->setVisible(instrument.hasY());
    Frame1->setVisible(instrument.hasZ());
    Combo1->clear();
    Combo1->addItems(choices());
    Combo1->setCurrentIndex(0);
}

void OffsetWindow::Command1_Click()
{
    runOperation([this] {
        // The condition tests whether an answer came, not whether it was on: an answer of false
        // still enters and selects row 1. Without an answer the list keeps its row.
        if (const std::optional<bool> on = queryCorrectionSwitch(mainTarget()))
            Combo1->setCurrentIndex(*on ? 0 : 1);
    });
}

void OffsetWindow::Command2_Click()
{
    // Only row 0 writes the correction as on; row 1, or no row at all, writes it as off.
    runOperation([this] { setCorrectionSwitch(mainTarget(), Combo1->currentIndex() == 0); });
}

QLineEdit *OffsetWindow::axisBox(Axis axis) const
{
    // Z shares the return after the switch, so each path hands back a box, even one whose frame is
    // hidden.
    switch (axis) {
    case Axis::X:
        return Text2;
    case Axis::Y:
        return Text3;
    case Axis::Z:
        break;
    }
    return Text4;
}

} // namespace velmora
