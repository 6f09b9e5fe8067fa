// Comparing two snapshots setting by setting.
#include "snapshot/snapshotcompare.h"

namespace velmora {

// Pairs the entries of two snapshots by setting, gives each pair a state, and picks out and words
// the rows that differ. compareSnapshots() walks the fixed list, so rows keep that order however
// the entries are sorted, and a setting missing on both sides gives no row. Values are compared as
// text: "1.5" and "1.50" differ.
QList<CompareRow> compareSnapshots(const Snapshot &left, const Snapshot &right)
{
    QList<CompareRow> rows;
    for (const SettingInfo &info : allSettings()) {
        const SnapshotEntry *a = left.entry(info.id);
        const SnapshotEntry *b = right.entry(info.id);
        if (!a && !b)
            continue;
        // The order of the tests matters: settings that are never compared leave first, and a
        // missing side is caught before either pointer is followed. Failed entries go before the
        // values, as two empty values would look the same.
        RowState state = RowState::Same;
        if (!info.restorable)
            state = RowState::Information;
        else if (!a || !b)
            state = RowState::OneSided;
        else if (a->failed || b->failed)
            state = RowState::NotRead;
        else if (a->value != b->value)
            state = RowState::Differs;
        rows.append({info.id, shownValue(a), shownValue(b), state});
    }
    return rows;
}

QList<CompareRow> differingRows(const QList<CompareRow> &rows)
{
    QList<CompareRow> differing;
    for (const CompareRow &row : rows) {
        if (row.differs())
            differing.append(row);
    }
    return differing;
}

QString differsText(RowState state)
{
    switch (state) {
    case RowState::Same:
        return QStringLiteral("no");
    case RowState::Differs:
        return QStringLiteral("yes");
    case RowState::NotRead:
        return QStringLiteral("not read");
    case RowState::OneSided:
        return QStringLiteral("not on both");
    case RowState::Information:
        break;
    }
    return QStringLiteral("not compared");
}

QString rowLine(const CompareRow &row)
{
    return settingInfo(row.id).caption + QStringLiteral(": ") + row.left + QStringLiteral(" | ") +
           row.right;
}

} // namespace velmora
