#pragma once

// The program is ending: set by Quit before the event loops are told to end, so the
// operations still unwinding show no more message boxes and their questions read as No.
namespace velmora {

void beginQuitting();
bool isQuitting();

} // namespace velmora
