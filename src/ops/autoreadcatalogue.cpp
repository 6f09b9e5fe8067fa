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
    return {QStringLiteral("24") + QStringLiteral("%1").arg(slot, 4, 10, QLatin1Char('0')) +
                QStringLiteral("FF"),
            withZ ? 57 : 41};
}

} // namespace velmora::commands
