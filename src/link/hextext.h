#pragma once

#include <QString>

namespace velmora {

// Decimal and hexadecimal texts of command lines and replies. They never fail: a text with no
// number reads 0 and characters that are not hex digits count as 0.

// Two upper-case hex digits of the number the text starts with ("5" -> "05", "256" -> "00").
QString HexByte(const QString &decimalText);
// Upper-case hex digits, at most two, of the leading number rounded halves to even: one digit
// for 0 to 15, two for 16 to 255, the low byte for 256 and more ("256" -> "00") and the low byte
// of the two's complement for negative values ("-1" -> "FF"); an infinite value gives "0".
QString DecToHex(const QString &decimalText);
// Decimal text of a hex text ("0A" -> "10", "ff" -> "255", "" -> "0"), summed in double
// precision: exact up to 13 digits, the nearest double written in full beyond, "inf" for a value
// past the double range (more than 256 digits after the first one that is not zero).
QString HexToDec(const QString &hexText);
// HexToDec with a leading "0" when the result has one digit ("05" -> "05").
QString HexToDecPadded(const QString &hexText);

// Value of one hex digit: 0 to 15, or -1 for any other character. Upper-case only when
// `upperOnly` (the readouts' replies carry upper-case digits).
int hexDigitValue(QChar c, bool upperOnly = false);

} // namespace velmora
