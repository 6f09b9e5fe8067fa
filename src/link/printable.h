#pragma once

#include <QString>

namespace velmora {

// Reply bytes are the readout's, not the tool's: before reply text reaches a list, a message box
// or a terminal, every character that is not printable ASCII (space to "~") becomes "?", so a
// line feed, a carriage return or an escape sequence cannot break a line or drive a terminal.
// Every other character and the length stay as they are.
QString printableReplyText(const QString &text);

} // namespace velmora
