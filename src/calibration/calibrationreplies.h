#pragma once

// The calibration window's judgement of the readout's replies, read by the catalogue's
// readers: the measuring reply as table values and the echo of a download frame. Text in,
// values out.
#include <QList>
#include <QString>
#include <QStringList>

namespace velmora {

// The direction's value texts in a measuring reply: X as characters 8 to 15, Y as 16 to 23, Z as
// both (Z1 then Z2), each the readout's eight characters as they stand. Empty when the reply is
// not 27 or 29 characters long, the direction is not "X", "Y" or "Z", or a value is not a
// number a table cell takes (a character that is not printable ASCII never is).
QStringList calibrationReadingValues(const QString &reply, const QString &direction);

// Whether `reply` takes over what `frame` sent: both have the frame's length and every value
// of the reply lies less than 0.01 from the value at its place in the frame, the two compared
// as the decimal numbers their texts write (5.010 is 0.01 from 5.000, a mismatch).
bool calibrationEchoAgrees(const QString &code, const QString &frame, const QString &reply);

} // namespace velmora
