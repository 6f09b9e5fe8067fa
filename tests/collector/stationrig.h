#pragma once

// The three buses of the end-to-end tests: two of instrument type 1 and one of type 3, with
// several readouts each, and the checks every run ends with.
#include "collectorrig.h"

inline void addThreeBuses(CollectorRig &rig)
{
    rig.addBus(QStringLiteral("north"), 1, {5, 18, 200});
    rig.addBus(QStringLiteral("south"), 3, {7, 9});
    rig.addBus(QStringLiteral("west"), 1, {3, 30}, {"--ring", "100,0,30"});
}

inline bool startAllSims(CollectorRig &rig)
{
    for (int i = 0; i < rig.buses().size(); ++i) {
        if (!rig.startSim(i))
            return false;
    }
    return true;
}

inline QList<SentReading> sorted(QList<SentReading> list)
{
    std::sort(list.begin(), list.end(), [](const SentReading &a, const SentReading &b) {
        return std::tie(a.address, a.x, a.y) < std::tie(b.address, b.x, b.y);
    });
    return list;
}

inline QString describe(const QList<SentReading> &list)
{
    QStringList parts;
    for (const SentReading &r : list)
        parts << QStringLiteral("%1:%2/%3").arg(r.address).arg(r.x, r.y);
    return parts.join(QStringLiteral(" "));
}

// Every value reply the bus's simulators sent is one stored reading, and nothing else is.
inline void compareSentAndStored(CollectorRig &rig, const QString &bus)
{
    const QList<SentReading> sent = sorted(rig.sentReadings(bus));
    const QList<SentReading> stored = sorted(rig.storedReadings(bus));
    QVERIFY2(!sent.isEmpty(), qPrintable(bus));
    QVERIFY2(sent == stored, qPrintable(bus + QStringLiteral(": sent ") + describe(sent) +
                                        QStringLiteral("\nstored ") + describe(stored)));
}

// Every readout of the bus has a reading at each boundary from its first to its last (but
// `excused`, a boundary nobody read as the collector was not running), and at least `least`.
inline void checkNoBoundaryMissed(CollectorRig &rig, const RigBus &bus, int least,
                                  qint64 excused = -1)
{
    for (int address : bus.addresses) {
        const QList<qint64> boundaries = rig.readingSlots(bus.name, address);
        QVERIFY2(boundaries.size() >= least, qPrintable(QStringLiteral("%1/%2: %3 readings")
                                                            .arg(bus.name)
                                                            .arg(address)
                                                            .arg(boundaries.size())));
        QList<qint64> missing = missingSlots(boundaries);
        missing.removeAll(excused);
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1/%2 missed %3 boundaries")
                                                   .arg(bus.name)
                                                   .arg(address)
                                                   .arg(missing.size())));
    }
}
