// Reading the measuring reply and the download echo of the calibration window.
#include "calibration/calibrationreplies.h"

#include "calibration/calibrationtable.h"
#include "link/numbers.h"
#include "link/printable.h"
#include "link/readvalues.h"
#include "ops/commands.h"
#include "ops/exchange.h"

#include <cmath>

namespace velmora {

namespace {

// Echoed values are judged at 0.01; the margin keeps a difference of exactly 0.01 between two
// three-decimal texts a mismatch although its binary difference may fall just below.
constexpr double kEchoTolerance = 0.01 - 1e-9;

} // namespace

QStringList calibrationReadingValues(const QString &reply, const QString &direction)
{
    if (!calibrationDirectionSettings(direction))
        return {};
    if (reply.size() != commands::kCalibrationReadingLength &&
        reply.size() != commands::kCalibrationReadingShortLength)
        return {};
    QStringList values;
    if (direction == QLatin1String("Y"))
        values << replyField(reply, kValueSecondAt, kValueFieldWidth);
    else
        values << replyField(reply, kValueFirstAt, kValueFieldWidth);
    if (direction == QLatin1String("Z"))
        values << replyField(reply, kValueSecondAt, kValueFieldWidth);
    for (QString &value : values) {
        QVariant stored;
        value = printableReplyText(value);
        if (!calibrationCellValue(value, &stored) || stored.isNull())
            return {};
    }
    return values;
}

QList<double> calibrationFrameValues(const QString &code, const QString &text)
{
    if (text.size() != commands::calibrationFrameLength(code))
        return {};
    QList<double> values;
    values.reserve(commands::kCalibrationFrameValues);
    for (int j = 1; j <= commands::kCalibrationFrameValues; ++j)
        values << leadingNumber(replyField(text, commands::calibrationValuePosition(code, j),
                                           commands::kCalibrationValueWidth));
    return values;
}

bool calibrationEchoAgrees(const QString &code, const QString &frame, const QString &reply)
{
    const QList<double> sent = calibrationFrameValues(code, frame);
    const QList<double> back = calibrationFrameValues(code, reply);
    if (sent.isEmpty() || back.isEmpty())
        return false;
    for (int j = 0; j < sent.size(); ++j) {
        if (!(std::fabs(back[j] - sent[j]) < kEchoTolerance))
            return false;
    }
    return true;
}

} // namespace velmora
