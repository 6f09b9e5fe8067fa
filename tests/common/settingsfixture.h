#pragma once

// What a settings operation's test opens on, in one line: readouts on the in-process simulated
// bus and a recording prompter; `target` aims the operation at a readout by the text of an
// address box.
#include "settings/readouttarget.h"

#include "recordingprompter.h"
#include "settingstest.h"
#include "simbus.h"

struct BusFixture
{
    explicit BusFixture(const QList<int> &addresses = {1}, int type = 1) : sim(addresses, type) {}

    velmora::ReadoutTarget target(const QString &address = QStringLiteral("1"))
    {
        return velmora::ReadoutTarget(sim.link, address, prompter);
    }
    sim::Readout *readout(int address) { return sim.bus().readout(address); }
    // Faults in the replies of every readout.
    void setFaults(const sim::Faults &faults) { sim.bus().setFaultsForAll(faults); }

    SimBus sim;
    RecordingPrompter prompter;
};
