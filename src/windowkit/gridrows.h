#pragma once

// Lays a window out as rows on a grid, top to bottom: each row lists its controls from the left
// column on, so a constructor reads as the list of its rows. A row makes its controls as it
// lists them, named and sized to the columns they sit in; since a control joins the tab chain
// when it is made, the tab order is the order of the list.
#include <QObject>
#include <QPushButton>
#include <QString>
#include <Qt>

class QBoxLayout;
class QComboBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace velmora {

// The widths of a grid's kinds of column, in average character widths of the window's font, so
// that rows in nested frames line up with the rest. 0 leaves a control at its own width.
struct ColumnWidths
{
    int labelChars = 0;
    int boxChars = 0;
    int buttonChars = 0;
};

class GridRow;

// The rows of a window, or of a frame within it.
class GridRows
{
public:
    // How the window's size follows its rows.
    enum class Sizing {
        // The window keeps its content's size.
        Fixed,
        // The window can be resized; the rows from growingRow() take the room.
        Resizable,
    };

    // The rows of a window: a grid of its own.
    explicit GridRows(QWidget *window, ColumnWidths widths = {}, Sizing sizing = Sizing::Fixed);

    // The next row, a line of the grid.
    GridRow row();
    // The next row, a line that takes the room a resizable window gains.
    GridRow growingRow();
    // The next row, a bar across `columns` columns.
    GridRow bar(int columns);
    // The next row, a frame across `columns` columns holding rows of its own; its grid has no
    // margins and the same spacing, so its columns line up with these.
    GridRows frame(QFrame *&frame, const char *name, int columns);
    // The next row, a titled group across `columns` columns holding a bar.
    GridRow group(QGroupBox *&group, const char *name, const QString &caption, int columns = 1);

    // Controls named and sized to their column, made in the rows' widget (or `parent`) without
    // being placed, for controls that a row lists later.
    QLabel *label(const char *name, const QString &caption, QWidget *parent = nullptr) const;
    QLineEdit *box(const char *name, QWidget *parent = nullptr) const;
    QComboBox *list(const char *name, QWidget *parent = nullptr) const;
    // Enter in a box does not press it.
    QPushButton *button(const char *name, const QString &caption, QWidget *parent = nullptr) const;

    int horizontalSpacing() const;

private:
    GridRows(QWidget *window, QWidget *parent, QGridLayout *grid, ColumnWidths widths);
    int columnWidth(int chars) const;
    // Names a control made for a row and fixes its width to its column's (widthChars, plus
    // `extra` pixels), when one is set.
    void named(QWidget *control, const char *name, int widthChars, int extra = 0) const;

    friend class GridRow;
    QWidget *m_window;
    QWidget *m_parent;
    QGridLayout *m_grid;
    ColumnWidths m_widths;
    int m_nextRow = 0;
};

// The row being filled: a line of the grid (a control per column) or a bar (controls side by
// side in one cell, with room that grows between them where the row asks for it).
class GridRow
{
public:
    // A control already made, in the next cell; on a line it covers `columns` columns.
    GridRow &add(QWidget *control, int columns = 1, Qt::Alignment alignment = {});

    // A control of type W made here and named.
    template <typename W>
    GridRow &make(W *&control, const char *name, int columns = 1, Qt::Alignment alignment = {})
    {
        control = new W(m_parent);
        m_rows.named(control, name, 0);
        return add(control, columns, alignment);
    }

    GridRow &label(QLabel *&control, const char *name, const QString &caption);
    GridRow &box(QLineEdit *&control, const char *name);
    // A drop-down list as wide as a box.
    GridRow &list(QComboBox *&control, const char *name);
    // A button whose click runs the window's handler.
    template <typename Window>
    GridRow &button(QPushButton *&control, const char *name, const QString &caption,
                    void (Window::*onClick)(), Qt::Alignment alignment = {});

    // Room that grows between the controls of a bar.
    GridRow &stretch();

private:
    friend class GridRows;
    GridRow(const GridRows &rows, QWidget *parent, QGridLayout *grid, int row);
    GridRow(const GridRows &rows, QWidget *parent, QBoxLayout *bar);

    // Held by value, so a row may outlive the frame's rows it came from.
    GridRows m_rows;
    QWidget *m_parent;
    QGridLayout *m_grid = nullptr;
    int m_row = 0;
    int m_column = 0;
    QBoxLayout *m_bar = nullptr;
};

template <typename Window>
GridRow &GridRow::button(QPushButton *&control, const char *name, const QString &caption,
                         void (Window::*onClick)(), Qt::Alignment alignment)
{
    control = m_rows.button(name, caption, m_parent);
    QObject::connect(control, &QPushButton::clicked, static_cast<Window *>(m_rows.m_window),
                     onClick);
    return add(control, 1, alignment);
}

} // namespace velmora
