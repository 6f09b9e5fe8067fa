// The invert and swap window.
#include "settingswindow/form4.h"

#include "link/instrument.h"
#include "link/link.h"
#include "link/translated.h"
#include "settings/inversion.h"
#include "windowkit/tooltips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

namespace velmora {

namespace {

// Offers the readout's inversion of each axis and its X/Y swap as True/False lists, each with a
// button that reads the state and one that writes it. The axis buttons turn their index into a
// target through kAxisTargets and the swap buttons name theirs, so every click ends in query() or
// set(). Those two find the list with listOf() and talk to the main readout inside runOperation().
// The state lives only in the lists' current rows, so the row constants and the order of choices()
// have to agree.
constexpr InvertTarget kAxisTargets[Form4::kAxes] = {InvertTarget::X, InvertTarget::Y,
                                                     InvertTarget::Z};
// These are list rows, not truth values: "True" is row 0, so a row has to be compared with kTrue
// and never be converted to bool.
constexpr int kTrue = 0;
constexpr int kFalse = 1;

} // namespace

Form4::Form4(WindowContext &context, QWidget *parent)
    : SettingsDialog(context, parent, "Form4", QString())
{
    // The buttons are made ahead of the groups that show them, so the tab chain passes them
    // first.
    const char *const queryNames[kAxes] = {"Command1_0", "Command1_1", "Command1_2"};
    const char *const setNames[kAxes] = {"Command2_0", "Command2_1", "Command2_2"};
    for (int i = 0; i < kAxes; ++i) {
        Command1[i] = m_rows.button(queryNames[i], QString());
        Command2[i] = m_rows.button(setNames[i], QString());
        // The index is captured by value, so each button keeps its own number after the loop has
        // moved on.
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
    }
    Command3 = m_rows.button("Command3", QString());
    Command4 = m_rows.button("Command4", QString());
    connect(Command3, &QPushButton::clicked, this, &Form4::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form4::Command4_Click);

    m_rows.group(Frame1, "Frame1", QString())
        .make(Combo1, "Combo1")
        .stretch()
        .add(Command1[0])
        .add(Command2[0]);
    m_rows.group(Frame2, "Frame2", QString())
        .make(Combo2, "Combo2")
        .stretch()
        .add(Command1[1])
        .add(Command2[1]);
    // The swap group is added ahead of the Z group, so the numbers in the member names do not
    // follow the order of the groups.
    m_rows.group(Frame4, "Frame4", QString())
        .make(Combo4, "Combo4")
        .stretch()
        .add(Command3)
        .add(Command4);
    m_rows.group(Frame3, "Frame3", QString())
        .make(Combo3, "Combo3")
        .stretch()
        .add(Command1[2])
        .add(Command2[2]);
    // Asks for room for six characters whatever the entries are; the entries themselves come only
    // with Form_Load().
    for (QComboBox *list : {Combo1, Combo2, Combo4, Combo3})
        list->setMinimumContentsLength(6);
    // Runs while the lists have no entries yet, so its renaming loop does nothing this time and
    // Form_Load() supplies the translated entries.
    retranslate();
    Form_Load();
}

QStringList Form4::choices()
{
    return {tr("True"), tr("False")};
}

void Form4::retranslate()
{
    setWindowTitle(translated("Instrument", invertWindowTitle(m_context.instrument)));
    for (int i = 0; i < kAxes; ++i) {
        Command1[i]->setText(tr("Query"));
        Command2[i]->setText(tr("Set"));
    }
    Command3->setText(tr("Query"));
    Command4->setText(tr("Set"));
    Frame1->setTitle(tr("X Direction"));
    Frame2->setTitle(tr("Y Direction"));
    Frame4->setTitle(tr("Swap X and Y"));
    Frame3->setTitle(tr("Z Direction"));
    const QStringList entries = choices();
    // Entries are renamed in place because clearing and refilling a list would lose the row the
    // user chose. The count check covers lists that are still empty.
    for (QComboBox *list : {Combo1, Combo2, Combo4, Combo3}) {
        for (int i = 0; i < list->count() && i < entries.size(); ++i)
            list->setItemText(i, entries.at(i));
    }
    giveTooltips(this, {
                           {"Combo1", tr("Whether the X direction is inverted")},
                           {"Combo2", tr("Whether the Y direction is inverted")},
                           {"Combo3", tr("Whether the Z direction is inverted")},
                           {"Combo4", tr("Whether X and Y are swapped")},
                           {"Command1_0", tr("Read whether the X direction is inverted")},
                           {"Command1_1", tr("Read whether the Y direction is inverted")},
                           {"Command1_2", tr("Read whether the Z direction is inverted")},
                           {"Command2_0", tr("Write the X direction's inversion")},
                           {"Command2_1", tr("Write the Y direction's inversion")},
                           {"Command2_2", tr("Write the Z direction's inversion")},
                           {"Command3", tr("Read whether X and Y are swapped")},
                           {"Command4", tr("Write whether X and Y are swapped")},
                       });
}

// Puts every list back to "False", hidden ones included, without asking the readout; a real state
// appears only after a query. The X group has no condition and stays on every instrument.
void Form4::Form_Load()
{
    for (QComboBox *list : {Combo1, Combo2, Combo4, Combo3}) {
        list->clear();
        list->addItems(choices());
        // Filling an empty combo box selects its first row, which is "True" here, so "False" has
        // to be chosen explicitly.
        list->setCurrentIndex(kFalse);
    }
    const Instrument instrument = m_context.instrument;
    Frame2->setVisible(instrument.hasY());
    Frame4->setVisible(instrument.hasSwap());
    Frame3->setVisible(instrument.hasZ());
    setWindowTitle(translated("Instrument", invertWindowTitle(instrument)));
}

// Z leaves the switch and takes the final return, so every path yields a list.
QComboBox *Form4::listOf(InvertTarget target) const
{
    switch (target) {
    case InvertTarget::Swap:
        return Combo4;
    case InvertTarget::X:
        return Combo1;
    case InvertTarget::Y:
        return Combo2;
    case InvertTarget::Z:
        break;
    }
    return Combo3;
}

void Form4::query(InvertTarget target)
{
    runOperation([this, target] {
        // Only a definite On or Off moves the list. With any other state it keeps its row, which
        // then need not match the readout.
        const SwitchState state = queryInvert(mainTarget(), target);
        if (state == SwitchState::On)
            listOf(target)->setCurrentIndex(kTrue);
        else if (state == SwitchState::Off)
            listOf(target)->setCurrentIndex(kFalse);
    });
}

void Form4::set(InvertTarget target)
{
    runOperation([this, target] {
        // Row 0 is written as true and row 1 as false; a list with no current row (-1) would also
        // count as false.
        setInvert(mainTarget(), target, listOf(target)->currentIndex() == kTrue);
    });
}

void Form4::Command1_Click(int index)
{
    // The index is not checked and must be 0 to 2. Index 2, for example, gives InvertTarget::Z,
    // whose answer lands in Combo3.
    query(kAxisTargets[index]);
}

void Form4::Command2_Click(int index)
{
    set(kAxisTargets[index]);
}

void Form4::Command3_Click()
{
    query(InvertTarget::Swap);
}

void Form4::Command4_Click()
{
    set(InvertTarget::Swap);
}

} // namespace velmora
