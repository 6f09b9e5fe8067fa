#pragma once

// The command catalogue: one named builder per command body of the readouts' protocol, with
// the reply length and the echo length beside it. Operations build their frames here and
// nowhere else; the exchange core sends them.
#include "ops/exchange.h"

#include <QDateTime>
#include <QString>

namespace velmora {

enum class Axis { X, Y, Z };

// What the invert-and-swap frames switch.
enum class InvertTarget { Swap, X, Y, Z };

namespace commands {

// ---- Search and value queries ------------------------------------------------------------

// The search goes to every readout (address "FF"); answers are collected for a fixed time.
inline const QString kSearchAddress = QStringLiteral("255");
inline const QString kSearchBody = QStringLiteral("01FF");

// The value queries are sent by ReadValues (link/readvalues.h), which holds their bodies.

// ---- Wire, offsets, switch, invert and swap ----------------------------------------------

// Wire diameter and permitted error as two-digit tenths of a millimetre, and the automatic
// self calibration.
SettingFrame setWire(const QString &diameterTenths, const QString &errorTenths,
                     bool selfCalibration);
// The correction switch that applies the offsets.
SettingFrame setSwitch(bool on);
// The offset of an axis as its 8-character signed value field.
SettingFrame setOffset(Axis axis, const QString &field);
// Inversion of an axis, or the X/Y swap.
SettingFrame setInvert(InvertTarget target, bool on);

// ---- Clock -------------------------------------------------------------------------------

// The clock set to a date and time: "03" + YYMMDD + HHMMSS + "FF".
QString clockBody(const QDateTime &time);
// The clock frame, its body made at the moment it is sent from the clock given.
SettingFrame setClock(std::function<QDateTime()> clock);

// ---- Automatic readings and stored records -----------------------------------------------

// The automatic-reading mode with its 8-digit interval code ("01000000": every hour).
SettingFrame setAutoReading(const QString &intervalCode);
// Deletes the stored records.
SettingFrame deleteRecords();
// The automatic-reading mode and its four fields.
SettingFrame queryAutoReading();
// The counters of the record ring: ring size, first and end.
SettingFrame queryRecordCounters();
// One stored record of a slot (0..9999): x and y, or x, y, z1 and z2 with `withZ`.
SettingFrame fetchRecord(int slot, bool withZ);

// ---- Settings windows (address, wire, offsets, reference, invert, clock, stitching) ------

// ---- Grayscale ---------------------------------------------------------------------------

// ---- Calibration -------------------------------------------------------------------------

} // namespace commands

} // namespace velmora
