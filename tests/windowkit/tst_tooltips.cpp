// Every control a window shows says in a tooltip what it does: one row per window, opened on the
// in-process bus with a three-direction instrument so that every axis row is there.
#include "autoreadwindow/setauto.h"
#include "calibration/calibrationtable.h"
#include "calibrationwindow/celebration1.h"
#include "grayscalewindow/grayscalechart.h"
#include "mainwindow/form1.h"
#include "mainwindow/form3.h"
#include "settingswindow/form2.h"
#include "settingswindow/form4.h"
#include "settingswindow/form51.h"
#include "settingswindow/form52.h"
#include "settingswindow/form6.h"
#include "settingswindow/msgboxnew.h"
#include "settingswindow/settime.h"
#include "settingswindow/setwire.h"
#include "snapshotwindow/comparerestore.h"
#include "windowkit/menuwindows.h"
#include "windowkit/operationscope.h"

#include "recordingprompter.h"
#include "simbus.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using namespace velmora;

namespace {

// Member order matters here: members are built from top to bottom, and `operations` and `context`
// are given the link, instrument and prompter declared above them, so those must exist first and
// be destroyed last.
struct Surroundings
{
    Surroundings() : sim({5}, 3), operations(sim.link, &prompter) {}

    QTemporaryDir folder;
    SimBus sim;
    RecordingPrompter prompter;
    OperationTracker operations;
    WindowContext context{sim.link, sim.instrument, prompter, operations,
                          [] { return QStringLiteral("5"); }};
};

using WindowMaker = std::function<std::unique_ptr<QWidget>(WindowContext &)>;

// Makes the row value for a window class that can be built from the context alone; the concrete
// pointer converts to a QWidget pointer, so one column holds them all.
template <typename Window> WindowMaker dialog()
{
    return [](WindowContext &context) { return std::make_unique<Window>(context); };
}

// The casts also accept subclasses, so a check box counts as a button and a table as an item view.
// The plot is matched by class name, which needs no header of its own. Labels and progress bars do
// not count.
bool isControl(const QWidget *widget)
{
    return qobject_cast<const QAbstractButton *>(widget) ||
           qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QComboBox *>(widget) ||
           qobject_cast<const QAbstractItemView *>(widget) ||
           qobject_cast<const QPlainTextEdit *>(widget) ||
           qobject_cast<const QAbstractSpinBox *>(widget) || widget->inherits("QCustomPlot");
}

// A control's own parts (a list's headers, an editable list's box) go with the control, the
// menu bar's own button with the menu bar.
bool isPartOfControl(const QWidget *widget, const QWidget *window)
{
    // Starts at the parent and stops before the window, so neither the widget itself nor the
    // window counts. The line edit inside an editable combo box finds the combo box as its parent
    // and yields true.
    for (const QWidget *up = widget->parentWidget(); up && up != window; up = up->parentWidget())
        if (isControl(up) || qobject_cast<const QMenuBar *>(up))
            return true;
    return false;
}

} // namespace

// Lets the test table carry the maker as a column type, for both addColumn and QFETCH.
Q_DECLARE_METATYPE(WindowMaker)

class TestTooltips : public QObject
{
    Q_OBJECT
private slots:
    void everyShownControlHasOne_data();
    void everyShownControlHasOne();

private:
    // Where the calibration window keeps its working tables.
    QTemporaryDir m_folder;
};

void TestTooltips::everyShownControlHasOne_data()
{
    QTest::addColumn<WindowMaker>("make");
    // The explicit WindowMaker is needed because a row accepts only its column's exact type, which
    // a bare lambda is not.
    QTest::newRow("main window") << WindowMaker(
        [](WindowContext &) { return std::unique_ptr<QWidget>(std::make_unique<Form1>()); });
    QTest::newRow("help") << WindowMaker(
        [](WindowContext &) { return std::unique_ptr<QWidget>(std::make_unique<Form3>()); });
    QTest::newRow("change address") << dialog<Form2>();
    QTest::newRow("wire setting") << dialog<SetWire>();
    QTest::newRow("offset") << dialog<Form51>();
    QTest::newRow("reference") << dialog<Form52>();
    QTest::newRow("invert and swap") << dialog<Form4>();
    QTest::newRow("clock") << dialog<SetTime>();
    QTest::newRow("stitching") << dialog<Form6>();
    QTest::newRow("result box") << WindowMaker(
        [](WindowContext &) { return std::unique_ptr<QWidget>(std::make_unique<msgboxnew>()); });
    QTest::newRow("automatic readings") << dialog<SetAuto>();
    QTest::newRow("grayscale") << dialog<GrayScaleChart>();
    // Runs only when the row is tested, after this function has returned, so it captures the test
    // object, whose folder lives on. The direction is set before the window is built from the
    // context.
    QTest::newRow("calibration") << WindowMaker([this](WindowContext &context) {
        context.direction = QStringLiteral("X");
        return std::make_unique<Celebration1>(context, m_folder.path());
    });
    QTest::newRow("compare and restore") << dialog<CompareRestore>();
}

void TestTooltips::everyShownControlHasOne()
{
    QFETCH(WindowMaker, make);
    // Fresh for each row, and declared before the window so that the window is destroyed first.
    Surroundings surroundings;
    const std::unique_ptr<QWidget> window = make(surroundings.context);

    QStringList controls;
    QStringList missing;
    // The window is never shown here, so isVisible() would be false throughout; isVisibleTo()
    // tells what would appear if it were, leaving out controls hidden explicitly.
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!isControl(widget) || isPartOfControl(widget, window.get()) ||
            !widget->isVisibleTo(window.get()))
            continue;
        controls.append(widget->objectName());
        if (widget->toolTip().trimmed().isEmpty())
            missing.append(widget->objectName());
    }
    // Without this check a window where no control was found would pass, as nothing could be
    // missing.
    QVERIFY2(!controls.isEmpty(), "the window shows no control");
    // Tests the list, not the joined text, so a control without an object name still fails.
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
}

QTEST_MAIN(TestTooltips)
#include "tst_tooltips.moc"
