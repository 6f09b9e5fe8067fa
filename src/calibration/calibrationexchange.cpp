// Measuring into the calibration table and downloading its points to the readout.
#include "calibration/calibrationexchange.h"

#include "calibration/calibrationreplies.h"
#include "calibration/calibrationtable.h"
#include "link/link.h"
#include "link/numbers.h"
#include "link/prompter.h"
#include "ops/address.h"
#include "ops/commands.h"
#include "ops/portcheck.h"

namespace velmora {

namespace {

constexpr double kMeasureWaitSeconds = 1.5;
constexpr double kDownloadWaitSeconds = 10.0;
// Time for the last characters of a value reply at 9600 baud, with room for a slow adapter.
constexpr double kReplyTailSeconds = 0.1;

bool hasNumber(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return false;
    bool ok = false;
    value.toDouble(&ok);
    return ok;
}

} // namespace

QStringList measureCalibrationReading(Link &link, const QString &addressText,
                                      const QString &direction, Prompter &prompter)
{
    if (!calibrationDirectionSettings(direction))
        return {};
    if (!link.isOpen()) {
        prompter.message(kMeasureErrorText);
        return {};
    }
    if (!requireAddress(addressText, prompter))
        return {};
    const bool z = direction == QLatin1String("Z");
    link.discardInput();
    link.sendFrame(addressText, commands::calibrationReadingBody(z));
    link.WaitForInput(kMeasureWaitSeconds, commands::kCalibrationReadingShortLength);
    // Waiting for 27 characters alone would take a 29-character reply while its CR LF is still
    // on the line, and judge 28 characters; its last two come within a few milliseconds.
    if (link.InBufferCount() >= commands::kCalibrationReadingShortLength &&
        link.InBufferCount() < commands::kCalibrationReadingLength)
        link.WaitForInput(kReplyTailSeconds, commands::kCalibrationReadingLength);
    const QStringList values = calibrationReadingValues(link.Input(0), direction);
    if (values.isEmpty())
        prompter.message(kMeasureErrorText);
    return values;
}

QList<CalibrationStep> calibrationSteps(const QString &direction)
{
    if (direction == QLatin1String("X"))
        return {{QStringLiteral("6111"), QStringLiteral("X_Data"),
                 QStringLiteral("X向标定参数下载完毕！"), QStringLiteral("X向标定参数下载失败！")}};
    if (direction == QLatin1String("Y"))
        return {{QStringLiteral("6311"), QStringLiteral("Y_Data"),
                 QStringLiteral("Y向标定参数下载完毕！"), QStringLiteral("Y向标定参数下载失败！")}};
    if (direction == QLatin1String("Z"))
        return {
            {QStringLiteral("780111"), QStringLiteral("Z1_Data"),
             QStringLiteral("Z1向标定参数下载完毕！"), QStringLiteral("Z1向标定参数下载失败！")},
            {QStringLiteral("781111"), QStringLiteral("Z2_Data"),
             QStringLiteral("Z2向标定参数下载完毕！"), QStringLiteral("Z2向标定参数下载失败！")}};
    return {};
}

QString calibrationDownloadQuestion(const QString &direction, const QString &addressText)
{
    return QStringLiteral("The download replaces the %1-direction calibration of readout %2.\r\n"
                          "Download the calibration data?")
        .arg(direction)
        .arg(addressNumber(addressText));
}

QStringList calibrationValueFields(const Database::RecordSet &set, const QString &field)
{
    if (set.rows.size() < kCalibrationPointCount || set.indexOf(field) < 0 ||
        set.indexOf(kRuleField) < 0)
        return {};
    QStringList fields;
    for (int row = 0; row < kCalibrationPointCount; ++row) {
        const QVariant measured = set.value(row, field);
        const QVariant rule = set.value(row, kRuleField);
        if (!hasNumber(measured) || !hasNumber(rule))
            return {};
        fields << FormatSigned(measured.toDouble()) << FormatSigned(rule.toDouble());
    }
    return fields;
}

bool downloadCalibration(Link &link, const QString &addressText, const QString &direction,
                         const Database::RecordSet &set, Prompter &prompter)
{
    if (!readyToSend(link, addressText, prompter))
        return false;
    const QList<CalibrationStep> steps = calibrationSteps(direction);
    if (steps.isEmpty())
        return false;
    QList<QStringList> values;
    for (const CalibrationStep &step : steps) {
        values.append(calibrationValueFields(set, step.field));
        if (values.last().isEmpty()) {
            prompter.message(kSomeDataEmptyText);
            return false;
        }
    }
    if (!prompter.askDestructive(calibrationDownloadQuestion(direction, addressText)))
        return false;
    bool allOk = true;
    for (int s = 0; s < steps.size(); ++s) {
        const CalibrationStep &step = steps[s];
        bool ok = true;
        for (const QString &field : values[s])
            ok = ok && field.size() == commands::kCalibrationValueWidth;
        if (ok) {
            const int length = commands::calibrationFrameLength(step.code);
            link.discardInput();
            link.sendFrame(addressText, commands::calibrationPointsBody(step.code, values[s]));
            const QString frame = link.FrameText;
            link.WaitForInput(kDownloadWaitSeconds, length);
            ok = calibrationEchoAgrees(step.code, frame, link.Input(0));
        }
        prompter.message(ok ? step.okText : step.failedText);
        allOk = allOk && ok;
    }
    return allOk;
}

} // namespace velmora
