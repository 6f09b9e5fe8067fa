#pragma once

// The Y-direction stitching location of a readout: four characters.
#include <QCoreApplication>
#include <QString>

#include <functional>
#include <optional>

namespace velmora {

class ReadoutTarget;

inline const QString kLocationInputErrorText = QStringLiteral(
    QT_TRANSLATE_NOOP("SettingsMessages", "Location input error, pls input 4 numbers"));
inline const QString kStitchingSetOkText =
    QStringLiteral(QT_TRANSLATE_NOOP("SettingsMessages", "SetOK!"));

// The location a box text gives: blanks around it stripped, then exactly four printable ASCII
// characters other than ":" (which would start a new frame on the bus); empty when refused.
QString stitchingLocation(const QString &boxText);

// Reads the location, tells `read` (the window's box takes it), then shows it; the location
// (as the box shows it), or nothing after "Comm Error".
std::optional<QString> queryStitching(const ReadoutTarget &target,
                                      const std::function<void(const QString &)> &read = {});
// Writes the location: "Location input error, pls input 4 numbers" and nothing sent when the
// box is refused; then "SetOK!", "Set Failed!" or "Comm Error". True for "SetOK!".
bool setStitching(const ReadoutTarget &target, const QString &boxText);

} // namespace velmora
