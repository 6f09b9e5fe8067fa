#pragma once

// A readout's settings as one value: what each setting's own query read, in the fixed order;
// and the read itself, built from the settings windows' queries and the values they return.
#include "autoread/autoreading.h"
#include "settings/clocksetting.h"
#include "settings/references.h"
#include "snapshot/settingslist.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace velmora {

class Link;
class Prompter;

struct SnapshotEntry
{
    SettingId id = SettingId::Diameter;
    // As the window shows it ("1.5", "True", "+1.23400", "Current Interval is 1 hours ...");
    // what is compared and written back.
    QString value;
    // The query failed: `message` says how ("Comm Error"), `value` is empty.
    bool failed = false;
    QString message;
    // The clock entry's reading: the readout's time, the PC's, their difference.
    std::optional<ClockReading> clock;
    // A reference entry's reading: offset, current value, difference (not in files of the
    // first format, which hold the difference alone).
    std::optional<ReferenceReading> reference;
    // The automatic-reading entry's mode and fields.
    std::optional<AutoReadingSetting> autoReading;
};

struct Snapshot
{
    // 1: values as the windows show them, the replies beside them; 2: values and codes.
    static constexpr int kFormatVersion = 2;

    // The version of the file it was read from; a file is always written in the latest.
    int formatVersion = kFormatVersion;
    QString toolVersion;
    QString edition;
    int address = 0;
    int instrumentType = 1;
    // The PC's time when the read began.
    QDateTime readAt;
    QList<SnapshotEntry> entries;
    // The self calibration the wire query read, also where the edition hides it (not in a
    // file): a wire set keeps it.
    std::optional<bool> readoutSelfCalibration;

    const SnapshotEntry *entry(SettingId id) const;
    // The entries whose query failed.
    QList<SnapshotEntry> failures() const;
};

// Reads every setting the link's instrument type and this edition have from the readout at
// `addressText`, each with its window's own query; their messages are not shown. A query that
// fails is kept as failed and the others are still read. Nothing when the port or the address
// check refuses (its message shown through `prompter`).
std::optional<Snapshot> readSnapshot(Link &link, const Instrument &instrument,
                                     const QString &addressText, Prompter &prompter);

// The text a table shows for an entry: its value, the clock with its difference, or why it is
// missing.
QString shownValue(const SnapshotEntry *entry);

} // namespace velmora
