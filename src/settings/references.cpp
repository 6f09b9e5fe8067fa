// Reading and setting references through the offsets.
#include "settings/references.h"

#include "link/link.h"
#include "link/numbers.h"
#include "link/printable.h"
#include "link/prompter.h"
#include "link/readvalues.h"
#include "link/translated.h"
#include "ops/address.h"
#include "settings/offsets.h"
#include "settings/readouttarget.h"

namespace velmora {

namespace {

// Converts between a reference and the offset the readout stores, by combining offset frames with
// a reading of the current position. Both the query and the set get that reading from
// currentValue, which hides that Z is read differently from X and Y. Each step depends on the one
// before, so a failed step ends the sequence with its message already shown.
constexpr int kFieldLength = 8;

// The current 8-character value of an axis, or nothing after "Comm Error". X and Y come from
// a value reading, whose failure must not pass for a value; Z from its own frame.
std::optional<QString> currentValue(const ReadoutTarget &target, const Instrument &instrument,
                                    Axis axis)
{
    if (axis == Axis::Z) {
        const std::optional<QString> reply = target.query(commands::readZ());
        if (!reply)
            return std::nullopt;
        const std::optional<ValueFields> fields = readValueReply(*reply);
        if (!fields) {
            target.prompter().message(commErrorText());
            return std::nullopt;
        }
        return fields->first;
    }
    if (!target.ready())
        return std::nullopt;
    const ValueReading reading =
        ReadValues(target.link(), instrument, addressNumber(target.address()));
    const QString value = axis == Axis::X ? reading.x : reading.y;
    if (value.size() != kFieldLength) {
        target.prompter().message(commErrorText());
        return std::nullopt;
    }
    return value;
}

} // namespace

QString referenceDifferenceWording(Axis axis)
{
    return axis == Axis::X
               ? QCoreApplication::translate("SettingsMessages",
                                             "The current value without reference is %1!")
               : QCoreApplication::translate("SettingsMessages",
                                             "The real value without corrention is %1!");
}

QString differenceText(double difference)
{
    return QString::number(difference, 'g', 15);
}

QString differenceText(const QString &reading, const QString &offset)
{
    return differenceText(leadingNumber(reading) - leadingNumber(offset));
}

QString referenceOffsetLine(Axis axis, const ReferenceReading &reading)
{
    return offsetWording(axis).arg(reading.offset);
}

QString referenceDifferenceLine(Axis axis, const ReferenceReading &reading)
{
    return referenceDifferenceWording(axis).arg(differenceText(reading.difference));
}

std::optional<ReferenceReading> queryReference(const ReadoutTarget &target,
                                               const Instrument &instrument, Axis axis,
                                               const FieldRead &read)
{
    const std::optional<QString> reply = target.query(commands::queryReferenceOffset(axis));
    if (!reply)
        return std::nullopt;
    const QString offset = commands::readOffset(axis, *reply);
    // The stored offset is in the box before the reading is taken, whatever that gives.
    if (read)
        read(printableReplyText(offset));
    const std::optional<QString> value = currentValue(target, instrument, axis);
    if (!value)
        return std::nullopt;
    ReferenceReading reading;
    reading.offset = printableReplyText(offset);
    reading.currentValue = printableReplyText(*value);
    reading.difference = leadingNumber(*value) - leadingNumber(offset);
    target.prompter().result(referenceOffsetLine(axis, reading),
                             referenceDifferenceLine(axis, reading));
    return reading;
}

bool setReference(const ReadoutTarget &target, const Instrument &instrument, Axis axis,
                  const QString &referenceText)
{
    Prompter &prompter = target.prompter();
    if (!target.ready())
        return false;
    if (fittingField(referenceText).isEmpty()) {
        prompter.message(translated("SettingsMessages", kReferenceInputErrorText));
        return false;
    }
    const std::optional<QString> cleared = target.query(commands::clearReferenceOffset(axis));
    if (!cleared)
        return false;
    target.link().WaitForInput(kReferenceSettleSeconds, 0);

    const std::optional<QString> value = currentValue(target, instrument, axis);
    if (!value)
        return false;
    const float offset = static_cast<float>(leadingNumber(referenceText)) -
                         static_cast<float>(leadingNumber(*value));
    const QString field = fittingField(QString::number(static_cast<double>(offset), 'g', 9));
    if (field.isEmpty()) {
        prompter.message(translated("SettingsMessages", kReferenceInputErrorText));
        return false;
    }

    if (axis == Axis::Z)
        target.link().WaitForInput(kReferenceZPauseSeconds, 0);
    const std::optional<Exchange> exchange = target.run(commands::setReferenceOffset(axis, field));
    if (!exchange)
        return false;
    if (!exchange->replied()) {
        prompter.message(commErrorText());
        return false;
    }
    if (!exchange->ok()) {
        prompter.message(setFailedText());
        return false;
    }
    prompter.message(
        QCoreApplication::translate(
            "SettingsMessages", "Set OK!The current value is %1, the Internal Offset Value is %2.")
            .arg(printableReplyText(*value), field));
    return true;
}

} // namespace velmora
