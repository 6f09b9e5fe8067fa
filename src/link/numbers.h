#pragma once

#include <QString>

#include <optional>

namespace velmora {

// The one number rule of the tool and the fixed-width number texts built on it.

// The number at the start of a text: blanks (space, tab, CR, LF) ignored before and anywhere
// inside it ("- 5" reads -5, "1 2 3" 123, " 1 . 5" 1.5, "1 e 2" 100), an optional sign, digits
// with an optional decimal point and an optional exponent ("e" or "E", optional sign, at least
// one digit; "1e" and "1e+" read 1); ".5" reads 0.5; no number reads 0. Never
// NaN: a text too large for a double reads as +/-infinity, one too small as 0.
double leadingNumber(const QString &text);
// The number a typed text holds as a whole, for the boxes whose value goes to a readout:
// blanks (space, tab, CR, LF) around it, an optional sign, digits with an optional decimal
// point (at least one digit, ".5" and "5." included) and an optional exponent ("e" or "E",
// optional sign, at least one digit), and nothing else. The value is the one leadingNumber
// reads. No value for an empty or blank text, a decimal comma ("1,5"), text after the number
// ("12abc", "1e"), blanks inside it ("1 2", "- 5") or a second number.
std::optional<double> wholeNumber(const QString &text);
// Nearest whole number, halves to the even neighbour (12.5 -> 12, 13.5 -> 14). Independent of
// the floating-point rounding mode.
double roundHalfEven(double value);
// Formats with a digit picture ("00", "0.0", "0.00000", "000.000", "#0.0000", "#0.000",
// "0.000"): "0" is a digit always shown, "#" one shown only when significant, "." the point.
// The result has at least as many integer digits as the picture has "0" before its point and
// its decimals; rounded halves away from zero on the decimal text of the value written with 15
// significant digits, so 2.675 with "0.00" gives "2.68" although the double lies just below.
// A negative value carries "-" in front, unless every digit shown is zero (-0.0004 with "0.000"
// gives "0.000"). Infinite values give "inf" or "-inf", NaN gives "nan".
QString formatPicture(double value, const QString &picture);
// formatPicture of a value kept in single precision: rounds the shortest decimal text of the
// float, the text it was typed as (0.0185f with "0.000" gives "0.019", not "0.018").
QString formatPictureSingle(float value, const QString &picture);
// The 8-character signed value field of offsets and references ("+1.23400", "-12.5000",
// "+150.000"): the leading number of the text held in single precision, with 5, 4 or 3 decimals
// for a size under 10, under 100, or more. A value that rounds up into the next range takes
// that range (9.999996 -> "+10.0000"). The sign is that of the value held: a negative value
// that rounds to zero is "-0.00000", zero and minus zero are "+0.00000". Values of 1000
// or more in size (infinite included) do not fit: the text is then not 8 characters long,
// which is how callers tell.
QString signedValueField(const QString &text);
// "+" then "000.000" of a value that rounds to a non-negative one, the picture alone of a
// negative one: 8 characters for every value under 1000 in size ("+012.346", "-001.500"); a
// negative value that rounds to zero gives "+000.000".
QString FormatSigned(double value);

} // namespace velmora
