// The frames of the command catalogue with their reply and echo lengths.
#include "ops/commands.h"

namespace velmora::commands {

namespace {

QString onOff(bool on)
{
    return on ? QStringLiteral("01") : QStringLiteral("00");
}

} // namespace

SettingFrame setWire(const QString &diameterTenths, const QString &errorTenths,
                     bool selfCalibration)
{
    return {QStringLiteral("67") + diameterTenths + errorTenths + onOff(selfCalibration) +
                QStringLiteral("0000FF"),
            19};
}

SettingFrame setSwitch(bool on)
{
    return {QStringLiteral("75") + onOff(on) + QStringLiteral("FF"), 11, 7, true};
}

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
    SettingFrame frame{QString(), 21};
    frame.bodyWhenSent = [clock = std::move(clock)] {
        return clockBody(clock ? clock() : QDateTime::currentDateTime());
    };
    return frame;
}

SettingFrame setAutoReading(const QString &intervalCode)
{
    return {QStringLiteral("0501") + intervalCode + QStringLiteral("FF"), 19};
}

SettingFrame deleteRecords()
{
    return {QStringLiteral("25FF"), 9};
}

} // namespace velmora::commands
