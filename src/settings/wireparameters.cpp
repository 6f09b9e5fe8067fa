// Setting and reading the wire parameters.
#include "settings/wireparameters.h"

#include "link/link.h"
#include "link/numbers.h"
#include "link/prompter.h"
#include "link/translated.h"
#include "ops/commands.h"
#include "ops/messagetext.h"
#include "settings/readouttarget.h"

#include <cmath>

namespace velmora {

namespace {

// Converts the wire parameters between box text in millimetres and the two-digit tenths sent on
// the line, and runs the exchanges that write and read them. On the way out, setWireParameters
// turns both boxes into fields with wireTenthsField before it sends anything. On the way in,
// wireParametersOf decodes the reply for the message and for the caller alike, so both get the
// same values.
const QString kTwoDigits = QStringLiteral("00");
constexpr int kFieldLength = 2;

} // namespace

QString wireTenthsField(const QString &millimetres)
{
    const std::optional<double> number = wholeNumber(millimetres);
    if (!number)
        return {};
    const float tenths = static_cast<float>(*number) * 10.0f;
    // Compares the text as typed, so "0" passes and any other spelling of zero is refused, "-0"
    // included.
    if (tenths == 0.0f && millimetres != QLatin1String("0"))
        return {};
    // A field of more than two digits, or with a sign, would lengthen the frame and shift the
    // fields after it.
    if (!std::isfinite(tenths) || tenths < 0.0f)
        return {};
    const QString field = formatPictureSingle(tenths, kTwoDigits);
    // Rounding can add a digit: 9.96 mm is 99.6 tenths, which the picture turns into "100", three
    // characters, so it is refused.
    return field.size() == kFieldLength ? field : QString();
}

bool selfCalibrationToWrite(bool chosen)
{
    return isUserEdition() || chosen;
}

bool setWireParameters(const ReadoutTarget &target, const QString &diameter,
                       const QString &permittedError, bool selfCalibration)
{
    Prompter &prompter = target.prompter();
    if (!target.ready())
        return false;
    const QString diameterField = wireTenthsField(diameter);
    if (diameterField.isEmpty()) {
        prompter.message(translated("SettingsMessages", kDiameterInputErrorText));
        return false;
    }
    const QString errorField = wireTenthsField(permittedError);
    if (errorField.isEmpty()) {
        prompter.message(translated("SettingsMessages", kPermittedErrorInputErrorText));
        return false;
    }
    const std::optional<Exchange> exchange =
        target.run(commands::setWire(diameterField, errorField, selfCalibration));
    if (!exchange)
        return false;
    if (!requireReply(*exchange, prompter))
        return false;
    prompter.message(translated("SettingsMessages", kWireSetOkText));
    return true;
}

WireParameters wireParametersOf(const QString &reply)
{
    const commands::WireReply fields = commands::readWire(reply);
    WireParameters read;
    const float diameter = static_cast<float>(leadingNumber(fields.diameterTenths)) / 10.0f;
    const float error = static_cast<float>(leadingNumber(fields.errorTenths)) / 10.0f;
    const QString oneDecimal = QStringLiteral("0.0");
    read.diameter = formatPictureSingle(diameter, oneDecimal);
    read.permittedError = formatPictureSingle(error, oneDecimal);
    read.selfCalibration = fields.selfCalibration == QLatin1String("01");
    return read;
}

QString wireQueryText(const WireParameters &read, bool userEdition)
{
    QString text = QCoreApplication::translate("SettingsMessages",
                                               "Diameter and permitted Error is set as %1mm, %2mm")
                       .arg(read.diameter, read.permittedError) +
                   kMessageLineBreak;
    if (!userEdition)
        text += translated("SettingsMessages",
                           read.selfCalibration ? kSelfCalibrationOnText : kSelfCalibrationOffText);
    return text;
}

QString wireQueryText(const QString &reply, bool userEdition)
{
    return wireQueryText(wireParametersOf(reply), userEdition);
}

std::optional<WireParameters> queryWireParameters(const ReadoutTarget &target)
{
    const std::optional<QString> reply = target.query(commands::queryWire());
    if (!reply)
        return std::nullopt;
    const WireParameters read = wireParametersOf(*reply);
    target.prompter().message(wireQueryText(read, isUserEdition()));
    return read;
}

} // namespace velmora
