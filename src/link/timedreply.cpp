// Taking a reply after a fixed wait.
#include "link/timedreply.h"

#include "link/link.h"

namespace velmora {

namespace {

// Time for the last characters of a reply at 9600 baud, with room for a slow adapter.
constexpr double kReplyTailSeconds = 0.1;

} // namespace

QString takeReplyWithin(Link &link, double seconds, int length, int shortest)
{
    if (length <= 0) {
        link.WaitWhileOpen(seconds);
        return link.Input(0);
    }
    const bool shortAccepted = shortest > 0 && shortest < length;
    link.WaitForInput(seconds, shortAccepted ? shortest : length);
    // Waiting for the shortest reply alone would take a full one while its last characters
    // are still on the line; they come within a few milliseconds.
    if (shortAccepted && link.InBufferCount() >= shortest && link.InBufferCount() < length)
        link.WaitForInput(kReplyTailSeconds, length);
    return link.Input(0);
}

} // namespace velmora
