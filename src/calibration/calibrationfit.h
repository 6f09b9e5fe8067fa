#pragma once

// The straight-line fit of the calibration points: dial-gauge reading against the readout's
// reading, every working value held as a 32-bit float (each step rounds there, which shows in the
// last digits of slope and intercept), with the nonlinear error (the spread about the line) and
// the largest residual.
#include "link/database.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QVariant>

namespace velmora {

class Prompter;

// As they stand; shown translated (context "CalibrationFit").
inline const QString kFitNoSpreadText = QStringLiteral(
    QT_TRANSLATE_NOOP("CalibrationFit", "All Rule_Data values are equal, no line can be fitted!"));
inline const QString kFitNotFiniteText = QStringLiteral(
    QT_TRANSLATE_NOOP("CalibrationFit", "The fit gives no finite result, please check the data!"));

struct LineFit
{
    bool ok = false;
    // The message shown when the fit fails; empty on success.
    QString failure;
    float k = 0;
    float b = 0;
    float maxError = 0;
    double nonlinearError = 0;
    // Residual of each point, Y - (k X + b).
    QList<double> residuals;
    // "X: Y=1.0000*X+(0.012)" and "Nonlinear Error: 0.006, Max Error: 0.018".
    QString line1;
    QString line2;
    QString message() const { return line1 + QStringLiteral("\r\n") + line2; }
};

// Fits the first 11 pairs (x: dial gauge, y: measured). Fewer than 11 pairs, or a Null among
// them, gives "Some Data is empty, Please check!"; text or a blob among them (a file from
// elsewhere) gives "Some Data is not a number, Please check!".
LineFit fitLine(const QList<QVariant> &x, const QList<QVariant> &y);

// The columns of a record set as the fit reads them (a missing field gives no values).
QList<QVariant> fieldValues(const Database::RecordSet &set, const QString &field);

// The fit of a direction's table: one fit of the measured field, for Z a second of Z2_Data.
// Each fit's message (or its failure) is shown; a failure ends the operation. Returns the fits
// made, the failing one last.
QList<LineFit> fitCalibration(const Database::RecordSet &set, const QStringList &measuredFields,
                              Prompter &prompter);

} // namespace velmora
