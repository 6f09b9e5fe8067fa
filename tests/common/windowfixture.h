#pragma once

// A settings window's surroundings for the offscreen tests: the bus and prompter of an
// operation's test, and what the main window hands a window when it opens it (the operation
// tracker that reports a lost port, the address box); `DialogFixture` opens the window on them.
#include "windowkit/menuwindows.h"
#include "windowkit/operationscope.h"

#include "settingsfixture.h"

#include <QList>
#include <QObject>
#include <QPair>

struct WindowFixture : BusFixture
{
    explicit WindowFixture(const QList<int> &addresses = {1}, int type = 1,
                           const QString &mainAddress = QStringLiteral("1"))
        : BusFixture(addresses, type), testNo(mainAddress)
    {
        QObject::connect(&sim.port, &velmora::Port::broken, &sim.port,
                         [this](const QString &reason) { operations.portLost(reason); });
    }

    velmora::OperationTracker operations{sim.link, &prompter};
    // The main window's address box.
    QString testNo;
    // What the window told the main window of address changes: old and new address.
    QList<QPair<int, int>> addressChanges;
    velmora::WindowContext context{sim.link,
                                   sim.instrument,
                                   prompter,
                                   operations,
                                   [this] { return testNo; },
                                   [this](int oldAddress, int newAddress) {
                                       addressChanges.append({oldAddress, newAddress});
                                   }};
};

// Opening a window sends nothing, so a test may set up the readouts and their faults after.
template <typename Window> struct DialogFixture : WindowFixture
{
    explicit DialogFixture(const QList<int> &addresses = {1}, int type = 1,
                           const QString &mainAddress = QStringLiteral("1"))
        : WindowFixture(addresses, type, mainAddress)
    {
    }

    Window window{context};
};
