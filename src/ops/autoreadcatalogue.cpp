// The frames of the automatic-reading window: the mode query, the record counters and the
// fetch of one stored record.
#include "ops/commands.h"

namespace velmora::commands {

SettingFrame queryAutoReading()
{
    return {QStringLiteral("06FF"), 19};
}

SettingFrame queryRecordCounters()
{
    return {QStringLiteral("22FF"), 21};
}

SettingFrame fetchRecord(int slot, bool withZ)
{
    SettingFrame frame{QStringLiteral("24") +
                           QStringLiteral("%1").arg(slot, 4, 10, QLatin1Char('0')) +
                           QStringLiteral("FF"),
                       withZ ? 57 : 41};
    // x and y on every type, z1 and z2 besides on the three-direction instrument.
    frame.replyLengthByType = {41, 41, 57, 41};
    return frame;
}

} // namespace velmora::commands
