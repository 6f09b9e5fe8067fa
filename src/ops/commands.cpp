// The frames of the command catalogue with their reply and echo lengths.
#include "ops/commands.h"

namespace velmora::commands {

namespace {

// Gives the two-character state field that the wire, switch and invert frames share; their reply
// lengths count on that width.
QString onOff(bool on)
{
    return on ? QStringLiteral("01") : QStringLiteral("00");
}

// The reset's frame: the same one, sent once the input that waits has been dropped.
SettingFrame droppingWaitingInput(SettingFrame frame)
{
    // Overrides the withoutDiscard() of the builder that made the frame, so body and lengths stay
    // those of the window's own frame.
    frame.discardFirst = true;
    return frame;
}

} // namespace

SettingFrame setWire(const QString &diameterTenths, const QString &errorTenths,
                     bool selfCalibration)
{
    // The body has 14 characters when both fields have two digits; with ":", the address and CR LF
    // that makes the 19 of the reply.
    return SettingFrame{QStringLiteral("67") + diameterTenths + errorTenths +
                            onOff(selfCalibration) + QStringLiteral("0000FF"),
                        19}
        .withoutDiscard();
}

SettingFrame setWireInReset(const QString &diameterTenths, const QString &errorTenths,
                            bool selfCalibration)
{
    return droppingWaitingInput(setWire(diameterTenths, errorTenths, selfCalibration));
}

SettingFrame setSwitch(bool on)
{
    // The echo test covers 7 of the 11 characters: ":", two address characters, "75" and the
    // state, stopping before "FF".
    return SettingFrame{QStringLiteral("75") + onOff(on) + QStringLiteral("FF"), 11, 7, true}
        .withoutDiscard();
}

SettingFrame setSwitchInReset(bool on)
{
    return droppingWaitingInput(setSwitch(on));
}

// The lengths hold only for an 8-character field: for X, 3 + 2 + 8 gives the echo of 13, and "FF"
// and CR LF bring the reply to 17. Z has a code two characters longer, hence 15 and 19.
SettingFrame setOffset(Axis axis, const QString &field)
{
    switch (axis) {
    case Axis::X:
        return {QStringLiteral("71") + field + QStringLiteral("FF"), 17, 13};
    case Axis::Y:
        return {QStringLiteral("73") + field + QStringLiteral("FF"), 17, 13};
    case Axis::Z:
        break;
    }
    return {QStringLiteral("7805") + field + QStringLiteral("FF"), 19, 15};
}

SettingFrame setInvert(InvertTarget target, bool on)
{
    // Odd sub-codes set: 01 the swap, 03 X, 05 Y, 07 Z.
    static const char *const kSubCodes[] = {"01", "03", "05", "07"};
    return {QStringLiteral("77") + QLatin1String(kSubCodes[static_cast<int>(target)]) + onOff(on) +
                QStringLiteral("FF"),
            13, 9};
}

QString clockBody(const QDateTime &time)
{
    return QStringLiteral("03") + time.toString(QStringLiteral("yyMMdd")) +
           time.toString(QStringLiteral("HHmmss")) + QStringLiteral("FF");
}

SettingFrame setClock(std::function<QDateTime()> clock)
{
    // The body stays empty here because bodyWhenSent supplies it; runFrame() calls that just
    // before sending, so time spent on earlier frames does not make the clock late.
    SettingFrame frame{QString(), 21};
    frame.bodyWhenSent = [clock = std::move(clock)] {
        // An empty function falls back to the computer's local time.
        return clockBody(clock ? clock() : QDateTime::currentDateTime());
    };
    return frame.withoutDiscard();
}

SettingFrame setClockInReset(std::function<QDateTime()> clock)
{
    return droppingWaitingInput(setClock(std::move(clock)));
}

SettingFrame setAutoReading(const QString &intervalCode)
{
    return SettingFrame{QStringLiteral("0501") + intervalCode + QStringLiteral("FF"), 19}
        .withoutDiscard();
}

SettingFrame setAutoReadingInReset(const QString &intervalCode)
{
    return droppingWaitingInput(setAutoReading(intervalCode));
}

SettingFrame deleteRecords()
{
    return SettingFrame{QStringLiteral("25FF"), 9}.withoutDiscard();
}

SettingFrame deleteRecordsInReset()
{
    return droppingWaitingInput(deleteRecords());
}

} // namespace velmora::commands
