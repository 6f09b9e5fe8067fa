// Reading the fields of a value reply.
#include "link/valuereply.h"

namespace velmora {

namespace {

// ":", the address and the four characters of the query's code stand before the fields.
constexpr int kFirstFieldIndex = 7;
constexpr int kFieldWidth = 8;

} // namespace

std::optional<ValueFields> readValueReply(const QString &reply, bool shortAccepted)
{
    if (reply.size() != kValueReplyLength &&
        !(shortAccepted && reply.size() == kValueReplyShortLength))
        return std::nullopt;
    return ValueFields{reply.mid(kFirstFieldIndex, kFieldWidth),
                       reply.mid(kFirstFieldIndex + kFieldWidth, kFieldWidth)};
}

} // namespace velmora
