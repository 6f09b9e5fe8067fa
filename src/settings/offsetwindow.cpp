// The shared rows of the offset and reference windows.
#include "settings/offsetwindow.h"

#include "link/link.h"
#include "settings/offsets.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velmora {

// Builds and fills the rows that the offset and reference windows share: a hint, the correction
// switch, and a box with two buttons for each axis. Derived classes supply the caption, the hint
// and the work per axis, and reach the right box through axisBox(). The constructor creates,
// places and connects the widgets; Form_Load, which the derived constructors call, fills the list
// and the hint and hides the axes the instrument lacks.
OffsetWindow::OffsetWindow(WindowContext &context, QWidget *parent, const char *name,
                           const QString &caption, const QString &hint)
    : SettingsDialog(context, parent, name, caption), m_hint(hint)
{
    Label5 = new QLabel(this);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setWordWrap(true);
    Label1 = label("Label1", QStringLiteral("Reference Feature"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Command1 = button("Command1", QStringLiteral("Query"));
    Command2 = button("Command2", QStringLiteral("Set"));
    Label2 = label("Label2", QStringLiteral("X-Direction"));
    Text2 = box("Text2");
    // Takes over the box's width, so Text2 has to be created before this line.
    Combo1->setFixedWidth(Text2->width());
    Command3 = button("Command3", QStringLiteral("Query"));
    Command4 = button("Command4", QStringLiteral("Set"));

    // The Y and Z rows sit in groups of their own so that a type can hide them whole; their
    // grids have no margins and the same column widths, so they line up with the rows above.
    auto group = [this](const char *frameName) {
        auto *frame = new QFrame(this);
        frame->setObjectName(QLatin1String(frameName));
        // A layout built on the frame becomes frame->layout(), which the casts below rely on.
        auto *grid = new QGridLayout(frame);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setHorizontalSpacing(m_grid->horizontalSpacing());
        return frame;
    };
    Frame2 = group("Frame2");
    // The frame is passed as parent so that hiding it hides the row's widgets with it.
    Label3 = label("Label3", QStringLiteral("Y-Direction"), Frame2);
    Text3 = box("Text3", Frame2);
    Command5 = button("Command5", QStringLiteral("Query"), Frame2);
    Command6 = button("Command6", QStringLiteral("Set"), Frame2);
    Frame1 = group("Frame1");
    Label4 = label("Label4", QStringLiteral("Z-Direction"), Frame1);
    Text4 = box("Text4", Frame1);
    Command7 = button("Command7", QStringLiteral("Query"), Frame1);
    Command8 = button("Command8", QStringLiteral("Set"), Frame1);

    m_grid->addWidget(Label5, 0, 0, 1, 4);
    const auto addRow = [](QGridLayout *grid, int row, QWidget *a, QWidget *b, QWidget *c,
                           QWidget *d) {
        grid->addWidget(a, row, 0);
        grid->addWidget(b, row, 1);
        grid->addWidget(c, row, 2);
        grid->addWidget(d, row, 3);
    };
    addRow(m_grid, 1, Label1, Combo1, Command1, Command2);
    addRow(m_grid, 2, Label2, Text2, Command3, Command4);
    // The cast holds because group() gave each frame a QGridLayout; the row is 0 since each frame
    // has a grid of its own.
    addRow(static_cast<QGridLayout *>(Frame2->layout()), 0, Label3, Text3, Command5, Command6);
    addRow(static_cast<QGridLayout *>(Frame1->layout()), 0, Label4, Text4, Command7, Command8);
    // Each frame spans all four columns of the main grid, below the X row.
    m_grid->addWidget(Frame2, 3, 0, 1, 4);
    m_grid->addWidget(Frame1, 4, 0, 1, 4);
    // The hint wraps within the rows' width rather than widening the window.
    Label5->setFixedWidth(Label1->width() + Text2->width() + 2 * Command1->width() +
                          3 * m_grid->horizontalSpacing());

    connect(Command1, &QPushButton::clicked, this, &OffsetWindow::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &OffsetWindow::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &OffsetWindow::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &OffsetWindow::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &OffsetWindow::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &OffsetWindow::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &OffsetWindow::Command7_Click);
    connect(Command8, &QPushButton::clicked, this, &OffsetWindow::Command8_Click);
}

void OffsetWindow::Form_Load()
{
    const Instrument instrument = m_context.link.instrument();
    // X has no frame and stays visible; the Y and Z rows follow the instrument.
    Frame2->setVisible(instrument.hasY());
    Frame1->setVisible(instrument.hasZ());
    // Cleared first so that a repeated call does not add the entries twice.
    Combo1->clear();
    // Index 0 is on and index 1 is off; both switch handlers depend on this order.
    Combo1->addItem(QStringLiteral("True"));
    Combo1->addItem(QStringLiteral("False"));
    Combo1->setCurrentIndex(0);
    Label5->setText(m_hint);
}

void OffsetWindow::Command1_Click()
{
    runOperation([this] {
        // The condition asks whether a state was read, and `*on` gives the state itself, so a
        // switch that is off still updates the list.
        if (const std::optional<bool> on = queryCorrectionSwitch(mainTarget()))
            Combo1->setCurrentIndex(*on ? 0 : 1);
    });
}

void OffsetWindow::Command2_Click()
{
    runOperation([this] { setCorrectionSwitch(mainTarget(), Combo1->currentIndex() == 0); });
}

QLineEdit *OffsetWindow::axisBox(Axis axis) const
{
    switch (axis) {
    case Axis::X:
        return Text2;
    case Axis::Y:
        return Text3;
    case Axis::Z:
        // Z leaves the switch and takes the return below.
        break;
    }
    return Text4;
}

} // namespace velmora
