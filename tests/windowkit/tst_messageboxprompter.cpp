// The message boxes of the windows: a question whose Yes deletes or overwrites offers No, so
// Enter does not destroy; any other question offers Yes.
#include "windowkit/messageboxprompter.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

// Answers a modal question box from inside its own event loop: a repeating timer, started before
// the blocking call, finds the active box, notes which button is its default and presses Return,
// which lets the call come back. Both the noted button and the returned bool are then compared
// with what the data row expects.
class TestMessageBoxPrompter : public QObject
{
    Q_OBJECT

private slots:
    void enterTakesTheOfferedAnswer_data()
    {
        QTest::addColumn<bool>("destructive");
        QTest::addColumn<bool>("answer");
        QTest::newRow("question") << false << true;
        QTest::newRow("question that deletes") << true << false;
    }
    void enterTakesTheOfferedAnswer()
    {
        QFETCH(bool, destructive);
        QFETCH(bool, answer);
        velmora::MessageBoxPrompter prompter;
        QMessageBox::StandardButton offered = QMessageBox::NoButton;
        QTimer timer;
        timer.setInterval(10);
        connect(&timer, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // A tick may come before the box is the active modal widget; the timer then simply
            // tries again 10 ms later.
            if (!box)
                return;
            timer.stop();
            offered = box->standardButton(box->defaultButton());
            QTest::keyClick(box, Qt::Key_Return);
        });
        timer.start();
        const QString question = QStringLiteral("Delete all data?");
        const bool said = destructive ? prompter.askDestructive(question) : prompter.ask(question);
        QCOMPARE(offered, destructive ? QMessageBox::No : QMessageBox::Yes);
        QCOMPARE(said, answer);
    }
};

QTEST_MAIN(TestMessageBoxPrompter)
#include "tst_messageboxprompter.moc"
