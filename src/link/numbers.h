#pragma once

#include <QString>

namespace velmora {

// The one number rule of the tool: the number at the start of a text (leading blanks ignored,
// optional sign, digits with an optional decimal point and exponent); no number reads 0.
double leadingNumber(const QString &text);
// Nearest whole number, halves to the even neighbour (12.5 -> 12, 13.5 -> 14).
double roundHalfEven(double value);
// Formats with a digit picture ("00", "0.0", "0.00000", "000.000", "#0.0000", "#0.000",
// "0.000"): at least as many integer digits as the picture has "0" before its point, exactly its
// decimals, rounded halves away from zero; a negative value carries "-" in front.
QString formatPicture(double value, const QString &picture);
// The 8-character signed value field of offsets and references ("+1.23400", "-12.5000",
// "+150.000"), chosen on the value held in single precision.
QString signedValueField(const QString &text);
// "+" then "000.000" of a non-negative value, the picture alone of a negative one.
QString FormatSigned(double value);

} // namespace velmora
