#pragma once

// The value query and the layout of its reply, held here once: the value reading of the link
// sends it, and the command catalogue names it for the frames of the operations (the Z value
// of the references, the calibration measurement).
#include <QString>

#include <optional>

namespace velmora {

// The value queries: X and Y, and Z (Z1, Z2) on the three-direction instrument.
inline const QString kReadXYBody = QStringLiteral("2101FF");
inline const QString kReadZBody = QStringLiteral("2102FF");
// Characters of a value reply, CR LF included; some readouts answer a measurement with the
// shorter length, the fields standing where they stand in the longer one.
constexpr int kValueReplyLength = 29;
constexpr int kValueReplyShortLength = 27;
// How long a value query waits for its reply.
constexpr double kValueReplyWaitSeconds = 1.5;

// The two 8-character fields of a value reply (X and Y, or Z1 and Z2) as the readout sent
// them.
struct ValueFields
{
    QString first;
    QString second;
};

// The fields of a value reply, at characters 8 to 15 and 16 to 23; nothing when the reply is
// not kValueReplyLength characters long or, with `shortAccepted`, kValueReplyShortLength.
// Pure, for fuzzing.
std::optional<ValueFields> readValueReply(const QString &reply, bool shortAccepted = false);

} // namespace velmora
