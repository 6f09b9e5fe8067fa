#pragma once

// Colours the tool chooses itself (a failure's text, a differing row), kept readable on the
// palette in use, light or dark: contrast as the web's accessibility guidelines compute it.
#include <QColor>
#include <QPalette>

namespace velmora {

// The contrast the texts the tool colours keep against their background, at least.
constexpr double kTextContrast = 4.5;

// 0 for black to 1 for white, as the eye weighs the channels.
double relativeLuminance(const QColor &colour);
// 1 (none) to 21 (black on white).
double contrastRatio(const QColor &a, const QColor &b);
// `wanted`, made lighter (on a dark background) or darker (on a light one) until it stands out
// from `background` by `minimum` to 1.
QColor readableOn(const QColor &wanted, const QColor &background, double minimum = kTextContrast);

// The text of a failed exchange: dark red on a light palette, a lighter red on a dark one.
QColor failureTextColour(const QPalette &palette);

// A row that differs: a red tint of the palette's base, and the text to write on it.
struct RowColours
{
    QColor background;
    QColor text;
};
RowColours differingRowColours(const QPalette &palette);

} // namespace velmora
