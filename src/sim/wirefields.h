#pragma once

#include <QByteArray>

namespace sim {

// Text fields of command lines and replies as a readout writes and reads them. Kept inside the
// simulator so that it does not depend on the tool's own conversions, which it is there to test.

// Two upper-case hex digits of the low byte of a value.
QByteArray hexByte(int value);
// Upper-case hex digits of a value, zero-padded to `width`.
QByteArray hexField(int value, int width);
// Value of a hex text; -1 when any character is not a hex digit or the text is empty.
int parseHex(const QByteArray &text);
// Value of a text made only of decimal digits; -1 otherwise.
int parseDigits(const QByteArray &text);
// Decimal digits of a value, zero-padded to `width`.
QByteArray decimalField(int value, int width);
// A reading as the readout sends it: sign and "000.000", 8 characters below 1000 in size.
QByteArray readingField(double value);
// An offset as the offset commands carry it: sign and 7 characters with a floating point, 5, 4
// or 3 decimals for a rounded size under 10, under 100, or more; longer for 1000 or more.
QByteArray offsetField(double value);
// The number a signed field spells (sign, digits, point; stops at the first other character);
// false when it spells none.
bool parseSigned(const QByteArray &text, double *value);

} // namespace sim
