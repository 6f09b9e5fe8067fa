#pragma once

#include <QString>

namespace velmora {

class Link;

// Asks the readout for its wire position and returns the display line
// "  X: xxxxxxxx  Y: yyyyyyyy  " (and "Z: zzzzzzzz" on the three-direction instrument),
// or " CommError" when the X/Y reply is not exactly 29 characters.
QString ReadValues(Link &link, int address);

} // namespace velmora
