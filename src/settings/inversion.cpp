// Reading and writing the invert and swap switches.
#include "settings/inversion.h"

#include "link/prompter.h"
#include "settings/readouttarget.h"

#include <QCoreApplication>

namespace velmora {

// Reads and writes the switches for axis inversion and the X/Y swap, each named by an
// InvertTarget. A query turns the reply into a SwitchState and shows the message that
// invertMessage picks for it, while a set passes straight through to the target. No state is kept
// here, so callers rely on the returned value.
QString invertMessage(InvertTarget target, bool on)
{
    switch (target) {
    case InvertTarget::Swap:
        return on ? QCoreApplication::translate("SettingsMessages", "X and Y has swaped!")
                  : QCoreApplication::translate("SettingsMessages", "X and Y isn't swaped!");
    case InvertTarget::X:
        return on ? QCoreApplication::translate("SettingsMessages",
                                                "X direction invert function opened!")
                  : QCoreApplication::translate("SettingsMessages",
                                                "X direction invert function closed!");
    case InvertTarget::Y:
        return on ? QCoreApplication::translate("SettingsMessages",
                                                "Y direction invert function opened!")
                  : QCoreApplication::translate("SettingsMessages",
                                                "Y direction invert function closed!");
    case InvertTarget::Z:
        // Z is handled after the switch, so every path returns a text.
        break;
    }
    return on ? QCoreApplication::translate("SettingsMessages",
                                            "Z direction invert function opened!")
              : QCoreApplication::translate("SettingsMessages",
                                            "Z direction invert function closed!");
}

SwitchState queryInvert(const ReadoutTarget &target, InvertTarget which)
{
    const std::optional<QString> reply = target.query(commands::queryInvert(which));
    // A missing reply is kept apart from Unknown, which means that a reply came but its state was
    // not recognised.
    if (!reply)
        return SwitchState::NoReply;
    const QString state = commands::readInvertState(*reply);
    // Only the exact texts "00" and "01" count; another state returns before the message, so
    // nothing is shown for it.
    if (state != QLatin1String("00") && state != QLatin1String("01"))
        return SwitchState::Unknown;
    const bool on = state == QLatin1String("01");
    target.prompter().message(invertMessage(which, on));
    return on ? SwitchState::On : SwitchState::Off;
}

bool setInvert(const ReadoutTarget &target, InvertTarget which, bool on)
{
    return target.set(commands::setInvert(which, on));
}

} // namespace velmora
