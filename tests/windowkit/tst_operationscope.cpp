// While an operation runs: the mouse shows a busy cursor, repaints go on, and the clicks and
// keys that come while an exchange holds input back are dropped when it ends, not replayed; the
// idle wait between live readings still lets input through.
#include "link/link.h"
#include "recordingprompter.h"
#include "scriptedport.h"
#include "windowkit/cancelpassage.h"
#include "windowkit/operationscope.h"
#include "windowsysteminput.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <QtTest>
#include <optional>
#include <qpa/qwindowsysteminterface.h>

using velmora::Link;
using velmora::OperationScope;
using velmora::OperationTracker;
using velmora::UserInput;

namespace {

// A widget that counts its repaints.
class PaintCounter : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

// A window with a button, a text box and a repaint counter, as a window of the tool has them.
struct Window
{
    Window()
    {
        auto *layout = new QVBoxLayout(&top);
        layout->addWidget(&button);
        layout->addWidget(&box);
        layout->addWidget(&canvas);
        // A plain widget has no size hint, so without a minimum the layout could squeeze it to
        // nothing and it would get no paint events.
        canvas.setMinimumSize(40, 40);
        // The key goes to the box after the click too.
        button.setFocusPolicy(Qt::NoFocus);
        QObject::connect(&button, &QPushButton::clicked, [this] { ++clicks; });
        top.show();
        top.activateWindow();
        box.setFocus();
    }

    // A click on the button and a key in the box, as the window system delivers them.
    void clickAndType()
    {
        // The window handle exists because the constructor has already shown the window. Events go
        // to this handle, not to a widget, which is why the button's centre is mapped to window
        // coordinates first.
        QWindow *window = top.windowHandle();
        const QPointF at = button.mapTo(&top, button.rect().center());
        const QPointF global = top.mapToGlobal(at);
        QWindowSystemInterface::handleMouseEvent(window, at, global, Qt::LeftButton, Qt::LeftButton,
                                                 QEvent::MouseButtonPress);
        // The first button argument is the state after the event: left held at the press, none at
        // the release. Both events are needed for the button to emit clicked.
        QWindowSystemInterface::handleMouseEvent(window, at, global, Qt::NoButton, Qt::LeftButton,
                                                 QEvent::MouseButtonRelease);
        // The press alone carries the text into the box, so no release is sent.
        QWindowSystemInterface::handleKeyEvent(window, QEvent::KeyPress, Qt::Key_A, Qt::NoModifier,
                                               QStringLiteral("a"));
    }

    // Declared before the controls. Members are destroyed in reverse order, so the button, the box
    // and the canvas leave their parent before it goes; otherwise it would delete them as its
    // children.
    QWidget top;
    QPushButton button{QStringLiteral("Immediate Reading")};
    QLineEdit box;
    PaintCounter canvas;
    int clicks = 0;
};

} // namespace

// Each test builds its own link and tracker, so no state passes from one to the next. Where input
// or repaints matter, a single-shot timer acts while WaitForInput blocks, since the test's own
// code cannot run during the wait.
class TestOperationScope : public QObject
{
    Q_OBJECT

private slots:
    void inputDuringAnOperation_data()
    {
        QTest::addColumn<UserInput>("input");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QString>("typed");
        QTest::newRow("exchange: dropped") << UserInput::Hold << 0 << QString();
        QTest::newRow("idle wait: let through") << UserInput::Allow << 1 << QStringLiteral("a");
    }
    // The timer sends one click and one key at 50 ms, during the first wait. The window must be
    // exposed and the box focused before that, or the key would have no receiver and the dropped
    // row would pass for the wrong reason.
    void inputDuringAnOperation()
    {
        QFETCH(UserInput, input);
        QFETCH(int, clicks);
        QFETCH(QString, typed);
        Window window;
        QVERIFY(QTest::qWaitForWindowExposed(&window.top));
        QTRY_VERIFY(window.box.hasFocus());
        RecordingPrompter prompter;
        ScriptedPort port;
        Link link(&port);
        OperationTracker tracker(link, &prompter);

        {
            OperationScope scope(tracker);
            QTimer::singleShot(50, &window.top, [&] { window.clickAndType(); });
            link.WaitForInput(0.3, 0, input);
            // A second exchange after the first: the dropped input does not come back.
            link.WaitForInput(0.05, 0);
        }
        // Gives the event loop time after the scope has ended, so that input kept back and
        // replayed would show up. The plain comparisons after it suit this: an absence cannot be
        // polled for.
        QTest::qWait(100);
        QCOMPARE(window.clicks, clicks);
        QCOMPARE(window.box.text(), typed);

        // Once the operation is over, input works as ever.
        window.clickAndType();
        // Polled because the events are handled by the event loop later. The dropped row goes from
        // 0 clicks and no text to 1 and "a"; the idle row from 1 and "a" to 2 and "aa".
        QTRY_COMPARE(window.clicks, clicks + 1);
        QTRY_COMPARE(window.box.text(), typed + QStringLiteral("a"));
    }

    void cancelReachesTheOperation_data()
    {
        QTest::addColumn<bool>("withPassage");
        QTest::addColumn<bool>("byEscape");
        QTest::addColumn<int>("cancels");
        QTest::newRow("Cancel clicked") << true << false << 1;
        QTest::newRow("Escape pressed") << true << true << 1;
        QTest::newRow("no passage: dropped as the rest") << false << false << 0;
    }
    // Escape is judged by the same count as the mouse, the clicked signal of Cancel, so the key
    // has to arrive as a click on that button. The last row clicks Cancel without a passage and
    // expects 0.
    void cancelReachesTheOperation()
    {
        QFETCH(bool, withPassage);
        QFETCH(bool, byEscape);
        QFETCH(int, cancels);
        Window window;
        // Declared after the window so that it is destroyed first and is not deleted again by its
        // parent.
        QPushButton cancel(QStringLiteral("Cancel"), &window.top);
        window.top.layout()->addWidget(&cancel);
        int cancelClicks = 0;
        QObject::connect(&cancel, &QPushButton::clicked, [&] { ++cancelClicks; });
        QVERIFY(QTest::qWaitForWindowExposed(&window.top));
        QTRY_VERIFY(window.box.hasFocus());
        RecordingPrompter prompter;
        ScriptedPort port;
        Link link(&port);
        OperationTracker tracker(link, &prompter);
        {
            OperationScope scope(tracker);
            // Optional, so that one body serves the rows with and without a passage. Standing
            // inside the scope's block after the scope, it ends before the operation does.
            std::optional<velmora::CancelPassage> passage;
            if (withPassage)
                passage.emplace(&cancel);
            // The other controls' input is sent first, so Cancel must get through even with input
            // that is to be dropped ahead of it.
            QTimer::singleShot(50, &window.top, [&] {
                window.clickAndType();
                if (byEscape)
                    userKey(&cancel, Qt::Key_Escape);
                else
                    userClick(&cancel);
            });
            link.WaitForInput(0.3, 0);
            link.WaitForInput(0.05, 0);
        }
        QTest::qWait(100);
        QCOMPARE(cancelClicks, cancels);
        // The other controls' input stays dropped.
        QCOMPARE(window.clicks, 0);
        QCOMPARE(window.box.text(), QString());
    }

    void refusedWhileAnotherRuns()
    {
        RecordingPrompter prompter;
        Link link;
        OperationTracker tracker(link, &prompter);
        int runs = 0;
        // Starts as true so that the check below fails unless the inner call really ran and
        // returned false. A QVERIFY inside the lambda leaves only the lambda, not the test.
        bool innerRan = true;
        QVERIFY(velmora::runOperation(tracker, [&] {
            ++runs;
            QVERIFY(tracker.busy());
            innerRan = velmora::runOperation(tracker, [&] { ++runs; });
        }));
        QCOMPARE(runs, 1);
        QVERIFY(!innerRan);
        QVERIFY(!tracker.busy());
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void busyCursorWhileRunning()
    {
        RecordingPrompter prompter;
        Link link;
        OperationTracker tracker(link, &prompter);
        QVERIFY(!QGuiApplication::overrideCursor());
        {
            // Scopes may nest, while runOperation refuses a nested call. The check after the inner
            // block would find no cursor if the inner scope had taken the outer one's away; the
            // last check would find one if the inner scope had left its own behind.
            OperationScope outer(tracker);
            QVERIFY(QGuiApplication::overrideCursor());
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
            {
                // An operation inside another sets no second cursor.
                OperationScope inner(tracker);
            }
            QVERIFY(QGuiApplication::overrideCursor());
        }
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void repaintsGoOnWhileAnExchangeWaits()
    {
        Window window;
        QVERIFY(QTest::qWaitForWindowExposed(&window.top));
        RecordingPrompter prompter;
        ScriptedPort port;
        Link link(&port);
        OperationTracker tracker(link, &prompter);
        OperationScope scope(tracker);
        // Holds the paint count at 20 ms, then the difference at 250 ms: a count of 2 that becomes
        // 3 gives 1. Paints from the first showing are thus left out, and if neither timer fires
        // the -1 fails the check.
        int paintsSeen = -1;
        QTimer::singleShot(20, &window.top, [&] {
            paintsSeen = window.canvas.paints;
            // Only schedules a repaint; it is drawn when the wait lets events through.
            window.canvas.update();
        });
        QTimer::singleShot(250, &window.top,
                           [&] { paintsSeen = window.canvas.paints - paintsSeen; });
        link.WaitForInput(0.3, 0);
        QVERIFY(paintsSeen >= 1);
    }
};

QTEST_MAIN(TestOperationScope)
#include "tst_operationscope.moc"
