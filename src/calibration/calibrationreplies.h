#pragma once

// The readout's replies to the calibration exchanges read apart from the link: the measuring
// reply (the value query's layout) and the echo of a download frame. Text in, values out.
#include <QList>
#include <QString>
#include <QStringList>

namespace velmora {

// The direction's value texts in a measuring reply: X as characters 8 to 15, Y as 16 to 23, Z as
// both (Z1 then Z2), each the readout's eight characters as they stand. Empty when the reply is
// not 27 or 29 characters long, the direction is not "X", "Y" or "Z", or a value is not a
// number a table cell takes (a character that is not printable ASCII never is).
QStringList calibrationReadingValues(const QString &reply, const QString &direction);

// The 22 value fields of a calibration frame of `code`, or of its echo, each read with the
// number rule; empty when the text is not that frame's length (187 characters for the
// four-character codes, 189 for the six).
QList<double> calibrationFrameValues(const QString &code, const QString &text);

// Whether `reply` takes over what `frame` sent: both have the frame's length and every value
// of the reply lies less than 0.01 from the value at its place in the frame, the two compared
// as the decimal numbers their texts write (5.010 is 0.01 from 5.000, a mismatch).
bool calibrationEchoAgrees(const QString &code, const QString &frame, const QString &reply);

} // namespace velmora
