// Reading the measuring reply and the download echo of the calibration window.
#include "calibration/calibrationreplies.h"

#include "calibration/calibrationtable.h"
#include "link/numbers.h"
#include "link/printable.h"
#include "ops/commands.h"

#include <cmath>
#include <cstdlib>

namespace velmora {

namespace {

// Echoed values are judged as the decimal texts they are, in whole billionths: exact for the
// frame's three decimals and every plain 8-character field (seven decimals at most), within
// half a billionth for a field with an exponent. So 5.010 against 5.000 is the same 0.01 apart as
// 0.010 against 0.000, where a difference of binary fractions falls just below 0.01 at 5 and
// not at 0.
constexpr double kUnitsPerOne = 1e9;
constexpr qint64 kMismatchUnits = 10'000'000; // 0.01
// Far beyond any value a frame sends (under 1000): only an equal value agrees there.
constexpr double kLargestJudged = 1e6;

bool echoedValueAgrees(double sent, double back)
{
    if (!(std::fabs(sent) < kLargestJudged && std::fabs(back) < kLargestJudged))
        return sent == back;
    const qint64 difference = std::llround(back * kUnitsPerOne) - std::llround(sent * kUnitsPerOne);
    return std::llabs(difference) < kMismatchUnits;
}

} // namespace

QStringList calibrationReadingValues(const QString &reply, const QString &direction)
{
    if (!calibrationDirectionSettings(direction))
        return {};
    const std::optional<ValueFields> fields = commands::readMeasuringReply(reply);
    if (!fields)
        return {};
    QStringList values;
    if (direction == QLatin1String("Y"))
        values << fields->second;
    else
        values << fields->first;
    if (direction == QLatin1String("Z"))
        values << fields->second;
    for (QString &value : values) {
        QVariant stored;
        value = printableReplyText(value);
        if (!calibrationCellValue(value, &stored) || stored.isNull())
            return {};
    }
    return values;
}

bool calibrationEchoAgrees(const QString &code, const QString &frame, const QString &reply)
{
    const QList<double> sent = commands::calibrationFrameValues(code, frame);
    const QList<double> back = commands::calibrationFrameValues(code, reply);
    if (sent.isEmpty() || back.isEmpty())
        return false;
    for (int j = 0; j < sent.size(); ++j) {
        if (!echoedValueAgrees(sent[j], back[j]))
            return false;
    }
    return true;
}

} // namespace velmora
