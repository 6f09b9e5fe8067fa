// While an exchange waits, typing and clicks in the windows are held back until it ends; the
// idle wait between live readings lets them through.
#include "link/link.h"
#include "scriptedport.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>
#include <qpa/qwindowsysteminterface.h>

using velmora::Link;
using velmora::UserInput;

class TestUserInput : public QObject
{
    Q_OBJECT

private slots:
    void inputDuringAWait_data()
    {
        QTest::addColumn<UserInput>("input");
        QTest::addColumn<QString>("seenDuringWait");
        QTest::newRow("exchange holds it back") << UserInput::Hold << QString();
        QTest::newRow("idle wait lets it through") << UserInput::Allow << QStringLiteral("a");
    }
    void inputDuringAWait()
    {
        QFETCH(UserInput, input);
        QFETCH(QString, seenDuringWait);
        QLineEdit box;
        box.show();
        box.activateWindow();
        box.setFocus();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        ScriptedPort port;
        Link link(&port);

        QString seen;
        // A key press that reaches the tool as the window system delivers it, in the middle of
        // the wait.
        QTimer::singleShot(50, &box, [&] {
            QWindowSystemInterface::handleKeyEvent(box.windowHandle(), QEvent::KeyPress, Qt::Key_A,
                                                   Qt::NoModifier, QStringLiteral("a"));
        });
        QTimer::singleShot(200, &box, [&] { seen = box.text(); });
        link.WaitForInput(0.3, 0, input);
        QCOMPARE(seen, seenDuringWait);

        // Held-back input is not lost: it arrives once the wait is over.
        QTRY_COMPARE(box.text(), QStringLiteral("a"));
    }
};

QTEST_MAIN(TestUserInput)
#include "tst_userinput.moc"
