// The main window driven through its controls and menus against the in-process simulated bus.
#include "form1rig.h"
#include "link/hextext.h"
#include "mainwindow/form1.h"
#include "mainwindow/portcombo.h"
#include "ops/commands.h"
#include "ops/portcheck.h"
#include "ops/sensorsearch.h"
#include "pictures/twips.h"
#include "readingpattern.h"
#include "readings/livereadings.h"
#include "recordingprompter.h"
#include "settings/resetsettings.h"
#include "settingswindow/form51.h"
#include "sim/bus.h"
#include "sim/readout.h"
#include "sim/simulatedport.h"
#include "windowkit/messageboxprompter.h"
#include "windowkit/operationscope.h"
#include "windowsysteminput.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>
#include <utility>

using velmora::Form1;
using velmora::MenuWindow;

namespace {

// Three readouts, at 05, 18 and 200, unless a test gives its bus.
struct Rig : Form1Rig
{
    // The default argument is a temporary that lives until the constructor call ends, so the
    // options have to be used or copied by Form1Rig during construction. A test that needs other
    // addresses or another instrument type passes its own fastBus(...), as search() and
    // liveReadings() do.
    explicit Rig(const sim::BusOptions &options = fastBus({5, 18, 200})) : Form1Rig(options) {}
};

// Looks a menu entry up by object name among the window's descendants. The result is null for a
// name that does not exist, which is why menuEntries() checks it before triggering.
QAction *action(Form1 &form, const QString &name)
{
    return form.findChild<QAction *>(name);
}

// What a control shows as its caption or content.
QString captionOf(const QWidget *widget)
{
    // The casts go from one widget class to the next, and the first that fits decides. Radio
    // buttons and push buttons both go through QAbstractButton, which is why neither has a branch
    // of its own.
    if (const auto *box = qobject_cast<const QGroupBox *>(widget))
        return box->title();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text();
    // A list has no caption, so its entry count stands in for one: an empty list reads "0
    // entries", which is what the List1 row of controls_data() expects.
    if (const auto *list = qobject_cast<const QListWidget *>(widget))
        return QString::number(list->count()) + QStringLiteral(" entries");
    // Other classes, such as the port combo box, give a null string. controls() never compares
    // that, because the Combo1 row carries a null caption.
    return QString();
}

// Text for failure messages only. The widget is dereferenced, so callers check it for null first;
// the rectangle is passed in so that the message shows the inner area's coordinates and not the
// widget's own geometry.
QString describe(const QWidget *widget, const QRect &rect)
{
    return QStringLiteral("%1 at %2,%3 %4x%5")
        .arg(widget->objectName())
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

// Pixels two neighbours may share: lengths given in twips round to whole pixels, and two of the
// group boxes share their border line.
constexpr int kShared = 1;

bool overlap(const QRect &a, const QRect &b)
{
    // Disjoint rectangles give an empty intersection of width 0, so they never count as
    // overlapping. Boxes at x 0 and x 9, both 10 wide, share the single column 9 and pass; with
    // the second at x 8 they share two columns and overlap if they also share more than one row.
    const QRect common = a.intersected(b);
    // Both directions must exceed the shared pixel. Two boxes stacked on one border line may have
    // a common area hundreds of pixels wide, but it is only one high and so does not count.
    return common.width() > kShared && common.height() > kShared;
}

// A control of the window by name, with its rectangle in the inner area's coordinates.
struct Placed
{
    QWidget *widget = nullptr;
    QRect rect;
};

Placed placed(Form1 &form, QWidget *widget)
{
    Placed p;
    p.widget = widget;
    // mapTo() needs the central widget to be an ancestor of the control, and mapping the corner
    // there makes rectangles from different group boxes comparable. A null widget keeps an empty
    // rectangle, so callers can report the missing name instead of crashing here.
    if (widget)
        p.rect = QRect(widget->mapTo(form.centralWidget(), QPoint(0, 0)), widget->size());
    return p;
}

Placed placed(Form1 &form, const QString &name)
{
    return placed(form, form.findChild<QWidget *>(name));
}

// The main window as a test looks at its layout: shown, at its design size.
struct ShownForm
{
    ShownForm()
    {
        // The prompter goes in before the window shows, so that a message raised while it appears
        // is recorded and does not wait for somebody to answer it.
        form.setPrompter(&prompter);
        form.show();
    }
    // Declared before the form on purpose: members are destroyed in reverse order, so the form
    // goes first and the prompter it points to is still there while it does.
    RecordingPrompter prompter;
    Form1 form;
};

// Clicks the button of the message box that is shown next, once it is up, and tells what it
// showed.
struct BoxSeen
{
    // Has to be checked before the other fields. The icon's default is NoIcon, the very value
    // messageBoxes() expects, so without this flag a box that never appeared would pass the icon
    // check.
    bool shown = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
};

// Must be called before the box opens, because the call that shows the box returns only after it
// is answered. The timer keeps firing in the box's own event loop, looks for a modal message box
// every 10 ms and does nothing until there is one. The seen record has to outlive that wait.
void answerNextBox(QObject *context, QMessageBox::StandardButton click, BoxSeen *seen)
{
    auto *timer = new QTimer(context);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, context, [timer, click, seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Stopped before the click so that no further tick can act on a later box. The timer is
        // running its own slot here, so it is deleted later from the event loop and not on the
        // spot.
        timer->stop();
        timer->deleteLater();
        seen->shown = true;
        seen->icon = box->icon();
        seen->title = box->windowTitle();
        seen->text = box->text();
        // What the box shows is copied before the click, since clicking ends the box and it may be
        // gone afterwards.
        seen->buttons = box->standardButtons();
        // button() gives null for a standard button the box does not have, so a row may only ask
        // for Ok on a message and for Yes or No on a question.
        box->button(click)->click();
    });
    timer->start();
}

} // namespace

// Qt Test runs the private slots in the order declared here and calls a slot's _data partner first
// to build its table. Each test function makes its own window, and its own bus where it needs one,
// so no row depends on what an earlier one left behind. A failing QVERIFY or QCOMPARE returns from
// the function it stands in, which inside a lambda is only the lambda.
class TstForm1 : public QObject
{
    Q_OBJECT
private slots:
    void startUp();
    void controls_data();
    void controls();
    void layoutRows_data();
    void layoutRows();
    void layoutLines_data();
    void layoutLines();
    void menuBar_data();
    void menuBar();
    void messageBoxes_data();
    void messageBoxes();
    void typeOptions_data();
    void typeOptions();
    void menuEntries_data();
    void menuEntries();
    void portButton();
    void portButtonFailure();
    void ccdListClearedForAnotherPort();
    void portBoxShowsTheEndOfALongPath();
    void portListKeepsTypedText();
    void portListRefreshedOnDropDown();
    void portListFilledAfterFirstPaint_data();
    void portListFilledAfterFirstPaint();
    void resizeRule_data();
    void resizeRule();
    void search_data();
    void search();
    void liveRefused_data();
    void liveRefused();
    void liveReadings_data();
    void liveReadings();
    void liveStopHeldBack_data();
    void liveStopHeldBack();
    void livePortLost();
    void reset_data();
    void reset();
    void portLostDuringReset();
    void helpOpensForm3();
    void enterInAddressBox_data();
    void enterInAddressBox();
    void changedAddressShown_data();
    void changedAddressShown();
    void dialogDuringLiveReadings();
    void refusedWhileAnotherOperationRuns_data();
    void refusedWhileAnotherOperationRuns();
};

// Looks at a bare window first, with no simulated port, and at a rig last. The bare window shows
// the start state as it is on the machine at hand, so nothing here may depend on which serial
// ports that machine has.
void TstForm1::startUp()
{
    RecordingPrompter prompter;
    Form1 form;
    form.setPrompter(&prompter);
    QCOMPARE(form.windowTitle(), QStringLiteral("VELMORA V4.11"));
    QVERIFY(form.Option1->isChecked());
    QCOMPARE(form.instrument().type, 1);
    QCOMPARE(form.NoList->text(), QString());
    QCOMPARE(form.Command1->text(), QStringLiteral("OpenComm"));
    QCOMPARE(form.Command2->text(), QStringLiteral("Immediate Reading"));
    QVERIFY(!form.link().isOpen());
    // An empty combo box has index -1, so the check holds whether or not ports are listed: the
    // first entry is chosen if there is one, and nothing otherwise.
    QCOMPARE(form.Combo1->currentIndex(), form.Combo1->count() > 0 ? 0 : -1);
    QCOMPARE(form.cal->menuAction()->isVisible(), !velmora::isUserEdition());
    QVERIFY(prompter.events().isEmpty());

    // The design's inner size is the area under the menu bar.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // A twip is 1/1440 inch, so at 96 dots per inch 15 twips make a pixel and 10365 by 7920 twips
    // come to 691 by 528 pixels. Converting through the form keeps the check valid on screens of
    // another resolution.
    const velmora::Twips twips(&form);
    QCOMPARE(form.centralWidget()->size(), QSize(twips.x(10365), twips.y(7920)));

    Rig rig;
    QCOMPARE(rig.form.Combo1->currentText(), QStringLiteral("sim"));
}

void TstForm1::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<double>("points"); // 0: the fixed-width list font

    const QString inner = QStringLiteral("Form1Inner");
    // The one name serves as the row's tag and as the object name to look up, so a failure report
    // names the control itself.
    auto row = [&](const char *name, const QString &parent, const QString &caption, double points) {
        QTest::newRow(name) << QString::fromLatin1(name) << parent << caption << points;
    };
    row("Frame3", inner, "Instrument Type", 10.5);
    row("Option1", "Frame3", "Type 1", 10.5);
    row("Option2", "Frame3", "Type 2", 10.5);
    row("Option3", "Frame3", "Type 3", 10.5);
    row("Option4", "Frame3", "Type 4", 10.5);
    row("Frame1", inner, "CommPort", 10.5);
    row("Label2", "Frame1", "CommPort", 12);
    // The port list's text is the first port the machine has, if any.
    row("Combo1", "Frame1", QString(), 12);
    row("Command1", "Frame1", "OpenComm", 12);
    row("Frame2", inner, "Search CCD", 10.5);
    row("Command4", "Frame2", "Search CCD", 12);
    row("Label1_0", "Frame2", "CCD List:", 12);
    // "NoList" at design, cleared at load.
    row("NoList", "Frame2", "", 12);
    row("Label3", inner, "CCD Address", 12);
    row("TestNo", inner, "", 12);
    row("Command2", inner, "Immediate Reading", 12);
    row("Label1_1", inner, "Value:", 12);
    row("List1", inner, "0 entries", 0);
}

void TstForm1::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QString, caption);
    QFETCH(double, points);

    Form1 form;
    auto *widget = form.findChild<QWidget *>(name);
    // A control that is missing would be dereferenced on the next lines, so the lookup is checked
    // first. The same goes for its parent.
    QVERIFY(widget);
    QVERIFY(widget->parentWidget());
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    // Null and empty differ here. The Combo1 row passes QString(), which is null, and skips the
    // comparison because its text depends on the machine; the NoList and TestNo rows pass "",
    // which is empty but not null, and so insist on an empty text.
    if (!caption.isNull())
        QCOMPARE(captionOf(widget), caption);

    const QFont font = widget->font();
    // Liberation Sans has the same character widths as Arial and takes its place on systems
    // without it, so either name is accepted.
    const QStringList arial{QStringLiteral("Arial"), QStringLiteral("Liberation Sans")};
    if (points > 0) {
        QVERIFY2(arial.contains(font.family()), qPrintable(font.family()));
        QCOMPARE(font.pointSizeF(), points);
    } else {
        // The list is judged by the font really in use, since family() only tells the name that
        // was asked for. QFontInfo reports what the system matched, and the columns of the
        // readings line up only if that has a fixed pitch.
        QVERIFY2(QFontInfo(font).fixedPitch(), qPrintable(QFontInfo(font).family()));
    }
    QVERIFY(arial.contains(form.font().family()));
    QCOMPARE(form.font().pointSizeF(), 10.5);
}

// The window's layout, once: each container's rows from top to bottom as the window shows them,
// each row's controls from left to right. Controls added later (below these, or beside them)
// need no row here; they are still held to the container and to no overlap.
void TstForm1::layoutRows_data()
{
    // A row of the table is one container, and its value is a list of rows, each a list of object
    // names. The order of the names carries the meaning: layoutRows() reads the outer list
    // downwards and the inner lists from left to right.
    QTest::addColumn<QString>("container");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::newRow("inner area") << QStringLiteral("Form1Inner")
                                << QList<QStringList>{{"Frame3"},
                                                      {"Frame1"},
                                                      {"Frame2"},
                                                      {"Label3", "TestNo", "Command2"},
                                                      {"Label1_1", "List1"}};
    QTest::newRow("instrument type")
        << QStringLiteral("Frame3")
        << QList<QStringList>{{"Option1", "Option2", "Option3", "Option4"}};
    QTest::newRow("port") << QStringLiteral("Frame1")
                          << QList<QStringList>{
                                 {"Label2", "Combo1", "EchoCheck", "EchoLabel", "Command1"}};
    QTest::newRow("search") << QStringLiteral("Frame2")
                            << QList<QStringList>{{"Command4", "Label1_0", "NoList"}};
}

void TstForm1::layoutRows()
{
    QFETCH(QString, container);
    QFETCH(QList<QStringList>, rows);
    ShownForm shown;
    Form1 &form = shown.form;
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *box = form.findChild<QWidget *>(container);
    QVERIFY(box);
    const QRect area = placed(form, container).rect;
    QVERIFY(!area.isEmpty());

    // The lowest line used by the rows already checked. It starts at the container's top edge, so
    // the first row is held to the container as later rows are held to the row above them.
    int bottomOfRowsAbove = area.top();
    for (const QStringList &row : rows) {
        QList<Placed> controls;
        for (const QString &name : row) {
            const Placed p = placed(form, name);
            QVERIFY2(p.widget, qPrintable(name));
            // Only direct children count. A control moved into another box would still be found by
            // name, and this is what notices it.
            QCOMPARE(p.widget->parentWidget(), box);
            QVERIFY2(p.widget->isVisible() && !p.rect.isEmpty(),
                     qPrintable(describe(p.widget, p.rect) + " is not shown"));
            controls.append(p);
        }
        // Kept apart from bottomOfRowsAbove until the row is done. Otherwise the second control of
        // a row would be measured against the first one's bottom and fail, although they stand
        // side by side.
        int rowBottom = bottomOfRowsAbove;
        for (int i = 0; i < controls.size(); ++i) {
            const Placed &c = controls.at(i);
            const QString where = describe(c.widget, c.rect);
            QVERIFY2(c.rect.top() >= bottomOfRowsAbove,
                     qPrintable(where + " reaches the row above"));
            // One row: each control shares a line with the row's first.
            QVERIFY2(c.rect.top() <= controls.first().rect.bottom() &&
                         controls.first().rect.top() <= c.rect.bottom(),
                     qPrintable(where + " is off its row"));
            if (i > 0) {
                const Placed &left = controls.at(i - 1);
                // right() is the last column inside the left neighbour, so starting on that same
                // column is still accepted, as it is between rows.
                QVERIFY2(
                    c.rect.left() >= left.rect.right(),
                    qPrintable(where + " does not follow " + describe(left.widget, left.rect)));
            }
            // The tallest reach of the row counts, not the last control's, because a low label may
            // stand beside a high button.
            rowBottom = qMax(rowBottom, c.rect.bottom());
        }
        bottomOfRowsAbove = rowBottom;
    }

    // Every control the container shows, listed or not, lies inside it and on no other.
    const QList<QWidget *> children = box->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    QList<Placed> shownChildren;
    for (QWidget *child : children) {
        if (!child->isVisible())
            continue;
        const Placed p = placed(form, child);
        // The container grown by the shared pixel on each side, so that rounding from twips cannot
        // put a control outside by one pixel.
        const QRect inside = area.adjusted(-kShared, -kShared, kShared, kShared);
        QVERIFY2(inside.contains(p.rect),
                 qPrintable(describe(child, p.rect) + " is outside " + describe(box, area)));
        // Each control is compared with the ones accepted before it, so each pair is looked at
        // once and no control is compared with itself.
        for (const Placed &other : std::as_const(shownChildren))
            QVERIFY2(!overlap(p.rect, other.rect),
                     qPrintable(describe(child, p.rect) + " lies on " +
                                describe(other.widget, other.rect)));
        shownChildren.append(p);
    }
}

// Edges that line up across the window, in the inner area's coordinates.
void TstForm1::layoutLines_data()
{
    QTest::addColumn<QString>("edge");
    QTest::addColumn<QStringList>("controls");
    QTest::newRow("left column") << QStringLiteral("left")
                                 << QStringList{"Frame3", "Frame1", "Frame2", "Label3", "Label1_1"};
    QTest::newRow("boxes of one width")
        << QStringLiteral("right") << QStringList{"Frame3", "Frame1", "Frame2"};
    QTest::newRow("address box over the list")
        << QStringLiteral("left") << QStringList{"TestNo", "List1"};
    QTest::newRow("type options") << QStringLiteral("top")
                                  << QStringList{"Option1", "Option2", "Option3", "Option4"};
    QTest::newRow("port row") << QStringLiteral("top")
                              << QStringList{"Label2", "Combo1", "Command1"};
    QTest::newRow("found addresses") << QStringLiteral("top") << QStringList{"Label1_0", "NoList"};
    QTest::newRow("address row") << QStringLiteral("top") << QStringList{"Label3", "TestNo"};
    QTest::newRow("value row") << QStringLiteral("top") << QStringList{"Label1_1", "List1"};
}

void TstForm1::layoutLines()
{
    QFETCH(QString, edge);
    QFETCH(QStringList, controls);
    ShownForm shown;
    Form1 &form = shown.form;
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // An edge name other than "left" or "right" falls through to the top edge, so a misspelt name
    // in the table would silently test the tops.
    auto edgeOf = [&edge](const QRect &r) {
        if (edge == QLatin1String("left"))
            return r.left();
        if (edge == QLatin1String("right"))
            return r.right();
        return r.top();
    };
    const Placed first = placed(form, controls.first());
    QVERIFY(first.widget);
    for (const QString &name : controls) {
        const Placed p = placed(form, name);
        QVERIFY2(p.widget, qPrintable(name));
        // The first name in the row is the reference for the others, and it trivially matches
        // itself. The tolerance is counted from that reference: with it at 100, controls at 99 and
        // 101 both pass although they are two pixels apart.
        QVERIFY2(qAbs(edgeOf(p.rect) - edgeOf(first.rect)) <= kShared,
                 qPrintable(edge + " of " + describe(p.widget, p.rect) + " is not that of " +
                            describe(first.widget, first.rect)));
    }
}

void TstForm1::menuBar_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("entries");  // object names, in order
    QTest::addColumn<QStringList>("captions"); // at type 1
    // The names and the captions are two parallel lists, so an entry added to a menu needs a place
    // in both, at the same position. Each separator takes a place in both as an empty string.
    QTest::newRow("Settings")
        << "Settings"
        << QStringList{"ChangeAddress",
                       "WireSetting",
                       "offset",
                       "OS",
                       "fz",
                       "ClockSetting",
                       "ResetSetting",
                       "SaveAllSettings",
                       "CompareRestoreSettings",
                       "ServiceReport"}
        << QStringList{
               "Change Address",    "Parameter Setting",    "Offset Setting",
               "Reference Setting", "Invert and Swap",      "Clock Setting",
               "Reset Setting",     "Save All Settings...", "Compare and Restore Settings...",
               "Service Report..."};
    // Bus Traffic, the log and Trend end the menu, each after a separator (no name, no caption).
    QTest::newRow("Readings") << "Readings"
                              << QStringList{"ImmediateReading",
                                             "AutomaticReading",
                                             "X_GrayScale_Data",
                                             "Y_GrayScale_Data",
                                             "Z1_GrayScale_Data",
                                             "Z2_GrayScale_Data",
                                             "",
                                             "BusTraffic",
                                             "",
                                             "LogReadings",
                                             "",
                                             "Trend"}
                              << QStringList{"Immediate Reading",
                                             "Automatic Readings",
                                             "X-GrayScale-Data",
                                             "Y-GrayScale-Data",
                                             "Z1-GrayScale-Data",
                                             "Z2-GrayScale-Data",
                                             "",
                                             "Bus Traffic",
                                             "",
                                             "Log Readings to File...",
                                             "",
                                             "Trend"};
    QTest::newRow("Calibration") << "cal" << QStringList{"XD", "YD", "ZD", "SL"}
                                 << QStringList{"X Direction", "Y Direction", "Z Direction",
                                                "Stitching Location"};
}

void TstForm1::menuBar()
{
    QFETCH(QString, menu);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, captions);

    Form1 form;
    // The bar: Settings, Readings, Calibration (hidden in the USER edition), then Help and
    // Quit as commands of their own.
    QStringList bar;
    QStringList barCaptions;
    for (QAction *item : form.menuBar()->actions()) {
        bar.append(item->objectName());
        barCaptions.append(item->text());
        // Read as expected visibility: for a name other than "cal" the left side is true and the
        // item must show in either edition; for "cal" the right side decides, so it shows unless
        // this is the USER edition.
        QCOMPARE(item->isVisible(),
                 item->objectName() != QLatin1String("cal") || !velmora::isUserEdition());
    }
    QCOMPARE(bar, QStringList({"Settings", "Readings", "cal", "Help", "Quit"}));
    QCOMPARE(barCaptions, QStringList({"Settings", "Readings", "Calibration", "Help", "Quit"}));
    // An action without a menu runs its command when clicked instead of dropping down a list.
    QVERIFY(!form.Help->menu());
    QVERIFY(!form.Quit->menu());

    // Found by the same name as the bar's action, but searched as a QMenu, so the drop-down is
    // returned and not the action that opens it.
    auto *dropDown = form.menuBar()->findChild<QMenu *>(menu);
    QVERIFY(dropDown);
    QStringList names;
    QStringList texts;
    for (QAction *entry : dropDown->actions()) {
        names.append(entry->objectName());
        texts.append(entry->text());
    }
    QCOMPARE(names, entries);
    QCOMPARE(texts, captions);
}

void TstForm1::messageBoxes_data()
{
    QTest::addColumn<bool>("question");
    QTest::addColumn<QString>("title"); // null: the default title
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("click");
    QTest::addColumn<QString>("shownTitle");
    QTest::addColumn<QString>("shownText");
    QTest::addColumn<bool>("answer");

    // The buttons are kept as plain int so that the column needs no registered type of its own;
    // messageBoxes() turns the number back into a StandardButton.
    const int ok = QMessageBox::Ok;
    const int yes = QMessageBox::Yes;
    const int no = QMessageBox::No;
    QTest::newRow("message") << false << QString() << "Reset OK!" << ok << "VELMORA"
                             << "Reset OK!" << false;
    // The text goes in with "\r\n" between its lines and must come out with "\n" alone, which is
    // why text and shownText are separate columns.
    QTest::newRow("message of two lines, own title")
        << false << "Port" << velmora::kPortErrorText + "\r\nno such device" << ok << "Port"
        << velmora::kPortErrorText + "\nno such device" << false;
    QTest::newRow("question, Yes") << true << QString() << "Are you sure?" << yes << "VELMORA"
                                   << "Are you sure?" << true;
    QTest::newRow("question of two lines, No")
        << true << "Delete"
        << "Delete all?\r\nIt cannot be undone." << no << "Delete"
        << "Delete all?\nIt cannot be undone." << false;
}

void TstForm1::messageBoxes()
{
    QFETCH(bool, question);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(int, click);
    QFETCH(QString, shownTitle);
    QFETCH(QString, shownText);
    QFETCH(bool, answer);

    velmora::MessageBoxPrompter prompter;
    BoxSeen seen;
    // Armed before the prompter is called, since ask() and message() come back only after the box
    // has been answered. With the two lines swapped the test would wait for a click that nobody
    // makes.
    answerNextBox(this, QMessageBox::StandardButton(click), &seen);
    bool answered = false;
    // A null title picks the call without a title argument, so the prompter's own default title is
    // what gets compared with "VELMORA". The rows with a title use the longer call.
    if (question)
        answered = title.isNull() ? prompter.ask(text) : prompter.ask(text, title);
    else if (title.isNull())
        prompter.message(text);
    else
        prompter.message(text, title);

    QVERIFY(seen.shown);
    QCOMPARE(seen.icon, QMessageBox::NoIcon);
    QCOMPARE(seen.title, shownTitle);
    QCOMPARE(seen.text, shownText);
    QCOMPARE(seen.buttons, question ? QMessageBox::Yes | QMessageBox::No
                                    : QMessageBox::StandardButtons(QMessageBox::Ok));
    // For a message nothing is returned, so answered keeps its initial false, and the message rows
    // expect just that.
    QCOMPARE(answered, answer);
}

void TstForm1::typeOptions_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("fzCaption");
    QTest::addColumn<bool>("y");
    QTest::addColumn<bool>("z1");
    QTest::addColumn<bool>("z2");
    QTest::addColumn<bool>("yd");
    QTest::addColumn<bool>("zd");
    QTest::addColumn<bool>("sl");
    // The columns after the caption follow the order Y, Z1, Z2 grayscale and then YD, ZD, SL. The
    // X entries have no column because typeOptions() expects them at every type.
    QTest::newRow("type 1") << 1 << "Invert and Swap" << true << false << false << true << false
                            << false;
    QTest::newRow("type 2") << 2 << "Invert and Swap" << true << false << false << true << false
                            << true;
    QTest::newRow("type 3") << 3 << "Invert and Swap" << true << true << true << true << true
                            << false;
    QTest::newRow("type 4") << 4 << "Invert" << false << false << false << false << false << false;
}

void TstForm1::typeOptions()
{
    QFETCH(int, type);
    QFETCH(QString, fzCaption);
    QFETCH(bool, y);
    QFETCH(bool, z1);
    QFETCH(bool, z2);
    QFETCH(bool, yd);
    QFETCH(bool, zd);
    QFETCH(bool, sl);

    Rig rig;
    Form1 &form = rig.form;
    // Start from another type so every row shows its own effect.
    const QList<QRadioButton *> options{form.Option1, form.Option2, form.Option3, form.Option4};
    // Always a different option from the one under test: type 1 starts from options[1], which is
    // Option2, and type 4 wraps round to options[0], which is Option1. Without it the type 1 row
    // would click an option that is already checked.
    options[type % 4]->click();
    options[type - 1]->click();

    QVERIFY(options[type - 1]->isChecked());
    QCOMPARE(form.instrument().type, type);
    QCOMPARE(form.fz->text(), fzCaption);
    // An action's visible flag can be read without showing the window or opening the menu, so the
    // form stays hidden in this test.
    QCOMPARE(form.X_GrayScale_Data->isVisible(), true);
    QCOMPARE(form.Y_GrayScale_Data->isVisible(), y);
    QCOMPARE(form.Z1_GrayScale_Data->isVisible(), z1);
    QCOMPARE(form.Z2_GrayScale_Data->isVisible(), z2);
    QCOMPARE(form.XD->isVisible(), true);
    QCOMPARE(form.YD->isVisible(), yd);
    QCOMPARE(form.ZD->isVisible(), zd);
    QCOMPARE(form.SL->isVisible(), sl);
    for (QAction *entry : form.Settings->actions())
        QVERIFY2(entry->isVisible(), qPrintable(entry->objectName()));
    QCOMPARE(form.cal->menuAction()->isVisible(), !velmora::isUserEdition());
    QVERIFY(rig.bus.receivedFrames().isEmpty());
}

void TstForm1::menuEntries_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("portOpen");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("window"); // -1: no window opens
    QTest::addColumn<QString>("direction");

    const QStringList notOpened{velmora::kPortNotOpenedText};
    // The entries that need an open port share one rule, so each is listed once and gives two
    // rows: refused with the port closed and no window, opened without a message when the port is
    // open.
    const struct
    {
        const char *entry;
        MenuWindow window;
    } checked[] = {
        {"ChangeAddress", MenuWindow::ChangeAddress},
        {"WireSetting", MenuWindow::WireSetting},
        {"offset", MenuWindow::Offset},
        {"OS", MenuWindow::Reference},
        {"fz", MenuWindow::InvertSwap},
        {"ClockSetting", MenuWindow::Clock},
        {"AutomaticReading", MenuWindow::AutomaticReading},
        {"SL", MenuWindow::StitchingLocation},
    };
    for (const auto &c : checked) {
        QTest::addRow("%s, port closed", c.entry) << c.entry << false << notOpened << -1 << "";
        QTest::addRow("%s, port open", c.entry)
            << c.entry << true << QStringList() << int(c.window) << "";
    }
    QTest::newRow("ImmediateReading, port closed")
        << "ImmediateReading" << false << notOpened << -1 << "";
    // Reset has a closed-port text of its own and so stands apart from the entries that share
    // kPortNotOpenedText.
    QTest::newRow("ResetSetting, port closed")
        << "ResetSetting" << false << QStringList{velmora::kResetPortClosedText} << -1 << "";
    // The grayscale and calibration rows run with the port closed and still expect their window
    // and no message: for these entries the main window does not check the port. The direction
    // column tells apart the entries that lead to the same window.
    const int gray = int(MenuWindow::GrayScale);
    const int calibration = int(MenuWindow::Calibration);
    QTest::newRow("X grayscale") << "X_GrayScale_Data" << false << QStringList() << gray << "X";
    QTest::newRow("Y grayscale") << "Y_GrayScale_Data" << false << QStringList() << gray << "Y";
    QTest::newRow("Z1 grayscale") << "Z1_GrayScale_Data" << false << QStringList() << gray << "Z1";
    QTest::newRow("Z2 grayscale") << "Z2_GrayScale_Data" << false << QStringList() << gray << "Z2";
    QTest::newRow("X calibration") << "XD" << false << QStringList() << calibration << "X";
    QTest::newRow("Z calibration") << "ZD" << false << QStringList() << calibration << "Z";
}

void TstForm1::menuEntries()
{
    QFETCH(QString, entry);
    QFETCH(bool, portOpen);
    QFETCH(QStringList, messages);
    QFETCH(int, window);
    QFETCH(QString, direction);

    Rig rig;
    QList<int> opened;
    QString directionSeen;
    for (int w = int(MenuWindow::ChangeAddress); w <= int(MenuWindow::StitchingLocation); ++w)
        rig.form.setWindowOpener(MenuWindow(w),
                                 [&, w](QWidget *parent, velmora::WindowContext &context) {
                                     // A mismatch here leaves only the lambda, before the window
                                     // is recorded, so the comparison of opened further down fails
                                     // as well. The loop variable w is captured by value because
                                     // it has moved on by the time an opener runs.
                                     QCOMPARE(parent, &rig.form);
                                     opened.append(w);
                                     directionSeen = context.direction;
                                 });
    if (portOpen)
        rig.openPort();
    QAction *menuEntry = action(rig.form, entry);
    QVERIFY(menuEntry);
    menuEntry->trigger();

    QCOMPARE(rig.prompter.messages(), messages);
    // -1 in the table stands for an empty list. Comparing whole lists also catches an entry that
    // opens its window twice.
    QCOMPARE(opened, window < 0 ? QList<int>() : QList<int>{window});
    if (!direction.isEmpty())
        QCOMPARE(directionSeen, direction);
    if (!portOpen)
        QVERIFY(rig.bus.receivedFrames().isEmpty());
    QCOMPARE(rig.form.Command2->text(), QStringLiteral("Immediate Reading"));
}

void TstForm1::portButton()
{
    Rig rig;
    QVERIFY(rig.form.Combo1->isEnabled());
    rig.openPort();
    QCOMPARE(rig.form.Command1->text(), QStringLiteral("CloseComm"));
    QVERIFY(rig.form.link().isOpen());
    // The list shows the open port and cannot pick another while it is open.
    QCOMPARE(rig.form.Combo1->currentText(), QStringLiteral("sim"));
    QVERIFY(!rig.form.Combo1->isEnabled());
    rig.form.Command1->click();
    QVERIFY(!rig.port.isOpen());
    QCOMPARE(rig.form.Command1->text(), QStringLiteral("OpenComm"));
    QVERIFY(rig.form.Combo1->isEnabled());

    // Closing the window lets go of the port.
    rig.openPort();
    // The window is shown before it is closed, so that the close is that of a window in use.
    rig.form.show();
    rig.form.close();
    QVERIFY(!rig.port.isOpen());
    QVERIFY(rig.prompter.messages().isEmpty());
}

void TstForm1::ccdListClearedForAnotherPort()
{
    Rig rig;
    // Both ports lead to the same bus with the same readouts. The empty list at the end therefore
    // comes from the change of port and not from readouts that are missing there.
    sim::SimulatedPort other(&rig.bus);
    rig.form.addPort(QStringLiteral("sim2"), borrowing(&other));
    rig.form.Combo1->setCurrentIndex(rig.form.Combo1->findText(QStringLiteral("sim")));
    rig.openPort();
    rig.form.Command4->click();
    QCOMPARE(rig.form.NoList->text(), QStringLiteral("05,18,200"));
    // The same port again: its readouts are still the ones listed.
    rig.form.Command1->click();
    rig.openPort();
    QCOMPARE(rig.form.NoList->text(), QStringLiteral("05,18,200"));
    // Another port: the list named readouts of the first one.
    rig.form.Command1->click();
    rig.form.Combo1->setCurrentIndex(rig.form.Combo1->findText(QStringLiteral("sim2")));
    rig.form.Command1->click();
    QVERIFY(other.isOpen());
    QCOMPARE(rig.form.NoList->text(), QString());
}

void TstForm1::portBoxShowsTheEndOfALongPath()
{
    ShownForm shown;
    Form1 &form = shown.form;
    const QString path =
        QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10KXYZ9-if00-port0");
    QLineEdit *edit = form.Combo1->lineEdit();
    // The test means something only if the path is wider than the box. If it fitted, the box would
    // show the whole path wherever the cursor stood.
    QVERIFY(edit->fontMetrics().horizontalAdvance(path) > edit->width());
    // Typed, then the cursor taken to the start, then the focus moved on with Tab (the
    // window may not be the active one here, so the box is told as the focus leaves it).
    edit->selectAll();
    QTest::keyClicks(form.Combo1, path);
    QTest::keyClick(form.Combo1, Qt::Key_Home);
    QCOMPARE(edit->cursorPosition(), 0);
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    // sendEvent() delivers on the spot, so the cursor can be checked on the next lines without
    // waiting.
    QApplication::sendEvent(form.Combo1, &focusOut);
    QCOMPARE(edit->text(), path);
    QCOMPARE(edit->cursorPosition(), path.size());
    // Chosen without the focus (a remembered port): the end too.
    form.Combo1->setEditText(QStringLiteral("ttyS0"));
    form.Combo1->setEditText(path);
    QCOMPARE(edit->cursorPosition(), path.size());
}

void TstForm1::portButtonFailure()
{
    Rig rig;
    // Typed, not chosen from the list, so the text itself has to be taken as the port's name.
    rig.form.Combo1->setEditText(QStringLiteral("/nonexistent/ttyVELMORA"));
    rig.form.Command1->click();
    QCOMPARE(rig.prompter.messages().size(), 1);
    const QStringList lines = rig.prompter.messages().first().split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], velmora::kPortErrorText);
    // The second line gives the reason in words that differ between systems, so only its presence
    // is checked.
    QVERIFY(!lines[1].trimmed().isEmpty());
    QCOMPARE(rig.form.Command1->text(), QStringLiteral("OpenComm"));
    QVERIFY(!rig.form.link().isOpen());
}

void TstForm1::portListKeepsTypedText()
{
    Rig rig;
    const QString typed = QStringLiteral("/dev/pts/99");
    rig.form.Combo1->setEditText(typed);
    // Dropping the list down fetches the ports anew, as portListRefreshedOnDropDown() shows. The
    // text typed by the user matches no entry and has to survive that refill.
    rig.form.Combo1->showPopup();
    rig.form.Combo1->hidePopup();
    QCOMPARE(rig.form.Combo1->currentText(), typed);
    QVERIFY(rig.form.Combo1->findText(QStringLiteral("sim")) >= 0);
}

void TstForm1::portListRefreshedOnDropDown()
{
    Rig rig;
    QList<velmora::SerialPortEntry> system{{"ttyS0", "/dev/ttyS0"}};
    // The lister captures the list by reference, so assigning to system later changes what the
    // next drop-down finds, as if an adapter had been swapped.
    rig.form.setPortLister([&system] { return system; });
    auto entries = [&rig] {
        QStringList names;
        for (int i = 0; i < rig.form.Combo1->count(); ++i)
            names.append(rig.form.Combo1->itemText(i));
        return names;
    };
    rig.form.Combo1->showPopup();
    rig.form.Combo1->hidePopup();
    // The system's ports come first and the added one last, whatever the order in which the window
    // learned of them.
    QCOMPARE(entries(), QStringList({"ttyS0", "sim"}));

    // An adapter plugged in after the first drop-down shows at the next one; one pulled out
    // goes.
    system = {{"ttyUSB0", "/dev/ttyUSB0"}};
    rig.form.Combo1->showPopup();
    rig.form.Combo1->hidePopup();
    QCOMPARE(entries(), QStringList({"ttyUSB0", "sim"}));
    // The short name is what the list shows, while the entry's data holds the full device path.
    QCOMPARE(rig.form.Combo1->itemData(0).toString(), QStringLiteral("/dev/ttyUSB0"));
    QCOMPARE(rig.form.Combo1->currentText(), QStringLiteral("sim"));
}

void TstForm1::portListFilledAfterFirstPaint_data()
{
    QTest::addColumn<bool>("simOffered");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("system ports only") << false << QStringList({"ttyS0", "ttyUSB0"}) << "ttyS0";
    QTest::newRow("sim offered before the window shows")
        << true << QStringList({"ttyS0", "ttyUSB0", "sim"}) << "sim";
}

void TstForm1::portListFilledAfterFirstPaint()
{
    // The system's ports are listed once the window has been painted, not before it appears.
    QFETCH(bool, simOffered);
    QFETCH(QStringList, entries);
    QFETCH(QString, chosen);
    int listed = 0;
    Form1 form;
    form.setPortLister([&listed] {
        ++listed;
        return QList<velmora::SerialPortEntry>{{"ttyS0", "/dev/ttyS0"},
                                               {"ttyUSB0", "/dev/ttyUSB0"}};
    });
    if (simOffered)
        form.addPort(sim::kSimulatedPortName, [] { return sim::makeSimulatedBusPort(1); });
    // Setting the lister and adding a port must not list anything yet, since asking the system for
    // its ports could delay the window's appearance.
    QCOMPARE(listed, 0);
    // The spy is set up before the window shows so that the signal cannot be missed.
    QSignalSpy shown(&form, &Form1::firstShown);
    form.show();
    QVERIFY(shown.wait());
    QCOMPARE(listed, 1);
    QStringList names;
    for (int i = 0; i < form.Combo1->count(); ++i)
        names.append(form.Combo1->itemText(i));
    QCOMPARE(names, entries);
    // A port offered beforehand stays chosen although the system's ports are then put above it.
    // Without one, the first system port is taken.
    QCOMPARE(form.Combo1->currentText(), chosen);
    // Painted again, the window does not list them again.
    form.update();
    QTest::qWait(50);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(listed, 1);
}

void TstForm1::resizeRule_data()
{
    QTest::addColumn<QSize>("size");
    // QSize(0, 0) counts as empty and tells resizeRule() to leave the window at its design size.
    QTest::newRow("design") << QSize(0, 0);
    QTest::newRow("larger") << QSize(1200, 900);
    QTest::newRow("narrow and low") << QSize(420, 330);
    QTest::newRow("tiny") << QSize(40, 30);
}

void TstForm1::resizeRule()
{
    QFETCH(QSize, size);
    Rig rig;
    Form1 &form = rig.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    if (!size.isEmpty()) {
        form.resize(size);
        // The window system may apply a new size late, hence the repeated check. A size below the
        // window's minimum is raised to it, in each direction separately, so the "tiny" row
        // compares with the minimum wherever that is larger than 40 by 30.
        QTRY_COMPARE(form.size(), size.expandedTo(form.minimumSize()));
    }
    const velmora::Twips twips(&form);
    const QSize inner = form.centralWidget()->size();
    const QRect list = form.List1->geometry();
    // The list keeps a margin of 360 twips on the right, 24 pixels at 96 dots per inch. With its
    // left edge at 1680 twips, pixel 112, an inner width of 1200 gives a list 1064 wide that ends
    // on column 1175, and 1200 - 1175 - 1 is 24. When no room is left the width must be 0, never
    // negative.
    if (inner.width() - list.left() > twips.x(360))
        QCOMPARE(inner.width() - list.right() - 1, twips.x(360));
    else
        QCOMPARE(list.width(), 0);
    // The same rule downwards, with a margin of 180 twips. The two directions are judged apart, so
    // a window may be wide enough for the list and yet too low for it.
    if (inner.height() - list.top() > twips.y(180))
        QCOMPARE(inner.height() - list.bottom() - 1, twips.y(180));
    else
        QCOMPARE(list.height(), 0);
    QCOMPARE(list.topLeft(), QPoint(twips.x(1680), twips.y(3720)));
    // The group boxes keep their design size, and with it the label of found addresses.
    QCOMPARE(form.Frame2->width(), twips.x(10095));
    // NoList's geometry is relative to Frame2, its parent, so the frame's width can be used
    // directly. The 1 is taken off because right() is the last column inside the label.
    QCOMPARE(form.Frame2->width() - form.NoList->geometry().right() - 1, twips.x(180));
}

void TstForm1::search_data()
{
    QTest::addColumn<QList<int>>("addresses");
    QTest::addColumn<QList<int>>("answerOrder");
    QTest::addColumn<QByteArray>("stale");
    QTest::addColumn<QString>("listText");
    QTest::addColumn<QString>("testNo");

    QTest::newRow("05,18,200") << QList<int>{5, 18, 200} << QList<int>() << QByteArray()
                               << "05,18,200"
                               << "05";
    QTest::newRow("249 alone") << QList<int>{249} << QList<int>() << QByteArray() << "249"
                               << "249";
    // The readouts answer with 18 first, yet the list must come out in ascending order and the
    // address box must take the lowest.
    QTest::newRow("18 then 5") << QList<int>{5, 18} << QList<int>{18, 5} << QByteArray() << "05,18"
                               << "05";
    // The leftover bytes hold one complete line and one cut short. Neither 05 nor 07 is on this
    // bus, so either of them in the result would mean that old input was taken for an answer.
    QTest::newRow("stale bytes") << QList<int>{18} << QList<int>() << QByteArray(":05\r\n:07")
                                 << "18"
                                 << "18";
    // With nothing found, the label tells so and the address box keeps the 7 it held before the
    // search.
    QTest::newRow("silent bus") << QList<int>() << QList<int>() << QByteArray()
                                << velmora::kNoSensorsText << "7";
}

void TstForm1::search()
{
    QFETCH(QList<int>, addresses);
    QFETCH(QList<int>, answerOrder);
    QFETCH(QByteArray, stale);
    QFETCH(QString, listText);
    QFETCH(QString, testNo);

    Rig rig(fastBus(addresses));
    rig.bus.setSearchOrder(answerOrder);
    // No bus in the table has a readout at 7, so afterwards the box shows plainly whether the
    // search replaced its content.
    rig.form.TestNo->setText(QStringLiteral("7"));
    rig.openPort();
    if (!stale.isEmpty()) {
        rig.bus.injectToHost(stale);
        // The search may start only once the stale bytes have reached the port; otherwise they
        // could arrive too late to test anything, or in the middle of the answers.
        QTRY_VERIFY(rig.port.bytesWaiting() > 0);
    }
    QString shownWhileSearching;
    // The click below returns only when the search is over, so the label's text during the search
    // has to be caught from inside it, at the moment a frame reaches the bus.
    connect(&rig.bus, &sim::Bus::frameReceived, this,
            [&] { shownWhileSearching = rig.form.NoList->text(); });

    rig.form.Command4->click();

    QCOMPARE(shownWhileSearching, velmora::kSearchingText);
    QCOMPARE(rig.form.NoList->text(), listText);
    QCOMPARE(rig.form.TestNo->text(), testNo);
    QVERIFY(rig.prompter.messages().isEmpty());
}

void TstForm1::liveRefused_data()
{
    QTest::addColumn<bool>("portOpen");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("message");
    // The address here is a good one, so the message can only come from the closed port.
    QTest::newRow("port closed") << false << "5" << velmora::kPortNotOpenedText;
    QTest::newRow("0") << true << "0"
                       << "Address Error";
    // One above 249, the highest address that the search and reading tests use.
    QTest::newRow("250") << true << "250"
                         << "Address Error";
    QTest::newRow("empty") << true << ""
                           << "Address Error";
    QTest::newRow("not a number") << true << "abc"
                                  << "Address Error";
}

void TstForm1::liveRefused()
{
    QFETCH(bool, portOpen);
    QFETCH(QString, address);
    QFETCH(QString, message);
    Rig rig;
    if (portOpen)
        rig.openPort();
    // A refused start must leave the old readings alone. A start that is accepted clears them, as
    // liveReadings() checks with a similar entry.
    rig.form.List1->addItem(QStringLiteral("kept"));
    rig.form.TestNo->setText(address);
    rig.form.Command2->click();
    QCOMPARE(rig.prompter.messages(), QStringList{message});
    QCOMPARE(rig.form.Command2->text(), QStringLiteral("Immediate Reading"));
    QCOMPARE(rig.form.List1->count(), 1);
    QVERIFY(rig.bus.receivedFrames().isEmpty());
}

void TstForm1::liveReadings_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("stopByMenu");
    QTest::addColumn<QString>("result");

    // Each value takes exactly eight characters, whatever they are, because the figures themselves
    // are not the subject here.
    const QString xy = QStringLiteral("  X: .{8}  Y: .{8}  ");
    QTest::newRow("address 1, Stop button") << 1 << "1" << false << xy;
    QTest::newRow("address 249, menu entry") << 1 << "249" << true << xy;
    QTest::newRow("type 3") << 3 << "1" << false << xy + zPartPattern();
    // The bus of this test has readouts at 1 and 249 only, so nobody answers for address 7, and
    // the failed reading has to be listed as a line of its own.
    QTest::newRow("silent readout") << 1 << "7" << true << " CommError";
}

void TstForm1::liveReadings()
{
    QFETCH(int, type);
    QFETCH(QString, address);
    QFETCH(bool, stopByMenu);
    QFETCH(QString, result);

    Rig rig(fastBus({1, 249}, type));
    Form1 &form = rig.form;
    if (type == 3)
        form.Option3->click();
    rig.openPort();
    form.List1->addItem(QStringLiteral("from an earlier run"));
    form.TestNo->setText(address);

    // Stop arrives while the first reading waits for its reply.
    bool runningState = false;
    connect(&rig.bus, &sim::Bus::frameReceived, this, [&] {
        // The frame arrives while the click on Command2 is still being worked off, so this is the
        // place to see the running state: the port and search buttons are disabled and the reading
        // button says Stop.
        if (!form.Command1->isEnabled() && !form.Command4->isEnabled() &&
            form.Command2->text() == QStringLiteral("Stop"))
            runningState = true;
        if (stopByMenu)
            form.ImmediateReading->trigger();
        else
            form.Command2->click();
    });
    // Comes back only after the readings have ended, since they run inside this click. What the
    // handler above does is therefore the only way to stop them.
    form.Command2->click();

    QVERIFY(runningState);
    // One entry proves two things: the line from the earlier run was cleared at the start, and the
    // reading under way when Stop came was still finished and listed.
    QCOMPARE(form.List1->count(), 1);
    const QString line = form.List1->item(0)->text();
    // A line starts with something that is not a blank, then come two blanks and the result. The
    // result brings its own leading blanks, so there are four before "X:" and three before
    // "CommError".
    QVERIFY2(QRegularExpression(QStringLiteral("^\\S.*  ") + result + QLatin1Char('$'))
                 .match(line)
                 .hasMatch(),
             qPrintable(line));
    QCOMPARE(form.List1->currentRow(), 0);
    QCOMPARE(form.Command2->text(), QStringLiteral("Immediate Reading"));
    QVERIFY(form.Command1->isEnabled());
    QVERIFY(form.Command4->isEnabled());
    QVERIFY(form.link().isOpen());
    QVERIFY(rig.prompter.messages().isEmpty());
}

void TstForm1::liveStopHeldBack_data()
{
    QTest::addColumn<bool>("escape");
    QTest::addColumn<bool>("stops");
    // The second column says whether the readings end with the first one. A click on Stop is kept
    // until the exchange is over and then acts; Escape during the exchange leaves the readings
    // running.
    QTest::newRow("Stop clicked while a reading waits for its reply") << false << true;
    QTest::newRow("Escape pressed while a reading waits for its reply") << true << false;
}

void TstForm1::liveStopHeldBack()
{
    QFETCH(bool, escape);
    QFETCH(bool, stops);

    // Through the window system, while the first reading's exchange holds the input back.
    Rig rig(fastBus({1}));
    Form1 &form = rig.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    rig.openPort();
    form.TestNo->setText(QStringLiteral("1"));
    int frames = 0;
    connect(&rig.bus, &sim::Bus::frameReceived, this, [&] {
        ++frames;
        if (frames == 1) {
            // userKey() and userClick() take the way of real user input, which an exchange can
            // hold back. A direct click() would reach the button at once and show nothing about
            // the hold.
            if (escape)
                userKey(&form, Qt::Key_Escape);
            else
                userClick(form.Command2);
        } else if (frames == 4) {
            // Readings that went on are stopped from here, where no hold applies.
            form.Command2->click();
        }
    });
    form.Command2->click();

    // One reading when Stop was taken: it finishes and is listed, then the loop ends.
    QCOMPARE(form.List1->count() == 1, stops);
    QVERIFY2(form.List1->item(0)->text().contains(QStringLiteral("X: ")),
             qPrintable(form.List1->item(0)->text()));
    QCOMPARE(form.Command2->text(), QStringLiteral("Immediate Reading"));
    QVERIFY(form.Command1->isEnabled());
    QVERIFY(rig.prompter.messages().isEmpty());
}

void TstForm1::livePortLost()
{
    Rig rig(fastBus({1}));
    sim::Faults faults;
    faults.vanishAfter = 5;
    // The fault is set before the port opens and strikes once the readings are running, so the
    // start itself succeeds and the loss comes in the middle of the work.
    rig.bus.setFaultsForAll(faults);
    rig.openPort();
    rig.form.TestNo->setText(QStringLiteral("1"));
    rig.form.Command2->click();

    // The reading that was cut off is listed as failed and the loop ends there, without going on
    // to fill the list with errors from a dead port.
    QCOMPARE(rig.form.List1->count(), 1);
    QVERIFY(rig.form.List1->item(0)->text().endsWith(QStringLiteral(" CommError")));
    // One loss gives one message, even though both the reading and the port notice it.
    QCOMPARE(rig.prompter.messages().size(), 1);
    QVERIFY(rig.prompter.messages().first().startsWith(velmora::kPortErrorText));
    QCOMPARE(rig.form.Command1->text(), QStringLiteral("OpenComm"));
    QVERIFY(rig.form.Command1->isEnabled());
    QCOMPARE(rig.form.Command2->text(), QStringLiteral("Immediate Reading"));

    // The window stays usable: the port opens again.
    rig.bus.setFaultsForAll({});
    rig.openPort();
    QCOMPARE(rig.form.Command1->text(), QStringLiteral("CloseComm"));
}

void TstForm1::reset_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("frames");

    // Both questions are answered with yes. The type decides how many frames a complete reset
    // sends: 10 at type 1 and 7 at type 4, so a window that passed the wrong type would fail on
    // the count.
    QTest::newRow("type 1, all steps")
        << 1 << "1" << QList<bool>{true, true} << QStringList{velmora::kResetOkText} << 10;
    // The questions, the address check and the failure rows are the operation's own tests;
    // the window passes its address box, its instrument type and its prompter.
    QTest::newRow("type 4, from the address box")
        << 4 << "18" << QList<bool>{true, true} << QStringList{velmora::kResetOkText} << 7;
}

void TstForm1::reset()
{
    QFETCH(int, type);
    QFETCH(QString, address);
    QFETCH(QList<bool>, answers);
    QFETCH(QStringList, messages);
    QFETCH(int, frames);

    Rig rig(fastBus({1, 18}, type));
    // Replaces the rig's own prompter so that the row's answers are given to the questions in
    // their order. The messages must then be read from this one and not from rig.prompter.
    RecordingPrompter prompter(answers, false);
    rig.form.setPrompter(&prompter);
    if (type == 4)
        rig.form.Option4->click();
    rig.openPort();
    rig.form.TestNo->setText(address);
    rig.form.ResetSetting->trigger();

    QCOMPARE(prompter.messages(), messages);
    const QList<QByteArray> sent = rig.bus.receivedFrames();
    QCOMPARE(sent.size(), frames);
    if (frames > 0)
        QCOMPARE(sent.first(),
                 QByteArray(":") + velmora::HexByte(address).toLatin1() + "671503010000FF\r\n");
}

void TstForm1::portLostDuringReset()
{
    Rig rig(fastBus({1}));
    sim::Faults faults;
    faults.vanishAfter = 3;
    rig.bus.setFaultsForAll(faults);
    rig.openPort();
    rig.form.TestNo->setText(QStringLiteral("1"));
    rig.form.ResetSetting->trigger();

    // The reset reports its own failure first; the lost port is told once the run has ended.
    const QStringList messages = rig.prompter.messages();
    // Exactly two messages, in this order. If the lost port were told at once, its message would
    // interrupt the reset before that had reported its own result.
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages[0], velmora::kResetFailedText);
    QVERIFY(messages[1].startsWith(velmora::kPortErrorText + QStringLiteral("\r\n")));
    QCOMPARE(rig.form.Command1->text(), QStringLiteral("OpenComm"));
    // A lost port frees the list for another choice.
    QVERIFY(rig.form.Combo1->isEnabled());
}

void TstForm1::helpOpensForm3()
{
    Rig rig;
    QString caption;
    // Queued before the trigger because Help opens a modal window and does not return until it is
    // closed. The timer fires in that window's event loop, notes the title and closes it, which
    // lets the trigger below return.
    QTimer::singleShot(0, this, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        caption = modal->windowTitle();
        modal->close();
    });
    rig.form.Help->trigger();
    QCOMPARE(caption, QStringLiteral("Help"));
    QVERIFY(rig.prompter.messages().isEmpty());
}

void TstForm1::enterInAddressBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("text after the number") << "5x"
                                           << "Address Error";
    QTest::newRow("decimal comma") << "1,5"
                                   << "Address Error";
    // The null message marks the row in which the readings do start.
    QTest::newRow("a readout's address") << "5" << QString();
}

// Enter in the address box does what the reading button does: a box that is no address is
// refused with nothing sent, an address starts the readings (stopped here at the first frame).
void TstForm1::enterInAddressBox()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    Rig rig;
    rig.openPort();
    rig.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.form));
    // Without this the accepted row would never end, since the readings go on until Command2 is
    // clicked again. In the refused rows no frame is sent and the handler stays idle.
    connect(&rig.bus, &sim::Bus::frameReceived, this, [&] { rig.form.Command2->click(); });
    QTest::keyClicks(rig.form.TestNo, typed);
    QTest::keyClick(rig.form.TestNo, Qt::Key_Return);
    QCOMPARE(rig.prompter.messages(), message.isEmpty() ? QStringList() : QStringList{message});
    // The two sides must agree: frames were sent exactly when no message was expected.
    QCOMPARE(rig.bus.receivedFrames().isEmpty(), !message.isEmpty());
    if (message.isEmpty())
        QCOMPARE(rig.form.List1->count(), 1);
    QCOMPARE(rig.form.Command2->text(), QStringLiteral("Immediate Reading"));
}

void TstForm1::changedAddressShown_data()
{
    QTest::addColumn<QString>("testNo");
    QTest::addColumn<QString>("testNoAfter");
    // The box holds "05" and the change is from 5, so the match goes by the address and not by how
    // it is written.
    QTest::newRow("box at the old address") << "05"
                                            << "30";
    QTest::newRow("box at another address") << "18"
                                            << "18";
}

// A window that changed an address tells the main window through its context: the box and the
// CCD list name the new address.
void TstForm1::changedAddressShown()
{
    QFETCH(QString, testNo);
    QFETCH(QString, testNoAfter);
    Rig rig;
    rig.openPort();
    rig.form.Command4->click();
    QCOMPARE(rig.form.NoList->text(), QStringLiteral("05,18,200"));
    // Set after the search, because the search itself writes the lowest address it found into the
    // box.
    rig.form.TestNo->setText(testNo);
    rig.form.setWindowOpener(MenuWindow::ChangeAddress,
                             [](QWidget *, velmora::WindowContext &context) {
                                 // The callback belongs to the main window and is checked before
                                 // the call, since calling an empty one would throw.
                                 QVERIFY(context.addressChanged);
                                 context.addressChanged(5, 30);
                             });
    action(rig.form, "ChangeAddress")->trigger();
    QCOMPARE(rig.form.TestNo->text(), testNoAfter);
    // 5 has left the list and 30 stands between 18 and 200, so the new address is sorted in and
    // not simply put where the old one was.
    QCOMPARE(rig.form.NoList->text(), QStringLiteral("18,30,200"));
}

void TstForm1::dialogDuringLiveReadings()
{
    // The readings' clock runs ten times faster than the wall clock: a reading about every
    // second, with an idle wait between two.
    Rig rig(fastBus({1}));
    QElapsedTimer wall;
    wall.start();
    const QDateTime start(QDate(2024, 3, 15), QTime(12, 0, 5));
    // The clock starts at a fixed time and advances ten milliseconds for each one that passes, so
    // a second of reading time takes 100 ms of the test.
    rig.form.setReadingClock([&] { return start.addMSecs(wall.elapsed() * 10); });
    rig.form.setWindowOpener(MenuWindow::Offset, velmora::opener<velmora::Form51>());
    rig.openPort();
    rig.form.TestNo->setText(QStringLiteral("1"));
    // A value that a fresh readout is unlikely to show by itself, so "+1.5" in the dialog means
    // that the answer really came from the readout.
    rig.bus.readout(1)->setOffset(sim::Axis::X, 1.5);
    // The exact bytes expected on the line: a colon, address 01, the command's body and the line
    // end. The readings send frames over the same bus, and this is how the query is told apart
    // from them.
    const QByteArray query =
        (QStringLiteral(":01") + velmora::commands::queryOffset(velmora::Axis::X).body +
         QStringLiteral("\r\n"))
            .toLatin1();

    // These start with values that fail the checks at the end, so a dialog that never opened or a
    // query that was never sent cannot pass unnoticed.
    int readingsBefore = -1;
    bool queryHeldTheLine = false;
    QString queried;
    int framesAtQuery = -1;
    // Once the first reading is listed, the menu opens the offset window in the wait that
    // follows; its Query is clicked as the window system delivers clicks, then it closes.
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&] {
        // Waits for the gap between two readings: at least one is listed and no operation holds
        // the line. Opening the window during an exchange would test something else.
        if (rig.form.List1->count() < 1 || rig.form.operations().busy())
            return;
        poll.stop();
        readingsBefore = rig.form.List1->count();
        // Has to be queued before the menu entry is triggered, as that call stays inside the
        // dialog until it closes. The code in here runs in the dialog's own event loop.
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<velmora::Form51 *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            // The dialog is the connection's context, so the handler goes away with it and does
            // not look at the frames of the readings that follow.
            connect(&rig.bus, &sim::Bus::frameReceived, dialog, [&](const QByteArray &frame) {
                if (frame != query)
                    return;
                // Noted at the moment the query reaches the bus: the dialog's operation must hold
                // the line then, and no reading may have been added since the window opened.
                queryHeldTheLine =
                    rig.form.operations().busy() && rig.form.List1->count() == readingsBefore;
                framesAtQuery = int(rig.bus.receivedFrames().size());
            });
            userClick(dialog->Command3);
            QTRY_VERIFY(!dialog->Text2->text().isEmpty());
            queried = dialog->Text2->text();
            // No reading was taken while the window was open.
            QCOMPARE(rig.form.List1->count(), readingsBefore);
            // Ends the modal window, so that the trigger which opened it returns and the readings
            // can carry on.
            dialog->reject();
        });
        rig.form.offset->trigger();
        // The readings go on after the window has closed; then they are stopped.
        QTimer::singleShot(0, this, [&] {
            auto *again = new QTimer(this);
            again->setInterval(10);
            connect(again, &QTimer::timeout, this, [&, again] {
                // Two more readings, not one, show that the loop really runs on after the dialog
                // and did not merely finish a single leftover step.
                if (rig.form.List1->count() < readingsBefore + 2)
                    return;
                again->stop();
                rig.form.Command2->click();
            });
            again->start();
        });
    });
    poll.start();
    // Readings that never leave the line free end here, and the test fails below.
    QTimer::singleShot(60000, this, [&] {
        if (rig.form.Command2->text() == QStringLiteral("Stop") && poll.isActive())
            rig.form.Command2->click();
    });
    // Everything set up above happens inside this call, because the readings run in it until Stop
    // is clicked. The checks below see the finished run.
    rig.form.Command2->click();

    QVERIFY(readingsBefore >= 1);
    QVERIFY2(queried.startsWith(QLatin1String("+1.5")), qPrintable(queried));
    QVERIFY(framesAtQuery > 0);
    QVERIFY(queryHeldTheLine);
    QVERIFY(rig.form.List1->count() >= readingsBefore + 2);
    QCOMPARE(rig.form.Command2->text(), QStringLiteral("Immediate Reading"));
    QVERIFY(rig.prompter.messages().isEmpty());
}

void TstForm1::refusedWhileAnotherOperationRuns_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("Search") << "Command4";
    QTest::newRow("Immediate Reading") << "Command2";
    QTest::newRow("Reset Setting") << "ResetSetting";
}

void TstForm1::refusedWhileAnotherOperationRuns()
{
    QFETCH(QString, control);
    Rig rig;
    rig.openPort();
    rig.form.TestNo->setText(QStringLiteral("5"));
    {
        // A dialog's operation holds the line.
        velmora::OperationScope other(rig.form.operations());
        // Two of the names are push buttons and the third is a menu entry. The search for a button
        // gives null for "ResetSetting", which sends that row to the action instead.
        if (auto *button = rig.form.findChild<QPushButton *>(control))
            QTest::mouseClick(button, Qt::LeftButton);
        else
            action(rig.form, control)->trigger();
    }
    // The refusal is silent: nothing goes out and no message appears, unlike with a closed port or
    // a bad address. The port is open and the address is good, so the busy line is the only reason
    // left.
    QVERIFY(rig.bus.receivedFrames().isEmpty());
    QVERIFY(rig.prompter.messages().isEmpty());
    QCOMPARE(rig.form.Command2->text(), QStringLiteral("Immediate Reading"));
    QCOMPARE(rig.form.List1->count(), 0);
}

// Supplies main() with a QApplication, which the widgets need, and runs the slots. The moc include
// after it is needed because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TstForm1)
#include "tst_form1.moc"
