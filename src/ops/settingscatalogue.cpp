// The frames of the settings windows with their reply and echo lengths.
#include "ops/commands.h"

#include "link/hextext.h"
#include "link/valuereply.h"

namespace velmora::commands {

namespace {

const QString kClosing = QStringLiteral("FF");
// ":", two address digits and "02" make five characters; the other two are the start of what
// follows the code, the new address.
constexpr int kAddressChangeEchoLength = 7;
constexpr double kAddressChangeWaitSeconds = 0.25;
// Index of the first field after ":", the address and a two-character code, or a
// four-character one.
constexpr int kAfterShortCode = 5;
constexpr int kAfterLongCode = 7;
constexpr int kStateWidth = 2;
constexpr int kOffsetWidth = 8;
// The reference's Z offset echoes ":", the address, "7805" and the field's first three
// characters only.
constexpr int kReferenceZEchoLength = 10;

} // namespace

SettingFrame changeAddress(const QString &newAddressText)
{
    // A reply length of 0 together with a wait means the whole quarter second is waited out and
    // whatever came is taken; the echo test then decides.
    SettingFrame frame{QStringLiteral("02") + HexByte(newAddressText) + kClosing, 0,
                       kAddressChangeEchoLength};
    frame.replyWaitSeconds = kAddressChangeWaitSeconds;
    frame.discardFirst = false;
    return frame;
}

SettingFrame queryWire()
{
    return SettingFrame{QStringLiteral("68FF"), 19}.withoutDiscard();
}

WireReply readWire(const QString &reply)
{
    // After ":", the address and the echoed code: three two-character fields.
    constexpr int kFieldsIndex = 5;
    constexpr int kWidth = 2;
    // The fields start at 5, 7 and 9. mid() past the end gives a short or empty string, so a reply
    // must have been found complete before its fields mean anything.
    return {reply.mid(kFieldsIndex, kWidth), reply.mid(kFieldsIndex + kWidth, kWidth),
            reply.mid(kFieldsIndex + 2 * kWidth, kWidth)};
}

SettingFrame querySwitch()
{
    return SettingFrame{QStringLiteral("76FF"), 11}.withoutDiscard();
}

QString readSwitchState(const QString &reply)
{
    return reply.mid(kAfterShortCode, kStateWidth);
}

SettingFrame queryOffset(Axis axis)
{
    // Z leaves the switch for the final return. The lengths follow from the layout: 5 characters
    // before the field, 8 in it and 4 after it give 17; Z's longer code adds 2, hence 19.
    switch (axis) {
    case Axis::X:
        return {QStringLiteral("72FF"), 17};
    case Axis::Y:
        return {QStringLiteral("74FF"), 17};
    case Axis::Z:
        break;
    }
    return {QStringLiteral("7806FF"), 19};
}

QString readOffset(Axis axis, const QString &reply)
{
    return reply.mid(axis == Axis::Z ? kAfterLongCode : kAfterShortCode, kOffsetWidth);
}

SettingFrame queryReferenceOffset(Axis axis)
{
    SettingFrame frame = queryOffset(axis);
    // For Y, input already waiting at the port is kept; X and Z drop it before sending.
    frame.discardFirst = axis != Axis::Y;
    return frame;
}

SettingFrame clearReferenceOffset(Axis axis)
{
    // Clearing is setting the offset to zero with a looser test: echo length 0 accepts a reply
    // that arrives in full, whatever it repeats. Z alone drops waiting input first.
    SettingFrame frame = setOffset(axis, QStringLiteral("+0.00000"));
    frame.echoLength = 0;
    frame.discardFirst = axis == Axis::Z;
    return frame;
}

SettingFrame setReferenceOffset(Axis axis, const QString &field)
{
    SettingFrame frame = setOffset(axis, field);
    // Z gets the shorter echo of 1 + 2 + 4 + 3 = 10 characters and keeps the discard setting from
    // setOffset(); the other axes keep the echo length and go out without a discard.
    if (axis == Axis::Z)
        frame.echoLength = kReferenceZEchoLength;
    else
        frame.discardFirst = false;
    return frame;
}

SettingFrame readZ()
{
    return SettingFrame{kReadZBody, kValueReplyLength}.withoutDiscard();
}

SettingFrame queryInvert(InvertTarget target)
{
    // Even sub-codes query: 02 the swap, 04 X, 06 Y, 08 Z.
    static const char *const kSubCodes[] = {"02", "04", "06", "08"};
    // The enumerator's number is the index into the table, so InvertTarget must keep the order
    // swap, X, Y, Z; a fifth target needs a fifth sub-code.
    return {QStringLiteral("77") + QLatin1String(kSubCodes[static_cast<int>(target)]) + kClosing,
            13};
}

SettingFrame queryClock()
{
    return SettingFrame{QStringLiteral("04FF"), 21}.withoutDiscard();
}

QStringList readClock(const QString &reply)
{
    QStringList parts;
    // Six two-character fields at 5, 7, 9, 11, 13 and 15, given as text in the order the reply has
    // them; nothing checks that they are digits.
    for (int i = 0; i < 6; ++i)
        parts << reply.mid(kAfterShortCode + 2 * i, 2);
    return parts;
}

SettingFrame queryStitching()
{
    return {QStringLiteral("7822FF"), 15};
}

QString readStitching(const QString &reply)
{
    return reply.mid(kAfterLongCode, kStitchingLength);
}

SettingFrame setStitching(const QString &location)
{
    // The echo of 11 covers ":", the address, the four-character code and four characters of the
    // location, so the readout must repeat the value as well as the code.
    return {QStringLiteral("7821") + location + kClosing, 15, 11};
}

QString readInvertState(const QString &reply)
{
    return reply.mid(kAfterLongCode, kStateWidth);
}

} // namespace velmora::commands
