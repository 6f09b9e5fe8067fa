#pragma once

// Two snapshots side by side, setting by setting in the fixed order: a file and the readout
// now, or two files.
#include "snapshot/snapshot.h"

#include <QList>
#include <QString>

namespace velmora {

enum class RowState {
    Same,
    Differs,
    NotRead,     // one side's query failed: no one can say they agree
    OneSided,    // only one side has the setting (another type or edition)
    Information, // shown, never compared (references, clock)
};

struct CompareRow
{
    SettingId id;
    QString left;
    QString right;
    RowState state;

    // Counts as a difference for the comparison's verdict.
    bool differs() const { return state == RowState::Differs || state == RowState::NotRead; }
};

QList<CompareRow> compareSnapshots(const Snapshot &left, const Snapshot &right);

// The rows that count as differences.
QList<CompareRow> differingRows(const QList<CompareRow> &rows);

// The "differs" column's text of a row.
QString differsText(RowState state);
// One differing row as a line: "X-Direction offset: +1.00000 | +0.00000".
QString rowLine(const CompareRow &row);

} // namespace velmora
