#pragma once

// A link on an open in-process simulated bus, without line timing unless asked, for the
// operation and window tests.
#include "link/instrument.h"
#include "link/link.h"
#include "sim/bus.h"
#include "sim/readout.h"
#include "sim/simulatedport.h"

#include <QStringList>

struct SimBus
{
    // With lineTiming the readouts send at the line's own 9600 baud.
    explicit SimBus(const QList<int> &addresses = {5, 18, 200}, int instrumentType = 1,
                    bool lineTiming = false)
        : port(options(addresses, instrumentType, lineTiming)), instrument{instrumentType}
    {
        port.open(nullptr);
        link.setPort(&port);
    }

    // A bus of its own options (a converter that echoes, ...).
    explicit SimBus(const sim::BusOptions &busOptions)
        : port(busOptions), instrument{busOptions.instrumentType}
    {
        port.open(nullptr);
        link.setPort(&port);
    }

    sim::Bus &bus() { return *port.bus(); }
    // Every line the readouts received, as text.
    QStringList frames() const
    {
        QStringList lines;
        for (const QByteArray &frame : port.bus()->receivedFrames())
            lines.append(QString::fromLatin1(frame));
        return lines;
    }

    static sim::BusOptions options(const QList<int> &addresses, int instrumentType,
                                   bool lineTiming = false)
    {
        sim::BusOptions o;
        o.addresses = addresses;
        o.instrumentType = instrumentType;
        o.lineTiming = lineTiming;
        return o;
    }

    sim::SimulatedPort port;
    // The instrument type the operations are told: the readouts' own, unless a test chooses
    // another.
    velmora::Instrument instrument;
    velmora::Link link;
};
