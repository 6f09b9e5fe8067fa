#pragma once

// The inversion of each axis and the X/Y swap of a readout.
#include "ops/commands.h"

#include <QString>

namespace velmora {

class ReadoutTarget;

// What a query learned of a switch.
enum class SwitchState {
    NoReply, // "Comm Error" (or a check's message)
    Unknown, // a state other than "00" or "01": nothing shown
    Off,
    On
};

// The message a query shows for a switch's state.
QString invertMessage(InvertTarget target, bool on);

// Reads one switch and shows its state's message.
SwitchState queryInvert(const ReadoutTarget &target, InvertTarget which);
// Writes one switch: "Set OK!", "Set Failed!" or "Comm Error"; true for "Set OK!".
bool setInvert(const ReadoutTarget &target, InvertTarget which, bool on);

} // namespace velmora
