// The row builder offscreen: rows fill the grid's columns from the left with named controls
// sized to their column, frames line up with the rows around them, bars keep their ends apart,
// buttons run their window's handler, and the tab chain follows the order controls are made.
#include "windowkit/gridrows.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace velmora;

namespace {

// Widths in average characters, from the left: 20 for the caption column, 10 for the box, 8 for
// the button. The expected sizes below are worked out from these numbers.
constexpr ColumnWidths kWidths{20, 10, 8};

// Counts the presses so that a test can see its handler run. The handler is passed as a member
// function pointer, so it needs neither a slot declaration nor Q_OBJECT.
class Window : public QWidget
{
public:
    void pressed() { ++presses; }
    int presses = 0;
};

// Turns a number of characters into pixels with the window's own font, so the expected widths
// follow the font of the machine: at 7 pixels a character, 20 characters are 140.
int chars(const QWidget &window, int count)
{
    return window.fontMetrics().averageCharWidth() * count;
}

// Where a control sits in the window, after layout.
QRect placed(const QWidget &window, const QWidget *control)
{
    // A control's own position is relative to its parent. Mapping to the window makes controls
    // inside a frame or group comparable with those placed directly in the grid.
    return QRect(control->mapTo(&window, QPoint(0, 0)), control->size());
}

// The focus chain is a ring through the window and its child widgets, so the walk ends when it is
// back at the window. Labels, frames and other widgets that Tab does not stop at are left out.
QStringList tabChain(QWidget &window)
{
    QStringList names;
    for (QWidget *w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            names << w->objectName();
    return names;
}

} // namespace

// Each test builds a small window through GridRows, which hands the controls back through the
// pointers passed in. Checks of parents, texts and fixed widths work on a window that is not
// shown; checks of positions need it shown and exposed first, because only then has the layout
// placed the controls.
class TestGridRows : public QObject
{
    Q_OBJECT
private slots:
    void rowsFillColumnsFromTheLeft();
    void controlsTakeTheirColumnsWidth();
    void ownWidthsWithoutColumnWidths();
    void frameLinesUpWithTheRows();
    void barsAndGroups();
    void buttonRunsTheWindowsHandler();
    void tabChainFollowsTheOrderMade();
};

void TestGridRows::rowsFillColumnsFromTheLeft()
{
    Window window;
    GridRows rows(&window, kWidths);
    QLabel *hint = nullptr, *caption = nullptr;
    QLineEdit *box = nullptr;
    QPushButton *query = nullptr, *set = nullptr;
    // The hint spans all four columns and takes grid row 0 by itself, so the controls made next
    // are looked up in row 1.
    rows.row().make(hint, "Hint", 4);
    rows.row()
        .label(caption, "Caption", QStringLiteral("Diameter"))
        .box(box, "Box")
        .button(query, "Query", QStringLiteral("Query"), &Window::pressed, Qt::AlignRight)
        .button(set, "Set", QStringLiteral("Set"), &Window::pressed);
    auto *grid = qobject_cast<QGridLayout *>(window.layout());
    QVERIFY(grid);
    // With this constraint the window always takes the size its layout asks for;
    // frameLinesUpWithTheRows() relies on it when a hidden frame makes the window shrink.
    QCOMPARE(grid->sizeConstraint(), QLayout::SetFixedSize);
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(hint), &row, &column, &rowSpan, &columnSpan);
    QCOMPARE((QList<int>{row, column, columnSpan}), (QList<int>{0, 0, 4}));
    const QList<QWidget *> line{caption, box, query, set};
    for (int i = 0; i < line.size(); ++i)
        QCOMPARE(grid->itemAtPosition(1, i)->widget(), line.at(i));
    // Only the query button was given an alignment; it sits in column 2.
    QCOMPARE(grid->itemAtPosition(1, 2)->alignment(), Qt::AlignRight);
    QCOMPARE(caption->text(), QStringLiteral("Diameter"));
    QCOMPARE(window.findChild<QLineEdit *>("Box"), box);
    QCOMPARE(query->text(), QStringLiteral("Query"));
    QCOMPARE(hint->parent(), &window);
}

void TestGridRows::controlsTakeTheirColumnsWidth()
{
    Window window;
    GridRows rows(&window, kWidths);
    QLabel *caption = nullptr;
    QComboBox *list = nullptr;
    QPushButton *set = nullptr;
    // The text is longer than 20 characters on purpose: a caption must keep to its column and not
    // widen it.
    rows.row().label(caption, "Caption", QStringLiteral("A caption far wider than its column is"));
    rows.row().list(list, "List").button(set, "Set", QStringLiteral("Set"), &Window::pressed);
    // Made without a row, so its width has to come from the builder's box column, not from a place
    // in the grid.
    QLineEdit *box = rows.box("Box");
    QCOMPARE(caption->width(), chars(window, 20));
    QCOMPARE(caption->maximumWidth(), chars(window, 20));
    QCOMPARE(box->width(), chars(window, 10));
    QCOMPARE(list->width(), box->width());
    // A button has room for its bevel beside the caption's column.
    QCOMPARE(set->width(), chars(window, 8) + 16);
    // Enter in a box does not press the window's buttons.
    QVERIFY(!set->autoDefault());
}

void TestGridRows::ownWidthsWithoutColumnWidths()
{
    Window window;
    GridRows rows(&window);
    QLabel *line = nullptr;
    QPushButton *ok = nullptr;
    rows.row().make(line, "Line");
    rows.row().button(ok, "OK", QStringLiteral("OK"), &Window::pressed);
    // QWIDGETSIZE_MAX is Qt's default maximum, so this shows that no width was fixed on either
    // control.
    QCOMPARE(line->maximumWidth(), QWIDGETSIZE_MAX);
    QCOMPARE(ok->maximumWidth(), QWIDGETSIZE_MAX);
}

void TestGridRows::frameLinesUpWithTheRows()
{
    Window window;
    GridRows rows(&window, kWidths);
    QLabel *xLabel = nullptr, *yLabel = nullptr;
    QLineEdit *xBox = nullptr, *yBox = nullptr;
    QPushButton *xSet = nullptr, *ySet = nullptr;
    QFrame *frame = nullptr;
    rows.row()
        .label(xLabel, "XLabel", QStringLiteral("X"))
        .box(xBox, "XBox")
        .button(xSet, "XSet", QStringLiteral("Set"), &Window::pressed);
    // The frame spans three columns of the outer grid, and row() after it starts a row inside the
    // frame, with the same column widths.
    rows.frame(frame, "Frame", 3)
        .row()
        .label(yLabel, "YLabel", QStringLiteral("Y"))
        .box(yBox, "YBox")
        .button(ySet, "YSet", QStringLiteral("Set"), &Window::pressed);
    QCOMPARE(frame->objectName(), QStringLiteral("Frame"));
    QCOMPARE(yBox->parent(), frame);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The left edges are equal although the parents differ, so the frame must not push its
    // contents in by a margin of its own.
    QCOMPARE(placed(window, yLabel).left(), placed(window, xLabel).left());
    QCOMPARE(placed(window, yBox).left(), placed(window, xBox).left());
    QCOMPARE(placed(window, ySet).left(), placed(window, xSet).left());
    QVERIFY(placed(window, yLabel).top() > placed(window, xLabel).bottom());
    // Hiding the frame takes its row away whole.
    const int height = window.height();
    frame->hide();
    // The window shrinks only when the event loop handles the layout change, so the check is
    // repeated for a while.
    QTRY_VERIFY(window.height() < height);
}

void TestGridRows::barsAndGroups()
{
    Window window;
    GridRows rows(&window, kWidths);
    QLabel *caption = nullptr;
    QLineEdit *box = nullptr;
    QPushButton *first = nullptr, *last = nullptr;
    QGroupBox *group = nullptr;
    QComboBox *list = nullptr;
    // Made before any row and without a handler. It has no place until add() puts it into the
    // group below, where it also gets the group as parent.
    QPushButton *query = rows.button("Query", QStringLiteral("Query"));
    rows.row().label(caption, "Caption", QStringLiteral("Caption")).box(box, "Box");
    // The bar covers the caption and box columns. The stretch between the buttons takes the spare
    // width and pushes the last one to the right end.
    rows.bar(2)
        .button(first, "First", QStringLiteral("First"), &Window::pressed)
        .stretch()
        .button(last, "Last", QStringLiteral("Last"), &Window::pressed);
    rows.group(group, "Group", QStringLiteral("X Direction"), 2)
        .make(list, "List")
        .stretch()
        .add(query);
    QCOMPARE(group->title(), QStringLiteral("X Direction"));
    QCOMPARE(list->parent(), group);
    QCOMPARE(query->parent(), group);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The bar's ends line up with the rows' outer edges; the group holds its list and button
    // side by side.
    QCOMPARE(placed(window, first).left(), placed(window, caption).left());
    // The bar spans two columns, so its right end is that of the box, the second control of the
    // row.
    QCOMPARE(placed(window, last).right(), placed(window, box).right());
    QVERIFY(placed(window, group).contains(placed(window, list)));
    QVERIFY(placed(window, group).contains(placed(window, query)));
    QVERIFY(placed(window, query).left() > placed(window, list).right());
}

void TestGridRows::buttonRunsTheWindowsHandler()
{
    Window window;
    GridRows rows(&window, kWidths);
    QFrame *frame = nullptr;
    QPushButton *outer = nullptr, *inner = nullptr;
    rows.row().button(outer, "Outer", QStringLiteral("Outer"), &Window::pressed);
    // The inner button is a child of the frame, yet its handler must still run on the window, so
    // both clicks add to the same count.
    rows.frame(frame, "Frame", 1)
        .row()
        .button(inner, "Inner", QStringLiteral("In"), &Window::pressed);
    outer->click();
    inner->click();
    QCOMPARE(window.presses, 2);
}

void TestGridRows::tabChainFollowsTheOrderMade()
{
    Window window;
    GridRows rows(&window, kWidths);
    QLineEdit *a = nullptr, *c = nullptr;
    QComboBox *b = nullptr;
    QFrame *frame = nullptr;
    QGroupBox *group = nullptr;
    // Made first but placed last, in the group at the bottom. This separates the order of making
    // from the order on screen.
    QPushButton *early = rows.button("Early", QStringLiteral("Early"));
    rows.row().box(a, "A").list(b, "B");
    rows.frame(frame, "Frame", 2).row().box(c, "C");
    rows.group(group, "Group", QStringLiteral("Group"), 2).add(early);
    // Early leads although it stands lowest, so placing it later must not move it in the chain. C
    // follows B across the border of the frame.
    QCOMPARE(tabChain(window), (QStringList{"Early", "A", "B", "C"}));
}

QTEST_MAIN(TestGridRows)
#include "tst_gridrows.moc"
