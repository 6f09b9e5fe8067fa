// The frames of the calibration window: the value query of a measurement and the frame that
// writes the calibration points of one sensor.
#include "ops/commands.h"

#include <QStringList>

namespace velmora::commands {

namespace {

// ":" and the two address digits in front of the body; "FF" and CR LF behind the values.
constexpr int kLeadIn = 3;
constexpr int kTrailer = 4;

} // namespace

QString calibrationReadingBody(bool zDirection)
{
    return zDirection ? QStringLiteral("2102FF") : QStringLiteral("2101FF");
}

QString calibrationPointsBody(const QString &code, const QStringList &valueFields)
{
    return code + valueFields.join(QString()) + QStringLiteral("FF");
}

int calibrationFrameLength(const QString &code)
{
    return kLeadIn + int(code.size()) + kCalibrationFrameValues * kCalibrationValueWidth + kTrailer;
}

int calibrationValuePosition(const QString &code, int j)
{
    return kLeadIn + int(code.size()) + (j - 1) * kCalibrationValueWidth + 1;
}

} // namespace velmora::commands
