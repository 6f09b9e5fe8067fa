// The frames of the calibration window and their readers: the value query of a measurement
// and the frame that writes the calibration points of one sensor.
#include "ops/commands.h"

#include "link/numbers.h"

#include <QStringList>

namespace velmora::commands {

namespace {

// ":" and the two address digits in front of the body; "FF" and CR LF behind the values.
constexpr int kLeadIn = 3;
constexpr int kTrailer = 4;
// The readout writes the points before it repeats them.
constexpr double kDownloadWaitSeconds = 10.0;

} // namespace

SettingFrame measureReading(bool zDirection)
{
    SettingFrame frame{zDirection ? kReadZBody : kReadXYBody, kValueReplyLength};
    frame.replyWaitSeconds = kValueReplyWaitSeconds;
    frame.shortestReplyLength = kValueReplyShortLength;
    return frame;
}

std::optional<ValueFields> readMeasuringReply(const QString &reply)
{
    return readValueReply(reply, true);
}

QString calibrationPointsBody(const QString &code, const QStringList &valueFields)
{
    return code + valueFields.join(QString()) + QStringLiteral("FF");
}

SettingFrame writeCalibrationPoints(const QString &code, const QStringList &valueFields)
{
    SettingFrame frame{calibrationPointsBody(code, valueFields), calibrationFrameLength(code)};
    frame.replyWaitSeconds = kDownloadWaitSeconds;
    return frame;
}

int calibrationFrameLength(const QString &code)
{
    return kLeadIn + int(code.size()) + kCalibrationFrameValues * kCalibrationValueWidth + kTrailer;
}

int calibrationValuePosition(const QString &code, int j)
{
    return kLeadIn + int(code.size()) + (j - 1) * kCalibrationValueWidth + 1;
}

QList<double> calibrationFrameValues(const QString &code, const QString &text)
{
    if (text.size() != calibrationFrameLength(code))
        return {};
    QList<double> values;
    values.reserve(kCalibrationFrameValues);
    for (int j = 1; j <= kCalibrationFrameValues; ++j)
        values << leadingNumber(
            text.mid(calibrationValuePosition(code, j) - 1, kCalibrationValueWidth));
    return values;
}

} // namespace velmora::commands
