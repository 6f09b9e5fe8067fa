// Comparing two snapshots setting by setting.
#include "snapshot/snapshotcompare.h"

#include "link/numbers.h"
#include "settings/offsets.h"

#include <QCoreApplication>

namespace velmora {

// Pairs two snapshots into rows and puts those rows into words. compareSnapshots walks
// allSettings, so the rows come in that order whatever order the entries have, and a setting
// neither side holds gets no row. differingRows then keeps the rows whose state counts as a
// difference, and differsText and rowLine give their text. The functions share no state and change
// neither snapshot.
QList<CompareRow> compareSnapshots(const Snapshot &left, const Snapshot &right)
{
    QList<CompareRow> rows;
    for (const SettingInfo &info : allSettings()) {
        const SnapshotEntry *a = left.entry(info.id);
        const SnapshotEntry *b = right.entry(info.id);
        if (!a && !b)
            continue;
        // The order of the tests decides the state: a setting that cannot be restored is OneSided
        // when one side lacks it, but Information when both have it, even if a query failed. The
        // null test must come first because the later ones dereference both entries.
        RowState state = RowState::Same;
        if (!a || !b)
            state = RowState::OneSided;
        else if (!info.restorable)
            state = RowState::Information;
        else if (a->failed || b->failed)
            state = RowState::NotRead;
        else if (!sameValue(info.id, a->value, b->value))
            state = RowState::Differs;
        rows.append({info.id, shownValue(a), shownValue(b), state});
    }
    return rows;
}

bool sameValue(SettingId id, const QString &left, const QString &right)
{
    if (id == SettingId::OffsetX || id == SettingId::OffsetY || id == SettingId::OffsetZ) {
        const QString a = fittingField(left);
        const QString b = fittingField(right);
        // Only two texts that both fit a field are compared as numbers, where -0.0 equals 0.0;
        // otherwise the plain texts decide.
        if (!a.isEmpty() && !b.isEmpty())
            return leadingNumber(a) == leadingNumber(b);
    }
    return left == right;
}

QString instrumentTypeLine(const Snapshot &left, const Snapshot &right)
{
    if (left.instrumentType == right.instrumentType)
        return {};
    return QCoreApplication::translate("SnapshotMessages", "Instrument type: %1 | %2")
        .arg(left.instrumentType)
        .arg(right.instrumentType);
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
        return QCoreApplication::translate("SnapshotMessages", "no");
    case RowState::Differs:
        return QCoreApplication::translate("SnapshotMessages", "yes");
    case RowState::NotRead:
        return QCoreApplication::translate("SnapshotMessages", "not read");
    case RowState::OneSided:
        return QCoreApplication::translate("SnapshotMessages", "not on both");
    case RowState::Information:
        break;
    }
    return QCoreApplication::translate("SnapshotMessages", "not compared");
}

QString rowLine(const CompareRow &row)
{
    // One arg call fills all three places in a single pass, so a "%1" inside a value stays as it
    // is.
    return QCoreApplication::translate("SnapshotMessages", "%1: %2 | %3")
        .arg(settingCaption(row.id), row.left, row.right);
}

} // namespace velmora
