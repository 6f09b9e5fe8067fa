// Quit while live readings run: the loop ends, the port closes, no message is shown and the
// application's event loop returns, instead of the process ending from inside a nested loop.
#include "mainwindow/form1.h"

#include "borrowedport.h"
#include "recordingprompter.h"
#include "sim/bus.h"
#include "sim/simulatedport.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>

class TestQuit : public QObject
{
    Q_OBJECT
private slots:
    void quitDuringReadings()
    {
        sim::BusOptions options;
        options.addresses = {5};
        sim::Bus bus(options);
        sim::SimulatedPort port(&bus);
        RecordingPrompter prompter;
        velmora::Form1 form;
        form.setPrompter(&prompter);
        form.addPort(sim::kSimulatedPortName, borrowing(&port));
        form.show();

        bool readingsReturned = false;
        QTimer::singleShot(0, &form, [&] {
            form.Command1_Click();
            form.TestNo->setText(QStringLiteral("5"));
            form.Command2_Click();
            readingsReturned = true;
        });
        // Quit from inside the loop's idle wait, once a reading is listed.
        QTimer quitWhenListed;
        QObject::connect(&quitWhenListed, &QTimer::timeout, &form, [&] {
            if (form.List1->count() > 0) {
                quitWhenListed.stop();
                form.Quit_Click();
            }
        });
        quitWhenListed.start(50);

        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(readingsReturned);
        QVERIFY(form.List1->count() >= 1);
        QVERIFY(!port.isOpen());
        QVERIFY(prompter.messages().isEmpty());
    }
};

QTEST_MAIN(TestQuit)
#include "tst_quit.moc"
