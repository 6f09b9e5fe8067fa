#pragma once

// The reference of an axis: what the readout should read at the wire's present position. The
// readout keeps only the offset, so a set clears the offset, takes a fresh reading and writes
// reference minus reading as the new offset.
#include "link/instrument.h"
#include "ops/commands.h"
#include "settings/offsets.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

namespace velmora {

class ReadoutTarget;

inline const QString kReferenceInputErrorText =
    QStringLiteral(QT_TRANSLATE_NOOP("SettingsMessages", "Reference Input Error"));
// Pause between clearing the offset and reading the position, and before the Z offset is
// written.
constexpr double kReferenceSettleSeconds = 2.0;
constexpr double kReferenceZPauseSeconds = 1.0;

// Second line of the result box of a reference query, %1 standing for the difference.
QString referenceDifferenceWording(Axis axis);

// What a reference query reads of an axis: the stored offset, the current value (which holds
// the offset) and the value without it.
struct ReferenceReading
{
    // The 8-character offset field as the box shows it ("+1.50000").
    QString offset;
    // The axis's 8-character current value as the reading gave it ("+011.500").
    QString currentValue;
    // Current value minus offset.
    double difference = 0;
};

// The two lines of the result box of a reference query.
QString referenceOffsetLine(Axis axis, const ReferenceReading &reading);
QString referenceDifferenceLine(Axis axis, const ReferenceReading &reading);

// Reads the stored offset of an axis and tells `read` at once, then takes the current reading
// (the value reading of the instrument for X and Y) and shows both in the result box; what it
// read, or nothing after "Comm Error" (a failed reading after the offset has arrived still
// leaves `read` told).
std::optional<ReferenceReading> queryReference(const ReadoutTarget &target,
                                               const Instrument &instrument, Axis axis,
                                               const FieldRead &read = {});

// Makes the axis read the reference in the box text. "Reference Input Error", with nothing
// sent, when the typed reference is not a number as a whole or would not fit its field, and
// when the offset computed from it would not fit; "Comm Error" when a step fails, a reading
// among them; "Set Failed!" when the offset is not echoed.
bool setReference(const ReadoutTarget &target, const Instrument &instrument, Axis axis,
                  const QString &referenceText);

// Reading minus offset as general decimal text: at most 15 significant digits, no trailing
// zeros ("10", "-2.345").
QString differenceText(const QString &reading, const QString &offset);
QString differenceText(double difference);

} // namespace velmora
