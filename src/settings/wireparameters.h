#pragma once

// The wire parameters of a readout: diameter and permitted error in tenths of a millimetre as
// two digits each, and its automatic self calibration.
#include <QCoreApplication>
#include <QString>

#include <optional>

namespace velmora {

class ReadoutTarget;

inline const QString kDiameterInputErrorText =
    QStringLiteral(QT_TRANSLATE_NOOP("SettingsMessages", "Diameter Input Error"));
inline const QString kPermittedErrorInputErrorText =
    QStringLiteral(QT_TRANSLATE_NOOP("SettingsMessages", "Permitted Error Input Error"));
inline const QString kWireSetOkText =
    QStringLiteral(QT_TRANSLATE_NOOP("SettingsMessages", "Diameter Parameters Setted OK"));
inline const QString kSelfCalibrationOnText = QStringLiteral(
    QT_TRANSLATE_NOOP("SettingsMessages", "Auto Self Calibration Function is turned ON."));
inline const QString kSelfCalibrationOffText = QStringLiteral(
    QT_TRANSLATE_NOOP("SettingsMessages", "Auto Self Calibration Function is turned OFF."));

// The two-digit field of a box in millimetres ("1.5" -> "15", "0" -> "00"), or an empty text
// when the box is refused: not a number as a whole ("1,5", "12abc", empty), zero written other
// than exactly "0", negative, 10 mm or more after rounding, or too large for single precision.
QString wireTenthsField(const QString &millimetres);

// The self calibration a set writes: the choice of the list, or on ("01") in the field
// edition, whose list is hidden and so cannot be changed from the "Yes" it opens with.
bool selfCalibrationToWrite(bool chosen);

// Writes diameter, permitted error and self calibration; "Diameter Parameters Setted OK" when
// the reply arrives in full. True on success.
bool setWireParameters(const ReadoutTarget &target, const QString &diameter,
                       const QString &permittedError, bool selfCalibration);

// The three settings as a query read them, as the window's boxes and list take them: the
// diameter and permitted error in millimetres with one decimal ("1.5", "0.3").
struct WireParameters
{
    QString diameter;
    QString permittedError;
    bool selfCalibration = false;
};

// The settings of a query reply (positions 6-7, 8-9 and 10-11; on only for exactly "01").
WireParameters wireParametersOf(const QString &reply);

// Reads the three settings and shows them in one message; the self-calibration sentence only
// in editions other than the field edition. The settings read, or nothing after "Comm Error".
std::optional<WireParameters> queryWireParameters(const ReadoutTarget &target);

// The message of the settings read, and of a query reply.
QString wireQueryText(const WireParameters &read, bool userEdition);
QString wireQueryText(const QString &reply, bool userEdition);

} // namespace velmora
