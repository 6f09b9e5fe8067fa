// The invert and swap window.
#include "settings/form4.h"

#include "link/link.h"
#include "settings/inversion.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>

namespace velmora {

namespace {

// Shows and changes the inversion of each axis and the X/Y swap, with one frame per switch holding
// a list, a query button and a set button. The axis buttons carry an index that kAxisTargets turns
// into a target, while the swap has handlers of its own; all of them meet in query() and set().
// There listOf() finds the target's list, which a query updates and a set reads. Form_Load runs at
// the end of the constructor, as it needs the lists and frames to exist.
constexpr InvertTarget kAxisTargets[Form4::kAxes] = {InvertTarget::X, InvertTarget::Y,
                                                     InvertTarget::Z};
// List indexes, tied to the order in which Form_Load adds "True" and "False"; change both
// together.
constexpr int kTrue = 0;
constexpr int kFalse = 1;

} // namespace

Form4::Form4(WindowContext &context, QWidget *parent)
    : SettingsDialog(context, parent, "Form4", QStringLiteral("Invert and Swap"))
{
    // Builds one switch's frame. The new list is handed back through `list`, and the two buttons
    // must already exist, because they are moved into the frame here.
    const auto group = [this](const char *name, const QString &caption, const char *listName,
                              QPushButton *queryButton, QPushButton *setButton, QComboBox **list) {
        auto *frame = new QGroupBox(caption, this);
        frame->setObjectName(QLatin1String(name));
        *list = new QComboBox(frame);
        (*list)->setObjectName(QLatin1String(listName));
        (*list)->setMinimumContentsLength(6);
        auto *row = new QHBoxLayout(frame);
        row->addWidget(*list);
        row->addStretch();
        queryButton->setParent(frame);
        setButton->setParent(frame);
        row->addWidget(queryButton);
        row->addWidget(setButton);
        return frame;
    };
    const char *const queryNames[kAxes] = {"Command1_0", "Command1_1", "Command1_2"};
    const char *const setNames[kAxes] = {"Command2_0", "Command2_1", "Command2_2"};
    for (int i = 0; i < kAxes; ++i) {
        Command1[i] = button(queryNames[i], QStringLiteral("Query"));
        Command2[i] = button(setNames[i], QStringLiteral("Set"));
        // `i` is captured by value, so each button keeps its own axis index after the loop ends.
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
    }
    Command3 = button("Command3", QStringLiteral("Query"));
    Command4 = button("Command4", QStringLiteral("Set"));
    connect(Command3, &QPushButton::clicked, this, &Form4::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form4::Command4_Click);

    Frame1 =
        group("Frame1", QStringLiteral("X Direction"), "Combo1", Command1[0], Command2[0], &Combo1);
    Frame2 =
        group("Frame2", QStringLiteral("Y Direction"), "Combo2", Command1[1], Command2[1], &Combo2);
    Frame4 = group("Frame4", QStringLiteral("Swap X and Y"), "Combo4", Command3, Command4, &Combo4);
    Frame3 =
        group("Frame3", QStringLiteral("Z Direction"), "Combo3", Command1[2], Command2[2], &Combo3);
    int row = 0;
    // From top to bottom the swap comes between Y and Z, so the order is not that of the names.
    for (QGroupBox *frame : {Frame1, Frame2, Frame4, Frame3})
        m_grid->addWidget(frame, row++, 0);
    Form_Load();
}

void Form4::Form_Load()
{
    for (QComboBox *list : {Combo1, Combo2, Combo4, Combo3}) {
        list->clear();
        list->addItem(QStringLiteral("True"));
        list->addItem(QStringLiteral("False"));
        // A starting choice, not the readout's state, which is known only after a query.
        list->setCurrentIndex(kFalse);
    }
    const Instrument instrument = m_context.link.instrument();
    Frame2->setVisible(instrument.hasY());
    // Swapping needs a Y axis, so its frame follows hasY() as well.
    Frame4->setVisible(instrument.hasY());
    Frame3->setVisible(instrument.hasZ());
    setWindowTitle(instrument.hasY() ? QStringLiteral("Invert and Swap")
                                     : QStringLiteral("Invert"));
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
        // Z leaves the switch and is returned below, which gives the function a result on every
        // path.
        break;
    }
    return Combo3;
}

void Form4::query(InvertTarget target)
{
    runOperation([this, target] {
        const SwitchState state = queryInvert(mainTarget(), target);
        // NoReply and Unknown match neither branch, so the list keeps its earlier choice.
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
