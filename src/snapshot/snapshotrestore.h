#pragma once

// Writing a settings file back onto a readout: only the settings that differ, each through
// its window's own set operation with its echo check, in the fixed order, after one question;
// stopping at the first failure; then reading the readout again and comparing. Never written:
// the address (the restore goes to the readout at the address given), the references (the
// offsets they produced are restored), the clock (it can be set to the computer's time
// instead) and what the target's type or edition lacks.
#include "snapshot/snapshotcompare.h"

#include <QCoreApplication>
#include <QStringList>

#include <functional>
#include <optional>

namespace velmora {

class Link;
class Prompter;

inline const QString kSetClockOffer =
    QStringLiteral(QT_TRANSLATE_NOOP("SnapshotMessages", "set the clock to this computer's time"));

// A line of the restore's account, as it goes.
using RestoreReport = std::function<void(const QString &line)>;

struct RestoreStep
{
    // The settings the step writes (the wire parameters go in one frame).
    QList<SettingId> ids;
    // What changes: "X-Direction offset: +0.00000 -> +1.00000".
    QString change;
    // Runs the set operation; its message through `prompter`. True on success.
    std::function<bool(Link &link, const QString &address, Prompter &prompter)> write;
};

struct RestorePlan
{
    QList<RestoreStep> steps;
    // "Y-Direction stitching location: skipped, instrument type 1 has no such setting".
    QStringList skipped;
};

// What a restore of `file` onto a readout that reads `now` would write, for the target's
// instrument type and this edition; with `setClock`, the clock's step comes last.
RestorePlan planRestore(const Snapshot &file, const Snapshot &now, const Instrument &target,
                        bool userEdition, bool setClock);

enum class RestoreOutcome {
    NotSent,        // a check refused, or the readout could not be read: nothing written
    NothingToWrite, // every restorable setting agrees already
    Declined,       // the question answered No
    Failed,         // a step failed; the account says what was written and what not
    StillDiffers,   // everything written, but the readout read again differs
    Done,
};

struct RestoreResult
{
    RestoreOutcome outcome = RestoreOutcome::NotSent;
    // The comparison of the file with the readout read again after the writes.
    QList<CompareRow> after;
};

RestoreResult restoreSnapshot(Link &link, const Instrument &instrument, const QString &addressText,
                              const Snapshot &file, bool setClock, Prompter &prompter,
                              const RestoreReport &report);

} // namespace velmora
