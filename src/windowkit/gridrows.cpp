// Rows of controls on a grid.
#include "windowkit/gridrows.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace velmora {

namespace {

// Room beside a button's caption for its bevel.
constexpr int kButtonBevel = 16;

} // namespace

// A line of the grid: m_bar stays null, which is how add() and stretch() tell a line from a bar,
// and m_column starts at 0, the left column.
GridRow::GridRow(const GridRows &rows, QWidget *parent, QGridLayout *grid, int row)
    : m_rows(rows), m_parent(parent), m_grid(grid), m_row(row)
{
}

GridRow::GridRow(const GridRows &rows, QWidget *parent, QBoxLayout *bar)
    : m_rows(rows), m_parent(parent), m_bar(bar)
{
}

GridRow &GridRow::add(QWidget *control, int columns, Qt::Alignment alignment)
{
    if (m_bar) {
        m_bar->addWidget(control, 0, alignment);
    } else {
        m_grid->addWidget(control, m_row, m_column, 1, columns, alignment);
        // A control that spans several columns moves the next one past all of them: after a label
        // in column 0, a box over 2 columns covers 1 and 2, and the next control lands in column
        // 3.
        m_column += columns;
    }
    return *this;
}

GridRow &GridRow::label(QLabel *&control, const char *name, const QString &caption)
{
    control = m_rows.label(name, caption, m_parent);
    return add(control);
}

GridRow &GridRow::box(QLineEdit *&control, const char *name)
{
    control = m_rows.box(name, m_parent);
    return add(control);
}

GridRow &GridRow::list(QComboBox *&control, const char *name)
{
    control = m_rows.list(name, m_parent);
    return add(control);
}

GridRow &GridRow::stretch()
{
    Q_ASSERT(m_bar);
    // A line has no box layout to stretch, so a call on one stops a debug build at the assertion
    // and adds nothing in a release build.
    if (m_bar)
        m_bar->addStretch();
    return *this;
}

// The new grid installs itself as the window's layout, so the window must not have a layout yet.
GridRows::GridRows(QWidget *window, ColumnWidths widths, Sizing sizing)
    : GridRows(window, window, new QGridLayout(window), widths)
{
    if (sizing == Sizing::Fixed)
        m_grid->setSizeConstraint(QLayout::SetFixedSize);
}

// In a frame the two widgets differ: `parent` owns the controls, while `window` stays the outer
// window, whose font sets the widths and whose class receives the button clicks.
GridRows::GridRows(QWidget *window, QWidget *parent, QGridLayout *grid, ColumnWidths widths)
    : m_window(window), m_parent(parent), m_grid(grid), m_widths(widths)
{
}

GridRow GridRows::row()
{
    return GridRow(*this, m_parent, m_grid, m_nextRow++);
}

GridRow GridRows::growingRow()
{
    // Must come before row(), which advances m_nextRow; afterwards the stretch would go to the row
    // below.
    m_grid->setRowStretch(m_nextRow, 1);
    return row();
}

GridRow GridRows::bar(int columns)
{
    auto *bar = new QHBoxLayout;
    // The grid takes ownership of the bar. A layout is no widget, so the bar's controls are made
    // as children of m_parent.
    m_grid->addLayout(bar, m_nextRow++, 0, 1, columns);
    return GridRow(*this, m_parent, bar);
}

GridRows GridRows::frame(QFrame *&frame, const char *name, int columns)
{
    frame = new QFrame(m_parent);
    named(frame, name, 0);
    auto *grid = new QGridLayout(frame);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(m_grid->horizontalSpacing());
    m_grid->addWidget(frame, m_nextRow++, 0, 1, columns);
    // The frame's rows count from 0 again in their own grid and leave this grid's m_nextRow alone.
    return GridRows(m_window, frame, grid, m_widths);
}

GridRow GridRows::group(QGroupBox *&group, const char *name, const QString &caption, int columns)
{
    group = new QGroupBox(caption, m_parent);
    named(group, name, 0);
    auto *bar = new QHBoxLayout(group);
    m_grid->addWidget(group, m_nextRow++, 0, 1, columns);
    return GridRow(*this, group, bar);
}

int GridRows::columnWidth(int chars) const
{
    return m_window->fontMetrics().averageCharWidth() * chars;
}

void GridRows::named(QWidget *control, const char *name, int widthChars, int extra) const
{
    control->setObjectName(QLatin1String(name));
    // A width of 0 also ignores `extra`. With an average character of 7 pixels, a button of 10
    // characters gets 7 * 10 + 16 = 86 pixels.
    if (widthChars > 0)
        control->setFixedWidth(columnWidth(widthChars) + extra);
}

QLabel *GridRows::label(const char *name, const QString &caption, QWidget *parent) const
{
    auto *control = new QLabel(caption, parent ? parent : m_parent);
    named(control, name, m_widths.labelChars);
    return control;
}

QLineEdit *GridRows::box(const char *name, QWidget *parent) const
{
    auto *control = new QLineEdit(parent ? parent : m_parent);
    named(control, name, m_widths.boxChars);
    return control;
}

QComboBox *GridRows::list(const char *name, QWidget *parent) const
{
    auto *control = new QComboBox(parent ? parent : m_parent);
    named(control, name, m_widths.boxChars);
    return control;
}

QPushButton *GridRows::button(const char *name, const QString &caption, QWidget *parent) const
{
    auto *control = new QPushButton(caption, parent ? parent : m_parent);
    // Qt makes the push buttons of a dialog auto-default, and Enter in a line edit would then
    // click one.
    control->setAutoDefault(false);
    named(control, name, m_widths.buttonChars, kButtonBevel);
    return control;
}

int GridRows::horizontalSpacing() const
{
    return m_grid->horizontalSpacing();
}

} // namespace velmora
