// The result box offscreen: its lines are copied at opening, "OK" closes it, and the window
// prompter shows it for a result.
#include "settingswindow/msgboxnew.h"

#include "settingswindow/settingswindows.h"
#include "windowkit/messageboxprompter.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace velmora;

// The box is tested first by itself and then through the prompter that opens it.
class TestMsgBoxNew : public QObject
{
    Q_OBJECT
private slots:
    void linesCopiedAtOpening();
    void promptersResultShowsIt();
};

void TestMsgBoxNew::linesCopiedAtOpening()
{
    msgboxnew box;
    QCOMPARE(box.windowTitle(), QStringLiteral("Set Result"));
    QCOMPARE(box.Command1->text(), QStringLiteral("OK"));
    box.Line1 = "The reference of X-Direction is -0.50000!";
    box.Line2 = "second";
    // Setting the lines does not touch the labels. They are copied when the box is shown, so a
    // caller has to fill both lines before that.
    QVERIFY(box.Label1->text().isEmpty());
    box.show();
    QCOMPARE(box.Label1->text(), box.Line1);
    QCOMPARE(box.Label2->text(), QStringLiteral("second"));
    box.Command1->click();
    QVERIFY(!box.isVisible());
}

void TestMsgBoxNew::promptersResultShowsIt()
{
    MessageBoxPrompter prompter;
    // The function that would add menu windows does nothing here; the call is needed for what it
    // registers with the prompter.
    registerSettingsWindows([](MenuWindow, WindowOpener) {}, prompter);
    QStringList seen;
    // Queued before result(), which blocks until the box is closed. The timer fires inside the
    // box's own event loop, reads the labels and presses OK, which lets result() return.
    QTimer::singleShot(0, [&seen] {
        auto *box = qobject_cast<msgboxnew *>(QApplication::activeModalWidget());
        QVERIFY(box);
        seen << box->Label1->text() << box->Label2->text();
        box->Command1->click();
    });
    prompter.result("one", "two");
    QCOMPARE(seen, (QStringList{"one", "two"}));
}

QTEST_MAIN(TestMsgBoxNew)
#include "tst_msgboxnew.moc"
