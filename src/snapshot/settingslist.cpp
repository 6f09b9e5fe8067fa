// The fixed list of a snapshot's settings.
#include "snapshot/settingslist.h"

#include "link/translated.h"

namespace velmora {

// Rows must stand in the order of the SettingId enumerators, because settingInfo() uses the
// enumerator's value as the row index: OffsetX has the value 4 and is the fifth row. A setting
// added to one must go in at the same place in the other.
const QList<SettingInfo> &allSettings()
{
    // Built on the first call and kept until the program ends, so references and pointers into it
    // stay good. The captions are only marked for translation here; looking them up now would fix
    // the language of the first call.
    static const QList<SettingInfo> settings{
        {SettingId::Diameter, QStringLiteral("diameter"),
         QStringLiteral(QT_TRANSLATE_NOOP("SnapshotMessages", "Diameter(mm)")), true},
        {SettingId::PermittedError, QStringLiteral("permittedError"),
         QStringLiteral(QT_TRANSLATE_NOOP("SnapshotMessages", "Permitted Error (mm)")), true},
        {SettingId::SelfCalibration, QStringLiteral("selfCalibration"),
         QStringLiteral(QT_TRANSLATE_NOOP("SnapshotMessages", "Self Calibration")), true},
        {SettingId::CorrectionSwitch, QStringLiteral("correctionSwitch"),
         QStringLiteral(QT_TRANSLATE_NOOP("SnapshotMessages", "Reference Feature")), true},
        {SettingId::OffsetX, QStringLiteral("offsetX"),
         QStringLiteral(QT_TRANSLATE_NOOP("SnapshotMessages", "X-Direction offset")), true},
        {SettingId::OffsetY, QStringLiteral("offsetY"),
         QStringLiteral(QT_TRANSLATE_NOOP("SnapshotMessages", "Y-Direction offset")), true},
        {SettingId::OffsetZ, QStringLiteral("offsetZ"),
         QStringLiteral(QT_TRANSLATE_NOOP("SnapshotMessages", "Z-Direction offset")), true},
        {SettingId::ReferenceX, QStringLiteral("referenceX"),
         QStringLiteral(
             QT_TRANSLATE_NOOP("SnapshotMessages", "X-Direction value without reference")),
         false},
        {SettingId::ReferenceY, QStringLiteral("referenceY"),
         QStringLiteral(
             QT_TRANSLATE_NOOP("SnapshotMessages", "Y-Direction value without correction")),
         false},
        {SettingId::ReferenceZ, QStringLiteral("referenceZ"),
         QStringLiteral(
             QT_TRANSLATE_NOOP("SnapshotMessages", "Z-Direction value without correction")),
         false},
        {SettingId::InvertX, QStringLiteral("invertX"),
         QStringLiteral(QT_TRANSLATE_NOOP("SnapshotMessages", "X Direction invert")), true},
        {SettingId::InvertY, QStringLiteral("invertY"),
         QStringLiteral(QT_TRANSLATE_NOOP("SnapshotMessages", "Y Direction invert")), true},
        {SettingId::InvertZ, QStringLiteral("invertZ"),
         QStringLiteral(QT_TRANSLATE_NOOP("SnapshotMessages", "Z Direction invert")), true},
        {SettingId::Swap, QStringLiteral("swap"),
         QStringLiteral(QT_TRANSLATE_NOOP("SnapshotMessages", "Swap X and Y")), true},
        {SettingId::AutoReading, QStringLiteral("autoReading"),
         QStringLiteral(QT_TRANSLATE_NOOP("SnapshotMessages", "Auto_Reading Mode")), true},
        {SettingId::Stitching, QStringLiteral("stitching"),
         QStringLiteral(QT_TRANSLATE_NOOP("SnapshotMessages", "Y-Direction stitching location")),
         true},
        {SettingId::Clock, QStringLiteral("clock"),
         QStringLiteral(QT_TRANSLATE_NOOP("SnapshotMessages", "Clock")), false},
    };
    return settings;
}

const SettingInfo &settingInfo(SettingId id)
{
    return allSettings().at(static_cast<int>(id));
}

QString settingCaption(SettingId id)
{
    // The context must be the one the table's captions are marked with, or no translation is
    // found.
    return translated("SnapshotMessages", settingInfo(id).caption);
}

const SettingInfo *settingNamed(const QString &name)
{
    // Walks by reference, since the address of the matching row is returned. The comparison is
    // exact and case-sensitive: "offsetx" finds nothing.
    for (const SettingInfo &info : allSettings()) {
        if (info.name == name)
            return &info;
    }
    return nullptr;
}

bool typeHas(const Instrument &instrument, SettingId id)
{
    switch (id) {
    case SettingId::OffsetY:
    case SettingId::ReferenceY:
    case SettingId::InvertY:
    case SettingId::Swap:
        return instrument.hasY();
    case SettingId::OffsetZ:
    case SettingId::ReferenceZ:
    case SettingId::InvertZ:
        return instrument.hasZ();
    case SettingId::Stitching:
        return instrument.type == 2;
    // The wire parameters, the correction switch, the X entries, automatic reading and the clock
    // do not depend on the type.
    default:
        return true;
    }
}

bool editionShows(bool userEdition, SettingId id)
{
    // Outside the user edition the first test already gives true, so the two ids matter only
    // there.
    return !userEdition || (id != SettingId::SelfCalibration && id != SettingId::Stitching);
}

QList<SettingId> settingsOf(const Instrument &instrument, bool userEdition)
{
    QList<SettingId> ids;
    // Walking the table gives the result its fixed order. Both tests must pass: for type 2 in the
    // user edition, stitching passes typeHas() but is dropped by editionShows().
    for (const SettingInfo &info : allSettings()) {
        if (typeHas(instrument, info.id) && editionShows(userEdition, info.id))
            ids.append(info.id);
    }
    return ids;
}

bool isListSetting(SettingId id)
{
    // shownValue() relies on this to tell a list text from free text that happens to read the
    // same.
    switch (id) {
    case SettingId::SelfCalibration:
    case SettingId::CorrectionSwitch:
    case SettingId::InvertX:
    case SettingId::InvertY:
    case SettingId::InvertZ:
    case SettingId::Swap:
        return true;
    default:
        return false;
    }
}

Axis axisOf(SettingId id)
{
    switch (id) {
    case SettingId::OffsetX:
    case SettingId::ReferenceX:
        return Axis::X;
    case SettingId::OffsetY:
    case SettingId::ReferenceY:
        return Axis::Y;
    // Takes in OffsetZ and ReferenceZ, but also every id that has no axis: Clock would give Z.
    // Call it only with an offset or reference id.
    default:
        return Axis::Z;
    }
}

InvertTarget invertTargetOf(SettingId id)
{
    switch (id) {
    case SettingId::InvertX:
        return InvertTarget::X;
    case SettingId::InvertY:
        return InvertTarget::Y;
    case SettingId::InvertZ:
        return InvertTarget::Z;
    // Swap lands here, and so does any id that is no inversion, so the caller must have chosen the
    // case first.
    default:
        return InvertTarget::Swap;
    }
}

} // namespace velmora
