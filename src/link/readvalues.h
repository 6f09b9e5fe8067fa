#pragma once

#include "link/instrument.h"
#include "link/valuereply.h"

#include <QString>

namespace velmora {

class Link;

// One value reading as its callers need it: the line the reading list shows and the value
// fields it was made from.
struct ValueReading
{
    // False when the X/Y reply, or on the three-direction instrument the Z reply, was not
    // exactly 29 characters.
    bool ok = false;
    // "  X: xxxxxxxx  Y: yyyyyyyy  " (and the Z part on the three-direction instrument), or
    // " CommError" when the X/Y reply failed. A failed Z reply keeps the X and Y fields in
    // place and shows "CommError" where the Z value stands.
    QString line;
    // The 8-character fields as the readout sent them (the line masks what is not printable);
    // empty where their reply failed.
    QString x, y, z1, z2;
    bool zFailed = false;
    // What the line showed about a failed reading that the line itself does not say: the
    // frame's echo in front of the reply, with nobody taking it off (kEchoSeenText); else "".
    QString note;
};

inline const QString kValueCommErrorLine = QStringLiteral(" CommError");
inline const QString kValueFieldError = QStringLiteral("CommError");

// Asks the readout at `address` for its wire position: X and Y with one command and, when the
// instrument has Z (the three-direction instrument), Z with a second.
ValueReading ReadValues(Link &link, const Instrument &instrument, int address);

// Asks the readout at `addressText` for its X and Y values once, with the value reading's wait:
// true when anything at all came back, so some readout answers at that address. What came is
// taken and dropped.
bool answersValueQuery(Link &link, const QString &addressText);

// How long one reading keeps the line busy, from the frames' pacing, the replies' line time
// and the pauses between them (the readout's own turnaround not counted). A readout that does
// not answer holds it for the whole reply wait: `answered` false means the first reply of the
// reading, and on the three-direction instrument the Z reply, did not come.
double readValuesSeconds(bool hasZ, bool answered);

// The reading made of the X/Y reply and, when the instrument has Z, the Z reply: the fields as
// sent, and the display line with every byte that is not printable ASCII shown as "?". Pure,
// for fuzzing.
ValueReading valueReading(const QString &xyReply, bool hasZ, const QString &zReply);

} // namespace velmora
