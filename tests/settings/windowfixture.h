#pragma once

// A settings window's surroundings for the offscreen tests: the simulated bus, a recording
// prompter, the operation tracker that reports a lost port, and the main window's address box.
#include "windowkit/menuwindows.h"
#include "windowkit/operationscope.h"

#include "recordingprompter.h"
#include "settingstest.h"
#include "simbus.h"

#include <QObject>

struct WindowFixture
{
    explicit WindowFixture(const QList<int> &addresses = {1}, int type = 1,
                           const QString &mainAddress = QStringLiteral("1"))
        : sim(addresses, type), testNo(mainAddress)
    {
        QObject::connect(&sim.port, &velmora::Port::broken, &sim.port,
                         [this](const QString &reason) { operations.portLost(reason); });
    }

    SimBus sim;
    RecordingPrompter prompter;
    velmora::OperationTracker operations{&prompter};
    QString testNo;
    velmora::WindowContext context{sim.link, prompter, operations, [this] { return testNo; }};
};
