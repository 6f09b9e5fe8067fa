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

// ---- Settings windows (address, wire, offsets, reference, invert, clock, stitching) ------

// ---- Grayscale ---------------------------------------------------------------------------

// ---- Calibration -------------------------------------------------------------------------

// The value query of a calibration measurement: X and Y ("2101FF"), or Z1 and Z2 ("2102FF").
QString calibrationReadingBody(bool zDirection);
// Reply lengths a calibration measurement accepts.
constexpr int kCalibrationReadingLength = 29;
constexpr int kCalibrationReadingShortLength = 27;
// Values in one calibration frame: measured value, then dial-gauge value, of 11 points.
constexpr int kCalibrationFrameValues = 22;
// Characters of one value field in a calibration frame.
constexpr int kCalibrationValueWidth = 8;
// The calibration points of one sensor: the command code ("6111", "6311", "780111",
// "781111"), the value fields in order, and "FF".
QString calibrationPointsBody(const QString &code, const QStringList &valueFields);
// Characters of the whole frame of a code with 8-character fields, CR LF included; the readout
// repeats it with the same length (187 for the four-character codes, 189 for the six).
int calibrationFrameLength(const QString &code);
// 1-based position of value j (1 to 22) in such a frame and in its echo.
int calibrationValuePosition(const QString &code, int j);

} // namespace commands

} // namespace velmora
