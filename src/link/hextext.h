#pragma once

#include <QString>

namespace velmora {

// Decimal and hexadecimal texts of command lines and replies. They never fail: a text with no
// number reads 0 and characters that are not hex digits count as 0.

// Two upper-case hex digits of the number the text starts with ("5" -> "05", "256" -> "00").
QString HexByte(const QString &decimalText);
// Upper-case hex digits, at most two (the low byte of values of 256 and more).
QString DecToHex(const QString &decimalText);
// Decimal text of a hex text ("0A" -> "10", "" -> "0").
QString HexToDec(const QString &hexText);
// HexToDec with a leading "0" when the result has one digit ("05" -> "05").
QString HexToDecPadded(const QString &hexText);

} // namespace velmora
