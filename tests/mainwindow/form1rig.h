#pragma once

// The main window on the in-process simulated bus, as the main window's tests drive it: the
// "sim" entry is a bus the test controls, with fast lines, and the reading clock moves ten
// seconds at every look, so each pass of the reading loop is due.
#include "borrowedport.h"
#include "mainwindow/form1.h"
#include "recordingprompter.h"
#include "sim/bus.h"
#include "sim/simulatedport.h"

#include <QAbstractItemModel>
#include <QDateTime>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <memory>

// Not inlined: copying the options' default address list inline draws a false warning from GCC.
Q_NEVER_INLINE inline sim::BusOptions fastBus(const QList<int> &addresses, int type = 1)
{
    sim::BusOptions options;
    options.addresses = addresses;
    options.instrumentType = type;
    options.lineTiming = false;
    return options;
}

struct Form1Rig
{
    explicit Form1Rig(const sim::BusOptions &options) : bus(options), port(&bus)
    {
        form.setPrompter(&prompter);
        form.addPort(sim::kSimulatedPortName, borrowing(&port));
        auto time = std::make_shared<QDateTime>(QDateTime(QDate(2024, 3, 15), QTime(12, 0, 5)));
        form.setReadingClock([time] {
            *time = time->addSecs(10);
            return *time;
        });
    }
    void openPort()
    {
        form.Command1->click();
        QVERIFY(port.isOpen());
    }
    // Runs live readings: `addresses` gives the address box's text before each reading, and
    // the readings stop after that many.
    void read(const QStringList &addresses)
    {
        int taken = 0;
        form.TestNo->setText(addresses.first());
        const QMetaObject::Connection watch =
            QObject::connect(form.List1->model(), &QAbstractItemModel::rowsInserted, &form, [&] {
                ++taken;
                if (taken < addresses.size())
                    form.TestNo->setText(addresses.at(taken));
                else if (form.Command2->text() == QStringLiteral("Stop"))
                    form.Command2->click();
            });
        form.Command2->click();
        // The count lives here: a later run counts afresh.
        QObject::disconnect(watch);
    }

    sim::Bus bus;
    sim::SimulatedPort port;
    RecordingPrompter prompter;
    velmora::Form1 form;
};
