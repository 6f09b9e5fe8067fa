#pragma once

// The wire parameters of a readout: diameter and permitted error in tenths of a millimetre as
// two digits each, and its automatic self calibration.
#include <QString>

namespace velmora {

class ReadoutTarget;

inline const QString kDiameterInputErrorText = QStringLiteral("Diameter Input Error");
inline const QString kPermittedErrorInputErrorText = QStringLiteral("Permitted Error Input Error");
inline const QString kWireSetOkText = QStringLiteral("Diameter Parameters Setted OK");
inline const QString kSelfCalibrationOnText =
    QStringLiteral("Auto Self Calibration Function is turned ON.");
inline const QString kSelfCalibrationOffText =
    QStringLiteral("Auto Self Calibration Function is turned OFF.");

// The two-digit field of a box in millimetres ("1.5" -> "15", "0" -> "00"), or an empty text
// when the box is refused: no number (other than exactly "0"), negative, 10 mm or more after
// rounding, or too large for single precision.
QString wireTenthsField(const QString &millimetres);

// Writes diameter, permitted error and self calibration; "Diameter Parameters Setted OK" when
// the reply arrives in full. True on success.
bool setWireParameters(const ReadoutTarget &target, const QString &diameter,
                       const QString &permittedError, bool selfCalibration);

// Reads the three settings and shows them in one message; the self-calibration sentence only
// in editions other than the field edition. True when the reply arrived.
bool queryWireParameters(const ReadoutTarget &target);

// The three settings of a query reply as the message shows them: diameter and permitted error
// with one decimal ("1.5"), self calibration on when the reply says "01".
struct WireReading
{
    QString diameter;
    QString permittedError;
    bool selfCalibration = false;
};
WireReading wireReading(const QString &reply);

// The message of a query reply.
QString wireQueryText(const QString &reply, bool userEdition);

} // namespace velmora
