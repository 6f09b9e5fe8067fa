// The main window's port area against real adapters: the converter's echo taken off from its
// check box, and a cable pulled and put back while the live readings run (velmora-sim keeps a
// stable link to its pseudo-terminal, is stopped for five seconds and started again).
#include "borrowedport.h"
#include "link/linenote.h"
#include "mainwindow/form1.h"
#include "mainwindow/portcombo.h"
#include "readings/livereadings.h"
#include "recordingprompter.h"
#include "sim/simulatedport.h"
#include "simprocess.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

#include <QtTest>

#include <memory>

using velmora::Form1;

class TstForm1Port : public QObject
{
    Q_OBJECT
private slots:
    void echoCheckBox_data();
    void echoCheckBox();
    void readingsGoOnOnceThePortIsBack();
    void portLostLineKeepsOneRow();
};

namespace {

// The main window on the converter at `path`, its port open and readout 5 chosen. Every look
// at the reading clock is ten seconds on, so every pass of the loop is a reading.
bool openForReadings(Form1 &form, RecordingPrompter &prompter, const QString &path)
{
    form.setPrompter(&prompter);
    auto time = std::make_shared<QDateTime>(QDateTime(QDate(2024, 3, 15), QTime(12, 0, 5)));
    form.setReadingClock([time] {
        *time = time->addSecs(10);
        return *time;
    });
    form.show();
    form.Combo1->setEditText(path);
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    form.TestNo->setText(QStringLiteral("5"));
    return form.link().isOpen();
}

} // namespace

void TstForm1Port::echoCheckBox_data()
{
    QTest::addColumn<bool>("echoOnTheLine");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("echo taken off") << true << true << QStringList{};
    QTest::newRow("no echo") << false << false << QStringList{};
    QTest::newRow("echo left on") << true << false
                                  << QStringList{QStringLiteral("05,18,200\r\n") +
                                                 velmora::kEchoSeenText};
    QTest::newRow("echo expected, none comes")
        << false << true << QStringList{velmora::kNoEchoText};
}

void TstForm1Port::echoCheckBox()
{
    QFETCH(bool, echoOnTheLine);
    QFETCH(bool, checked);
    QFETCH(QStringList, messages);
    sim::BusOptions options;
    options.lineTiming = false;
    options.echo = echoOnTheLine;
    sim::SimulatedPort port(options);
    RecordingPrompter prompter;
    Form1 form;
    form.setPrompter(&prompter);
    form.addPort(sim::kSimulatedPortName, borrowing(&port));
    form.show();
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    QVERIFY(port.isOpen());
    if (checked)
        form.EchoCheck->click();
    QCOMPARE(form.link().echoTakenOff(), checked);
    QCOMPARE(form.EchoLabel->text(), velmora::kEchoSettingText);

    QTest::mouseClick(form.Command4, Qt::LeftButton);
    QCOMPARE(prompter.messages(), messages);
    QCOMPARE(form.NoList->text(), messages.isEmpty() || echoOnTheLine ? QStringLiteral("05,18,200")
                                                                      : velmora::kNoEchoText);
}

void TstForm1Port::readingsGoOnOnceThePortIsBack()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/converter");
    const QStringList simArguments{"--addresses", "5", "--no-timing", "--link", path};
    auto sim = std::make_unique<SimProcess>(simArguments);
    QString error;
    QVERIFY2(sim->start(&error), qPrintable(error));

    RecordingPrompter prompter;
    Form1 form;
    QVERIFY(openForReadings(form, prompter, path));

    enum class Phase { Reading, Away, Back, Done } phase = Phase::Reading;
    QElapsedTimer away;
    QString statusWhileAway;
    bool restarted = false;
    int linesAtReturn = 0;
    QTimer watch;
    watch.setInterval(50);
    connect(&watch, &QTimer::timeout, this, [&] {
        switch (phase) {
        case Phase::Reading:
            if (form.List1->count() >= 3) {
                sim.reset();
                away.start();
                phase = Phase::Away;
            }
            break;
        case Phase::Away:
            if (statusWhileAway.isEmpty())
                statusWhileAway = form.statusBar()->currentMessage();
            if (away.elapsed() >= 5000) {
                sim = std::make_unique<SimProcess>(simArguments);
                restarted = sim->start(&error);
                linesAtReturn = form.List1->count();
                phase = restarted ? Phase::Back : Phase::Done;
            }
            break;
        case Phase::Back:
            if (form.List1->count() >= linesAtReturn + 3 || away.elapsed() > 60000)
                phase = Phase::Done;
            break;
        case Phase::Done:
            watch.stop();
            QTest::mouseClick(form.Command2, Qt::LeftButton);
            break;
        }
    });
    watch.start();
    // Returns once Stop has been clicked.
    QTest::mouseClick(form.Command2, Qt::LeftButton);

    QVERIFY2(restarted, qPrintable(error));
    QStringList lines;
    for (int i = 0; i < form.List1->count(); ++i)
        lines.append(form.List1->item(i)->text());
    const QStringList lost = lines.filter(velmora::kPortLostLineText);
    QCOMPARE(lost.size(), 1);
    const qsizetype lostAt = lines.indexOf(lost.first());
    QVERIFY2(lines.mid(lostAt + 1).filter(QStringLiteral("X: ")).size() >= 3,
             qPrintable(lines.join(QLatin1Char('\n'))));
    QCOMPARE(statusWhileAway, velmora::kWaitingForPortText);
    QCOMPARE(form.statusBar()->currentMessage(), QString());
    // The readings went on: no port message, and the port stays open.
    QCOMPARE(prompter.messages(), QStringList());
    QVERIFY(form.link().isOpen());
    QCOMPARE(form.Command1->text(), QStringLiteral("CloseComm"));
}

void TstForm1Port::portLostLineKeepsOneRow()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/converter");
    auto sim = std::make_unique<SimProcess>(
        QStringList{"--addresses", "5", "--no-timing", "--link", path});
    QString error;
    QVERIFY2(sim->start(&error), qPrintable(error));

    RecordingPrompter prompter;
    Form1 form;
    QVERIFY(openForReadings(form, prompter, path));

    // Two readings, then the adapter goes; Stop once the list says so.
    QTimer watch;
    watch.setInterval(50);
    connect(&watch, &QTimer::timeout, this, [&] {
        if (sim && form.List1->count() >= 2) {
            sim.reset();
        } else if (!sim && !form.List1->findItems(velmora::kPortLostLineText, Qt::MatchContains)
                                .isEmpty()) {
            watch.stop();
            QTest::mouseClick(form.Command2, Qt::LeftButton);
        }
    });
    watch.start();
    QTest::mouseClick(form.Command2, Qt::LeftButton);

    const QList<QListWidgetItem *> lost =
        form.List1->findItems(velmora::kPortLostLineText, Qt::MatchContains);
    QCOMPARE(lost.size(), 1);
    QListWidgetItem *reading = form.List1->item(0);
    QVERIFY(reading->text().contains(QStringLiteral("X: ")));
    const QFontMetrics metrics(form.List1->font());
    // The line is longer than a reading's row: every row keeps the first line's size (one
    // more reading then costs the same after a week of them), the lost line is cut short in
    // its row and shows whole as its tip, and Copy takes it whole.
    QVERIFY(metrics.horizontalAdvance(lost.first()->text()) >
            metrics.horizontalAdvance(reading->text()));
    QVERIFY(form.List1->uniformItemSizes());
    QCOMPARE(form.List1->visualItemRect(lost.first()).size(),
             form.List1->visualItemRect(reading).size());
    QVERIFY(form.List1->visualItemRect(reading).height() < 2 * metrics.lineSpacing());
    QCOMPARE(lost.first()->toolTip(), lost.first()->text());
    QVERIFY(lost.first()->text().contains(velmora::kPortLostLineText));
    QVERIFY(reading->toolTip().isEmpty());
}

QTEST_MAIN(TstForm1Port)
#include "tst_form1port.moc"
