// Reading and writing the correction switch and the offsets.
#include "settings/offsets.h"

#include "link/link.h"
#include "link/numbers.h"
#include "link/printable.h"
#include "link/prompter.h"
#include "link/translated.h"
#include "settings/readouttarget.h"

namespace velmora {

namespace {

// Characters of an offset field.
constexpr int kFieldLength = 8;

} // namespace

// Reads and writes the correction switch and the stored offset of each axis. Queries go through
// the target, extract the field from the reply and show it; writes return the target's verdict.
// Box text has to pass fittingField before it enters a frame, so an offset is sent only as a field
// of exactly kFieldLength characters.
std::optional<bool> queryCorrectionSwitch(const ReadoutTarget &target)
{
    const std::optional<QString> reply = target.query(commands::querySwitch());
    if (!reply)
        return std::nullopt;
    // Any state other than "00" counts as on.
    const bool on = commands::readSwitchState(*reply) != QLatin1String("00");
    target.prompter().message(translated("SettingsMessages", on ? kSwitchOnText : kSwitchOffText));
    return on;
}

bool setCorrectionSwitch(const ReadoutTarget &target, bool on)
{
    return target.set(commands::setSwitch(on));
}

QString offsetWording(Axis axis)
{
    switch (axis) {
    case Axis::X:
        return QCoreApplication::translate("SettingsMessages",
                                           "The reference of X-Direction is %1!");
    case Axis::Y:
        return QCoreApplication::translate("SettingsMessages", "The offset of Y-Direction is %1!");
    case Axis::Z:
        break;
    }
    return QCoreApplication::translate("SettingsMessages", "The offset of Z-Direction is %1!");
}

std::optional<QString> queryOffset(const ReadoutTarget &target, Axis axis, const FieldRead &read)
{
    const std::optional<QString> reply = target.query(commands::queryOffset(axis));
    if (!reply)
        return std::nullopt;
    const QString field = printableReplyText(commands::readOffset(axis, *reply));
    // `read` may be left out, and calling an empty std::function would throw.
    if (read)
        read(field);
    target.prompter().result(offsetWording(axis).arg(field), QString());
    return field;
}

QString fittingField(const QString &text)
{
    // Passing the number test is not enough: a number whose field comes out at, say, 9 characters
    // gives an empty text too.
    if (!wholeNumber(text))
        return {};
    const QString field = signedValueField(text);
    return field.size() == kFieldLength ? field : QString();
}

bool setOffset(const ReadoutTarget &target, Axis axis, const QString &boxText)
{
    // Checked before the text, so a refused target ends the call first and the input error appears
    // only when the target is ready.
    if (!target.ready())
        return false;
    const QString field = fittingField(boxText);
    if (field.isEmpty()) {
        target.prompter().message(translated("SettingsMessages", kOffsetInputErrorText));
        return false;
    }
    return target.set(commands::setOffset(axis, field));
}

} // namespace velmora
