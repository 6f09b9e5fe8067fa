#pragma once

// The command catalogue: one named builder per command body of the readouts' protocol, with
// the reply length and the echo length beside it. Operations build their frames here and
// nowhere else; the exchange core sends them.
#include "link/valuereply.h"
#include "ops/exchange.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVector>

#include <optional>

namespace velmora {

enum class Axis { X, Y, Z };

// What the invert-and-swap frames switch.
enum class InvertTarget { Swap, X, Y, Z };

namespace commands {

// ---- Search and value queries ------------------------------------------------------------

// The search goes to every readout (address "FF"); answers are collected for the time given,
// the whole of it (a lost port ends it with what had come). What waited before is dropped:
// it would read as answers.
inline const QString kSearchAddress = QStringLiteral("255");
SettingFrame search(double collectSeconds);
// The reader of what the search collected: every distinct address 0..250 that answered,
// ascending. An answer is ":" followed by two upper-case hex digits; anything else is ignored.
// Pure, for fuzzing.
QList<int> readSearchAnswers(const QString &collected);

// The value query and the layout of its reply live below the catalogue, in link/valuereply.h:
// the link's value reading sends it. The catalogue's frames of it (readZ(), measureReading())
// and their readers are built from that one place.

// ---- Wire, offsets, switch, invert and swap ----------------------------------------------

// Whether input that waits at the port is dropped before a frame goes out is the entry's
// alone. The settings and automatic-reading windows send their sets over it; the reset sends
// the same frames after dropping it, each as its entry "…InReset".

// Wire diameter and permitted error as two-digit tenths of a millimetre, and the automatic
// self calibration.
SettingFrame setWire(const QString &diameterTenths, const QString &errorTenths,
                     bool selfCalibration);
SettingFrame setWireInReset(const QString &diameterTenths, const QString &errorTenths,
                            bool selfCalibration);
// The correction switch that applies the offsets.
SettingFrame setSwitch(bool on);
SettingFrame setSwitchInReset(bool on);
// The offset of an axis as its 8-character signed value field.
SettingFrame setOffset(Axis axis, const QString &field);
// Inversion of an axis, or the X/Y swap.
SettingFrame setInvert(InvertTarget target, bool on);

// ---- Clock -------------------------------------------------------------------------------

// The clock set to a date and time: "03" + YYMMDD + HHMMSS + "FF".
QString clockBody(const QDateTime &time);
// The clock frame, its body made at the moment it is sent from the clock given.
SettingFrame setClock(std::function<QDateTime()> clock);
SettingFrame setClockInReset(std::function<QDateTime()> clock);

// ---- Automatic readings and stored records -----------------------------------------------

// The automatic-reading mode with its 8-digit interval code ("01000000": every hour).
SettingFrame setAutoReading(const QString &intervalCode);
SettingFrame setAutoReadingInReset(const QString &intervalCode);
// Deletes the stored records.
SettingFrame deleteRecords();
SettingFrame deleteRecordsInReset();
// The automatic-reading mode and its four fields.
SettingFrame queryAutoReading();
// The reader of its reply: the mode and the four fields, each two characters as they came
// (shorter where the reply is cut).
QStringList readAutoReading(const QString &reply);
// The counters of the record ring: ring size, first and end.
SettingFrame queryRecordCounters();
// The reader of the counters' reply: the three four-character fields as they came; what did
// not arrive is missing from its field. Pure, for fuzzing.
struct RecordCountersReply
{
    QString ringSize;
    QString first;
    QString end;
};
RecordCountersReply readRecordCounters(const QString &reply);
// One stored record of a slot (0..9999): x and y, or x, y, z1 and z2 with `withZ`.
SettingFrame fetchRecord(int slot, bool withZ);
// The slot field of a record fetch's body ("0012" of "240012FF") as it stands; "" for a body
// of another command.
QString recordSlotText(const QString &body);
// The reader of a record reply: its date and time as the 12 characters "YYMMDDhhmmss" and as
// a zone-less time (invalid when they spell no date and time that exist), and its
// 8-character value fields, two or with `withZ` four. Pure, for fuzzing.
struct RecordReply
{
    QString timeField;
    QDateTime time;
    QStringList values;
};
RecordReply readRecord(const QString &reply, bool withZ);

// ---- Settings windows (address, wire, offsets, reference, invert, clock, stitching) ------

// The address change: "02" + the new address + "FF". The readout answers after it has taken
// the new address: the answer is whatever waits a fixed time after sending (a later one is
// left for the next exchange to discard), and echoes ":", the old address, "02" and the new
// address.
SettingFrame changeAddress(const QString &newAddressText);
// Wire diameter, permitted error and self calibration: "68FF", 19 characters.
SettingFrame queryWire();
// The reader of its reply: the diameter and the permitted error as two-digit tenths of a
// millimetre and the self calibration's "01" or "00", each as it came. Pure, for fuzzing.
struct WireReply
{
    QString diameterTenths;
    QString errorTenths;
    QString selfCalibration;
};
WireReply readWire(const QString &reply);
// The correction switch: "76FF", 11 characters.
SettingFrame querySwitch();
// The reader of its reply: the two-character state as it came ("00" is off).
QString readSwitchState(const QString &reply);
// The stored offset of an axis: 17 characters for X and Y, 19 for Z.
SettingFrame queryOffset(Axis axis);
// The reader of its reply: the 8-character offset field of the axis as it came.
QString readOffset(Axis axis, const QString &reply);
// The reference's frames. Its offset query drops the input that waits for X and Z, not for
// Y. Its first step sets the offset back to zero, the reply only has to arrive; only the Z
// clear drops what waits. Its offset set goes out over what waits for X and Y; the Z set
// drops it and its echo covers the field's first three characters only.
SettingFrame queryReferenceOffset(Axis axis);
SettingFrame clearReferenceOffset(Axis axis);
SettingFrame setReferenceOffset(Axis axis, const QString &field);
// The Z value reading: "2102FF" with the value reply; readValueReply() reads it.
SettingFrame readZ();
// Inversion of an axis, or the X/Y swap: 13 characters.
SettingFrame queryInvert(InvertTarget target);
// The reader of its reply: the two-character state as it came ("00" off, "01" on).
QString readInvertState(const QString &reply);
// The readout's clock: "04FF", 21 characters.
SettingFrame queryClock();
// The reader of its reply: year (two digits), month, day, hour, minute and second, each two
// characters as they came (shorter where the reply is cut).
QStringList readClock(const QString &reply);
// The Y-direction stitching location of kStitchingLength characters: 15 characters; the set
// frame echoes its first 11 characters.
SettingFrame queryStitching();
SettingFrame setStitching(const QString &location);
constexpr int kStitchingLength = 4;
// The reader of the query's reply: the location as it came.
QString readStitching(const QString &reply);

// ---- Grayscale ---------------------------------------------------------------------------

// The pixel store holds this many pixels; a reply announcing more is refused.
constexpr int kGrayCapacity = 20000;
// The echo of a pixel-line reply starts after ":" and the two address characters.
constexpr int kGrayEchoAt = 4;

// One sensor's pixel-line query: its frame, the reply's echo, where the pixel count and the
// first pixel stand (counted from 1), the characters of a reply besides its 2N pixel digits,
// the message shown when the reply fails its check, and whether input that waits at the port
// is dropped before the query goes out.
struct GrayReader
{
    QString direction;
    QString body;
    QString echo;
    int countAt = 0;
    int firstPixelAt = 0;
    int extraLength = 0;
    QString checkFailedText;
    // After a line that fails its check the save buttons are offered all the same (the Z
    // sensors' readers skip only the storing); the X and Y readers leave them disabled.
    bool savesAfterFailedCheck = false;
    bool discardFirst = true;

    // Characters of a reply announcing `count` pixels, CR LF included.
    int requiredLength(int count) const { return 2 * count + extraLength; }
    // Characters a reply has once its four count characters have all arrived.
    int countEnd() const { return countAt + 3; }
};

// The readers of "X", "Y", "Z1" and "Z2" in that order.
const QList<GrayReader> &grayReaders();
// The reader of a direction, or nullptr when no sensor has that name.
const GrayReader *grayReader(const QString &direction);
// The longest pixel line a reader takes: the full store in the longer frame of the Z sensors.
int longestGrayLine();

enum class GrayLineCheck {
    Ok,
    WrongEcho,   // the echo characters differ from the query's
    BadCount,    // the four count characters are not a hex number
    TooMany,     // more pixels announced than the store holds
    WrongLength, // the line is not 2N plus the frame characters long
    BadPixel,    // a pixel's two characters are not a hex number
};

struct GrayLine
{
    GrayLineCheck check = GrayLineCheck::WrongLength;
    // The announced count, -1 when it cannot be read.
    int count = -1;
    // Pixels 1 to N, 0 to 255 each; filled only when the line passes.
    QVector<qint16> pixels;

    bool ok() const { return check == GrayLineCheck::Ok; }
};

// The count a line announces, once its count characters are there: -1 while they have not
// all arrived or are not a hex number.
int grayLineCount(QStringView line, const GrayReader &reader);
// The reader of a whole pixel line (CR LF included): checked against the sensor's layout, its
// pixels read. Pure, for fuzzing.
GrayLine readGrayLine(QStringView line, const GrayReader &reader);

// ---- Calibration -------------------------------------------------------------------------

// The value query of a calibration measurement: X and Y ("2101FF"), or Z1 and Z2 ("2102FF").
// Its reply is taken within the value query's wait and has 27 or 29 characters.
SettingFrame measureReading(bool zDirection);
// The two fields of a measuring reply (the value reply's layout, at either length); nothing
// when it has neither length.
std::optional<ValueFields> readMeasuringReply(const QString &reply);
// Values in one calibration frame: measured value, then dial-gauge value, of 11 points.
constexpr int kCalibrationFrameValues = 22;
// Characters of one value field in a calibration frame.
constexpr int kCalibrationValueWidth = 8;
// The calibration points of one sensor: the command code ("6111", "6311", "780111",
// "781111"), the value fields in order, and "FF".
QString calibrationPointsBody(const QString &code, const QStringList &valueFields);
// The frame that writes them: the readout repeats it whole, taken within 10 seconds.
SettingFrame writeCalibrationPoints(const QString &code, const QStringList &valueFields);
// Characters of the whole frame of a code with 8-character fields, CR LF included; the readout
// repeats it with the same length (187 for the four-character codes, 189 for the six).
int calibrationFrameLength(const QString &code);
// 1-based position of value j (1 to 22) in such a frame and in its echo.
int calibrationValuePosition(const QString &code, int j);
// The reader of that frame and of its echo: the 22 value fields, each read with the number
// rule; empty when the text is not the frame's length. Pure, for fuzzing.
QList<double> calibrationFrameValues(const QString &code, const QString &text);

} // namespace commands

} // namespace velmora
