#pragma once

// The correction switch and the stored offset of each axis, as the offset window reads and
// writes them; the reference window shares the switch and the offset frames.
#include "ops/commands.h"

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <optional>

namespace velmora {

class ReadoutTarget;

inline const QString kSwitchOnText =
    QStringLiteral(QT_TRANSLATE_NOOP("SettingsMessages", "Use Reference to Correct!"));
inline const QString kSwitchOffText =
    QStringLiteral(QT_TRANSLATE_NOOP("SettingsMessages", "Not Use Reference to Correct!"));
inline const QString kOffsetInputErrorText =
    QStringLiteral(QT_TRANSLATE_NOOP("SettingsMessages", "Offset Input Error"));

// Reads the correction switch and shows whether it is on; the state, or nothing after
// "Comm Error".
std::optional<bool> queryCorrectionSwitch(const ReadoutTarget &target);
// Writes the correction switch; true for "Set OK!".
bool setCorrectionSwitch(const ReadoutTarget &target, bool on);

// Told the field a query read before its outcome is shown: the window puts it into its box
// there, so the box holds what the result box or the message names.
using FieldRead = std::function<void(const QString &field)>;

// First line of the result box of an offset or reference query, %1 standing for the field:
// "The offset of Y-Direction is %1!".
QString offsetWording(Axis axis);

// Reads the stored offset of an axis, tells `read`, and shows it in the result box; the
// 8-character field (as the box shows it), or nothing after "Comm Error".
std::optional<QString> queryOffset(const ReadoutTarget &target, Axis axis,
                                   const FieldRead &read = {});
// Writes the box text as the axis's offset: "Offset Input Error" and nothing sent when the box
// is not a number as a whole or its field would not be 8 characters; then "Set OK!",
// "Set Failed!" or "Comm Error".
bool setOffset(const ReadoutTarget &target, Axis axis, const QString &boxText);

// The signed value field of a box text, or an empty text when the text is not a number as a
// whole ("1,5", "12abc", "abc", empty) or its field would not be 8 characters.
QString fittingField(const QString &text);

} // namespace velmora
