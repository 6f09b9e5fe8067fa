#pragma once

// Input that reaches the windows while an operation runs is dropped, not replayed: the waits of
// an exchange hold clicks and keys back, and without this they would all be delivered once the
// exchange ends (a click on "Immediate Reading" during a search would start readings after it).
namespace velmora {

// Delivers the user input waiting in the window system's queue to nobody but a Cancel button
// with a passage (windowkit/cancelpassage.h); everything else that waits (repaints, timers,
// port events) runs as usual.
void dropHeldUserInput();

} // namespace velmora
