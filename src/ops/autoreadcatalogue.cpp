// The frames of the automatic-reading window and their readers: the mode query, the record
// counters and the fetch of one stored record.
#include "ops/commands.h"

#include <QDate>
#include <QTime>

namespace velmora::commands {

namespace {

// ":", the address and the echoed code stand before the counters; the echoed slot besides
// before a record's fields.
constexpr int kFieldsIndex = 5;
constexpr int kRecordFieldsIndex = 9;
constexpr int kCounterWidth = 4;
constexpr int kRecordTimeWidth = 12;
constexpr int kRecordValueWidth = 8;

// "24" + the four-digit slot + "FF": the record of that slot.
const QString kRecordCode = QStringLiteral("24");
constexpr int kRecordSlotDigits = 4;
const QString kRecordBodyEnd = QStringLiteral("FF");

} // namespace

SettingFrame queryAutoReading()
{
    return SettingFrame{QStringLiteral("06FF"), 19}.withoutDiscard();
}

QStringList readAutoReading(const QString &reply)
{
    constexpr int kModeFields = 5;
    constexpr int kModeWidth = 2;
    QStringList fields;
    for (int i = 0; i < kModeFields; ++i)
        fields << reply.mid(kFieldsIndex + kModeWidth * i, kModeWidth);
    return fields;
}

SettingFrame queryRecordCounters()
{
    // The window's frames go out without dropping what waits at the port.
    return SettingFrame{QStringLiteral("22FF"), 21}.withoutDiscard();
}

RecordCountersReply readRecordCounters(const QString &reply)
{
    return {reply.mid(kFieldsIndex, kCounterWidth),
            reply.mid(kFieldsIndex + kCounterWidth, kCounterWidth),
            reply.mid(kFieldsIndex + 2 * kCounterWidth, kCounterWidth)};
}

SettingFrame fetchRecord(int slot, bool withZ)
{
    SettingFrame frame{kRecordCode +
                           QStringLiteral("%1").arg(slot, kRecordSlotDigits, 10, QLatin1Char('0')) +
                           kRecordBodyEnd,
                       withZ ? 57 : 41};
    frame.discardFirst = false;
    // x and y on every type, z1 and z2 besides on the three-direction instrument.
    frame.replyLengthByType = {41, 41, 57, 41};
    return frame;
}

QString recordSlotText(const QString &body)
{
    if (!body.startsWith(kRecordCode) ||
        body.size() != kRecordCode.size() + kRecordSlotDigits + kRecordBodyEnd.size())
        return {};
    return body.mid(kRecordCode.size(), kRecordSlotDigits);
}

RecordReply readRecord(const QString &reply, bool withZ)
{
    RecordReply record;
    record.timeField = reply.mid(kRecordFieldsIndex, kRecordTimeWidth);
    const auto pair = [&](int i) { return record.timeField.mid(2 * i, 2); };
    const QDate date = QDate::fromString(QStringLiteral("20") + pair(0) + QLatin1Char('-') +
                                             pair(1) + QLatin1Char('-') + pair(2),
                                         QStringLiteral("yyyy-MM-dd"));
    const QTime time =
        QTime::fromString(pair(3) + QLatin1Char(':') + pair(4) + QLatin1Char(':') + pair(5),
                          QStringLiteral("HH:mm:ss"));
    // Zone-less, as the readout's clock keeps it: no local-time gap can make it invalid.
    if (date.isValid() && time.isValid())
        record.time = QDateTime(date, time, Qt::UTC);
    const int valueCount = withZ ? 4 : 2;
    for (int i = 0; i < valueCount; ++i)
        record.values << reply.mid(kRecordFieldsIndex + kRecordTimeWidth + kRecordValueWidth * i,
                                   kRecordValueWidth);
    return record;
}

} // namespace velmora::commands
