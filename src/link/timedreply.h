#pragma once

// The reply that is taken by time rather than by count: the link waits a given time for the
// characters a reply has, or for the whole time, and then takes whatever is waiting.
#include <QString>

namespace velmora {

class Link;

// Waits up to `seconds` for `length` characters and takes all that waits then. With length 0
// the whole time passes (a lost port ends it early) and everything that came is taken. With
// 0 < shortest < length, a reply that has reached `shortest` characters when the first wait
// ends is given the short time its last characters need on the line to reach `length`.
QString takeReplyWithin(Link &link, double seconds, int length, int shortest = 0);

} // namespace velmora
