// The invert and swap window.
#include "settingswindow/form4.h"

#include "link/instrument.h"
#include "link/link.h"
#include "settings/inversion.h"
#include "windowkit/tooltips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

namespace velmora {

namespace {

constexpr InvertTarget kAxisTargets[Form4::kAxes] = {InvertTarget::X, InvertTarget::Y,
                                                     InvertTarget::Z};
constexpr int kTrue = 0;
constexpr int kFalse = 1;

} // namespace

Form4::Form4(WindowContext &context, QWidget *parent)
    : SettingsDialog(context, parent, "Form4", invertWindowTitle(context.instrument))
{
    // The buttons are made ahead of the groups that show them, so the tab chain passes them
    // first.
    const char *const queryNames[kAxes] = {"Command1_0", "Command1_1", "Command1_2"};
    const char *const setNames[kAxes] = {"Command2_0", "Command2_1", "Command2_2"};
    for (int i = 0; i < kAxes; ++i) {
        Command1[i] = m_rows.button(queryNames[i], QStringLiteral("Query"));
        Command2[i] = m_rows.button(setNames[i], QStringLiteral("Set"));
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
    }
    Command3 = m_rows.button("Command3", QStringLiteral("Query"));
    Command4 = m_rows.button("Command4", QStringLiteral("Set"));
    connect(Command3, &QPushButton::clicked, this, &Form4::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form4::Command4_Click);

    m_rows.group(Frame1, "Frame1", QStringLiteral("X Direction"))
        .make(Combo1, "Combo1")
        .stretch()
        .add(Command1[0])
        .add(Command2[0]);
    m_rows.group(Frame2, "Frame2", QStringLiteral("Y Direction"))
        .make(Combo2, "Combo2")
        .stretch()
        .add(Command1[1])
        .add(Command2[1]);
    m_rows.group(Frame4, "Frame4", QStringLiteral("Swap X and Y"))
        .make(Combo4, "Combo4")
        .stretch()
        .add(Command3)
        .add(Command4);
    m_rows.group(Frame3, "Frame3", QStringLiteral("Z Direction"))
        .make(Combo3, "Combo3")
        .stretch()
        .add(Command1[2])
        .add(Command2[2]);
    for (QComboBox *list : {Combo1, Combo2, Combo4, Combo3})
        list->setMinimumContentsLength(6);
    giveTooltips(this,
                 {
                     {"Combo1", QStringLiteral("Whether the X direction is inverted")},
                     {"Combo2", QStringLiteral("Whether the Y direction is inverted")},
                     {"Combo3", QStringLiteral("Whether the Z direction is inverted")},
                     {"Combo4", QStringLiteral("Whether X and Y are swapped")},
                     {"Command1_0", QStringLiteral("Read whether the X direction is inverted")},
                     {"Command1_1", QStringLiteral("Read whether the Y direction is inverted")},
                     {"Command1_2", QStringLiteral("Read whether the Z direction is inverted")},
                     {"Command2_0", QStringLiteral("Write the X direction's inversion")},
                     {"Command2_1", QStringLiteral("Write the Y direction's inversion")},
                     {"Command2_2", QStringLiteral("Write the Z direction's inversion")},
                     {"Command3", QStringLiteral("Read whether X and Y are swapped")},
                     {"Command4", QStringLiteral("Write whether X and Y are swapped")},
                 });
    Form_Load();
}

void Form4::Form_Load()
{
    for (QComboBox *list : {Combo1, Combo2, Combo4, Combo3}) {
        list->clear();
        list->addItem(QStringLiteral("True"));
        list->addItem(QStringLiteral("False"));
        list->setCurrentIndex(kFalse);
    }
    const Instrument instrument = m_context.instrument;
    Frame2->setVisible(instrument.hasY());
    Frame4->setVisible(instrument.hasSwap());
    Frame3->setVisible(instrument.hasZ());
    setWindowTitle(invertWindowTitle(instrument));
}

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
        setInvert(mainTarget(), target, listOf(target)->currentIndex() == kTrue);
    });
}

void Form4::Command1_Click(int index)
{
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
