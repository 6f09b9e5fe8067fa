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
    OneSided,    // only one side has the setting (another type or edition, a shorter list)
    Information, // on both sides, shown, never compared (references, clock)
};

struct CompareRow
{
    SettingId id;
    QString left;
    QString right;
    RowState state;

    // Counts as a difference for the comparison's verdict: a setting one side lacks is one.
    bool differs() const
    {
        return state == RowState::Differs || state == RowState::NotRead ||
               state == RowState::OneSided;
    }
};

QList<CompareRow> compareSnapshots(const Snapshot &left, const Snapshot &right);

// Whether two values of a setting agree: offsets as the numbers their fields hold ("-0.00000"
// is "+0.00000"), every other setting as its text.
bool sameValue(SettingId id, const QString &left, const QString &right);

// "Instrument type: 3 | 1" when the two are of different instrument types, "" otherwise.
QString instrumentTypeLine(const Snapshot &left, const Snapshot &right);

// The rows that count as differences.
QList<CompareRow> differingRows(const QList<CompareRow> &rows);

// The "differs" column's text of a row.
QString differsText(RowState state);
// One differing row as a line: "X-Direction offset: +1.00000 | +0.00000".
QString rowLine(const CompareRow &row);

} // namespace velmora
