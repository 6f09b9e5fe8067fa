// The clock window offscreen: the copied address, the question, and the set after Yes.
#include "settingswindow/settime.h"

#include "replyfaults.h"
#include "windowfixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

using namespace velmora;

class TestSetTime : public QObject
{
    Q_OBJECT
private slots:
    void controls();
    void setButton_data();
    void setButton();
    void timeLineReadAgainAfterSet_data();
    void timeLineReadAgainAfterSet();
    void differenceBesideTime();
};

void TestSetTime::controls()
{
    DialogFixture<SetTime> f({1}, 1, "18");
    QCOMPARE(f.window.windowTitle(), QStringLiteral("Set Clock"));
    QCOMPARE(f.window.Label1->text(), QStringLiteral("Pendulum Addr:"));
    QCOMPARE(f.window.Command1->text(), QStringLiteral("Set"));
    QCOMPARE(f.window.Command2->text(), QStringLiteral("Exit"));
    QCOMPARE(f.window.Text1->text(), QStringLiteral("18"));
}

void TestSetTime::setButton_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<int>("frames");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("Yes") << "1" << true << 3 << QStringList{"Set OK"};
    QTest::newRow("No") << "1" << false << 1 << QStringList{};
    QTest::newRow("address 250") << "250" << true << 0 << QStringList{"Address Error"};
}

void TestSetTime::setButton()
{
    QFETCH(QString, address);
    QFETCH(bool, yes);
    QFETCH(int, frames);
    QFETCH(QStringList, messages);
    DialogFixture<SetTime> f({1});
    f.prompter = RecordingPrompter({yes});
    f.readout(1)->setClock(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    f.window.Text1->setText(address);
    f.window.Command1->click();
    QCOMPARE(f.sim.frames().size(), frames);
    QCOMPARE(f.prompter.messages(), messages);
    if (frames > 0) {
        QCOMPARE(f.sim.frames().first(), QStringLiteral(":0104FF\r\n"));
        QVERIFY(f.prompter.questions().first().startsWith("Current time is 2024-03-05  14:07:"));
    }
    if (frames > 1) {
        const QString sent = f.sim.frames().at(1);
        QCOMPARE(sent.left(5), QStringLiteral(":0103"));
        QCOMPARE(sent.size(), 21);
        QVERIFY(qAbs(f.readout(1)->clock().secsTo(QDateTime::currentDateTime())) <= 2);
    }
    // After the set the clock is read again for the time line.
    if (frames > 2)
        QCOMPARE(f.sim.frames().at(2), QStringLiteral(":0104FF\r\n"));
}

// After a set the time line shows the clock as the set left it: in step, not the 90 s behind
// it was set from; a clock that cannot be read again says so instead of keeping the old drift.
void TestSetTime::timeLineReadAgainAfterSet_data()
{
    QTest::addColumn<bool>("readAgainFails");
    QTest::newRow("read again") << false;
    QTest::newRow("read again silent") << true;
}

void TestSetTime::timeLineReadAgainAfterSet()
{
    QFETCH(bool, readAgainFails);
    DialogFixture<SetTime> f({1});
    f.prompter = RecordingPrompter({true});
    f.readout(1)->setClock(QDateTime::currentDateTime().addSecs(-90));
    if (readAgainFails)
        f.setFaults(silentReply(2));
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QTest::mouseClick(f.window.Command1, Qt::LeftButton);
    QCOMPARE(f.prompter.messages(), QStringList{"Set OK"});
    QCOMPARE(f.sim.frames().size(), 3);
    const QString line = f.window.Label3->text();
    if (readAgainFails) {
        QCOMPARE(line, QStringLiteral("not read after the set"));
        return;
    }
    QVERIFY2(QRegularExpression("^20\\d\\d-\\d\\d-\\d\\d  \\d\\d:\\d\\d:\\d\\d  \\((in step with "
                                "this computer|1 s (behind|ahead of) this computer)\\)$")
                 .match(line)
                 .hasMatch(),
             qPrintable(line));
}

// A prompter that notes what a label shows when the question comes (the box is modal).
struct LabelWatcher : RecordingPrompter
{
    LabelWatcher() : RecordingPrompter({false}) {}
    bool ask(const QString &question, const QString &title) override
    {
        seen = label ? label->text() : QString();
        return RecordingPrompter::ask(question, title);
    }
    QLabel *label = nullptr;
    QString seen;
};

// A readout 90 s behind: its time and the difference stand in the window before the question.
void TestSetTime::differenceBesideTime()
{
    BusFixture bus({1});
    bus.readout(1)->setClock(QDateTime::currentDateTime().addSecs(-90));
    LabelWatcher watcher;
    OperationTracker operations(bus.sim.link, &watcher);
    WindowContext context{bus.sim.link, bus.sim.instrument, watcher, operations,
                          [] { return QStringLiteral("1"); }};
    SetTime window(context);
    watcher.label = window.Label3;
    QCOMPARE(window.Label2->text(), QStringLiteral("Readout's time:"));
    QTest::mouseClick(window.Command1, Qt::LeftButton);
    // Whole seconds on both sides: a second may tick between the reply and the PC's look.
    QVERIFY2(QRegularExpression("^20\\d\\d-\\d\\d-\\d\\d  \\d\\d:\\d\\d:\\d\\d  \\(9[01] s behind "
                                "this computer\\)$")
                 .match(watcher.seen)
                 .hasMatch(),
             qPrintable(watcher.seen));
    QCOMPARE(watcher.questions().size(), 1);
    // Answered No: only the read went out.
    QCOMPARE(bus.sim.frames().size(), 1);
}

QTEST_MAIN(TestSetTime)
#include "tst_settime.moc"
