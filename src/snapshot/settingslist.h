#pragma once

// The settings a readout's snapshot holds, in the fixed order they are read and written: wire
// parameters (and self calibration where the edition shows it), the correction switch, the
// offsets and references of each axis, the inversion of each axis and the swap, the
// automatic-reading interval, the stitching location (type 2, editions other than the field
// edition) and the clock. Which of them an instrument type and an edition have.
#include "link/instrument.h"
#include "ops/commands.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

namespace velmora {

enum class SettingId {
    Diameter,
    PermittedError,
    SelfCalibration,
    CorrectionSwitch,
    OffsetX,
    OffsetY,
    OffsetZ,
    ReferenceX,
    ReferenceY,
    ReferenceZ,
    InvertX,
    InvertY,
    InvertZ,
    Swap,
    AutoReading,
    Stitching,
    Clock,
};

struct SettingInfo
{
    SettingId id;
    // The entry's name in a settings file.
    QString name;
    // The setting as a table shows it, in the original texts (settingCaption() gives it in the
    // reader's language).
    QString caption;
    // Compared with another snapshot and written back by a restore. References are computed
    // from a reading and the clock runs on, so they are shown but neither compared nor written.
    bool restorable;
};

// Every setting in the fixed order.
const QList<SettingInfo> &allSettings();
const SettingInfo &settingInfo(SettingId id);
// The caption of a setting in the reader's language.
QString settingCaption(SettingId id);
// The setting of a file entry's name, or nullptr.
const SettingInfo *settingNamed(const QString &name);

// Whether the instrument type has the setting (the rows its windows show).
bool typeHas(const Instrument &instrument, SettingId id);
// Whether the edition shows the setting (self calibration and stitching are hidden in the
// field edition).
bool editionShows(bool userEdition, SettingId id);
// The settings of a type in an edition, in the fixed order.
QList<SettingId> settingsOf(const Instrument &instrument, bool userEdition);

// Whether the setting is chosen from a list (True / False, No / Yes) in its window.
bool isListSetting(SettingId id);

// The axis of an offset or a reference entry, and what an inversion entry turns.
Axis axisOf(SettingId id);
InvertTarget invertTargetOf(SettingId id);

// The list texts of the correction switch, the inversions and the self-calibration list: the
// values a snapshot holds and a file's "text" says; a table shows them in the reader's language.
inline const QString kTrueText = QStringLiteral(QT_TRANSLATE_NOOP("SnapshotMessages", "True"));
inline const QString kFalseText = QStringLiteral(QT_TRANSLATE_NOOP("SnapshotMessages", "False"));
inline const QString kYesText = QStringLiteral(QT_TRANSLATE_NOOP("SnapshotMessages", "Yes"));
inline const QString kNoText = QStringLiteral(QT_TRANSLATE_NOOP("SnapshotMessages", "No"));

} // namespace velmora
