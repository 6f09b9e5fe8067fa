// Measuring into the calibration table and downloading its points to the readout.
#include "calibration/calibrationexchange.h"

#include "calibration/calibrationreplies.h"
#include "calibration/calibrationtable.h"
#include "link/link.h"
#include "link/numbers.h"
#include "link/prompter.h"
#include "link/translated.h"
#include "ops/address.h"
#include "ops/commands.h"
#include "ops/exchange.h"
#include "ops/portcheck.h"

#include <QCoreApplication>

namespace velmora {

namespace {

// A message of the exchanges as shown.
QString shown(const QString &text)
{
    return translated("CalibrationExchange", text);
}

bool hasNumber(const QVariant &value)
{
    double number = 0;
    return calibrationCellNumber(value, &number);
}

} // namespace

QStringList measureCalibrationReading(Link &link, const QString &addressText,
                                      const QString &direction, Prompter &prompter)
{
    // An unknown direction leaves before any message. The port is tested next and the address
    // last, so a closed port is reported even when the address is wrong too.
    if (!calibrationDirectionSettings(direction))
        return {};
    if (!link.isOpen()) {
        prompter.message(shown(kMeasureErrorText));
        return {};
    }
    if (!requireAddress(addressText, prompter))
        return {};
    const bool z = direction == QLatin1String("Z");
    // The command only tells Z from the rest. X and Y share one reply, from which
    // calibrationReadingValues() takes the first value for X, the second for Y and both for Z.
    const Exchange reading = runFrame(link, addressText, commands::measureReading(z));
    const QStringList values = calibrationReadingValues(reading.reply, direction);
    if (values.isEmpty())
        prompter.message(shown(kMeasureErrorText));
    return values;
}

QList<CalibrationStep> calibrationSteps(const QString &direction)
{
    // The code selects the frame and is needed again to read its echo; the field names the
    // measured column. Z is the one direction with two steps, and their order here is the order of
    // sending.
    if (direction == QLatin1String("X"))
        return {
            {QStringLiteral("6111"), QStringLiteral("X_Data"),
             QStringLiteral(QT_TRANSLATE_NOOP("CalibrationExchange", "X向标定参数下载完毕！")),
             QStringLiteral(QT_TRANSLATE_NOOP("CalibrationExchange", "X向标定参数下载失败！"))}};
    if (direction == QLatin1String("Y"))
        return {
            {QStringLiteral("6311"), QStringLiteral("Y_Data"),
             QStringLiteral(QT_TRANSLATE_NOOP("CalibrationExchange", "Y向标定参数下载完毕！")),
             QStringLiteral(QT_TRANSLATE_NOOP("CalibrationExchange", "Y向标定参数下载失败！"))}};
    if (direction == QLatin1String("Z"))
        return {
            {QStringLiteral("780111"), QStringLiteral("Z1_Data"),
             QStringLiteral(QT_TRANSLATE_NOOP("CalibrationExchange", "Z1向标定参数下载完毕！")),
             QStringLiteral(QT_TRANSLATE_NOOP("CalibrationExchange", "Z1向标定参数下载失败！"))},
            {QStringLiteral("781111"), QStringLiteral("Z2_Data"),
             QStringLiteral(QT_TRANSLATE_NOOP("CalibrationExchange", "Z2向标定参数下载完毕！")),
             QStringLiteral(QT_TRANSLATE_NOOP("CalibrationExchange", "Z2向标定参数下载失败！"))}};
    return {};
}

QString calibrationDownloadQuestion(const QString &direction, const QString &addressText)
{
    return QCoreApplication::translate(
               "CalibrationExchange",
               "The download replaces the %1-direction calibration of readout %2.\r\n"
               "Download the calibration data?")
        .arg(direction)
        .arg(addressNumber(addressText));
}

QStringList calibrationValueFields(const Database::RecordSet &set, const QString &field)
{
    // Records past the eleventh are allowed and ignored; too few records or a missing column end
    // here.
    if (set.rows.size() < kCalibrationPointCount || set.indexOf(field) < 0 ||
        set.indexOf(kRuleField) < 0)
        return {};
    QStringList fields;
    for (int row = 0; row < kCalibrationPointCount; ++row) {
        const QVariant measured = set.value(row, field);
        const QVariant rule = set.value(row, kRuleField);
        // One bad cell discards the whole list, because downloadCalibration() takes an empty list
        // as the sign to refuse.
        if (!hasNumber(measured) || !hasNumber(rule))
            return {};
        // Eleven records give 22 texts in the order measured 1, rule 1, measured 2, rule 2 and so
        // on.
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
    // The fields of every step are collected before the question and the first frame, so a gap in
    // Z2_Data stops a Z download before Z1 is overwritten. Entry s belongs to steps[s].
    QList<QStringList> values;
    for (const CalibrationStep &step : steps) {
        values.append(calibrationValueFields(set, step.field));
        if (values.last().isEmpty()) {
            prompter.message(calibrationShownText(kSomeDataEmptyText));
            return false;
        }
    }
    if (!prompter.askDestructive(calibrationDownloadQuestion(direction, addressText)))
        return false;
    bool allOk = true;
    for (int s = 0; s < steps.size(); ++s) {
        const CalibrationStep &step = steps[s];
        bool ok = true;
        // One text of another width fails the step without sending its frame; the loop over the
        // steps still goes on.
        for (const QString &field : values[s])
            ok = ok && field.size() == commands::kCalibrationValueWidth;
        if (ok) {
            const Exchange echo =
                runFrame(link, addressText, commands::writeCalibrationPoints(step.code, values[s]));
            // The echo is compared with the frame as sent, not with the table, so rounding done by
            // FormatSigned does not count as a difference.
            ok = echo.replied() && calibrationEchoAgrees(step.code, echo.frame, echo.reply);
        }
        prompter.message(shown(ok ? step.okText : step.failedText));
        // A false result does not mean the readout is unchanged: for Z, the first step may have
        // been accepted and the second failed.
        allOk = allOk && ok;
    }
    return allOk;
}

} // namespace velmora
