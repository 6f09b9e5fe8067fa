// The calibration fit and its messages.
#include "calibration/calibrationfit.h"

#include "calibration/calibrationtable.h"
#include "link/numbers.h"
#include "link/prompter.h"
#include "link/translated.h"

#include <cmath>

namespace velmora {

namespace {

// A cell as the fit takes it: a stored number; Null is empty, text or a blob is no number.
bool cellNumber(const QVariant &value, float *number)
{
    double d = 0;
    const bool ok = calibrationCellNumber(value, &d);
    *number = static_cast<float>(d);
    return ok;
}

bool isEmptyCell(const QVariant &value)
{
    // Emptiness is kept apart from "no number" because fitLine() answers the two with different
    // messages.
    return value.isNull() || !value.isValid();
}

LineFit failed(const QString &text)
{
    LineFit fit;
    fit.failure = text;
    return fit;
}

} // namespace

LineFit fitLine(const QList<QVariant> &xs, const QList<QVariant> &ys)
{
    constexpr int n = kCalibrationPointCount;
    if (xs.size() < n || ys.size() < n)
        return failed(calibrationShownText(kSomeDataEmptyText));
    float x[n];
    float y[n];
    for (int i = 0; i < n; ++i) {
        // Both cells are tested for emptiness before either is converted, so a row with a Null and
        // a text reports the empty one. Between rows, the first faulty row decides the message.
        if (isEmptyCell(xs[i]) || isEmptyCell(ys[i]))
            return failed(calibrationShownText(kSomeDataEmptyText));
        if (!cellNumber(xs[i], &x[i]) || !cellNumber(ys[i], &y[i]))
            return failed(calibrationShownText(kSomeDataNotNumberText));
    }
    // Every sum is kept in single precision after each addition, as the readouts' own
    // calibration software computes them; the figures then agree with it to the last digit.
    float sx = 0, sy = 0, sxy = 0, sxx = 0;
    for (int i = 0; i < n; ++i) {
        sx = static_cast<float>(double(sx) + x[i]);
        sy = static_cast<float>(double(sy) + y[i]);
        sxy = static_cast<float>(double(sxy) + double(x[i]) * y[i]);
        sxx = static_cast<float>(double(sxx) + double(x[i]) * x[i]);
    }
    // This 11 and the 10 under the nonlinear error follow from kCalibrationPointCount but are
    // written out, so a new point count must change all three.
    const double points = 11.0f;
    // For x = 0 to 10 the sums are sx = 55 and sxx = 385, so d = 11 * 385 - 55 * 55 = 1210. With y
    // = x, k becomes 1210 / 1210 = 1 and b becomes 0.
    const float d = static_cast<float>(points * sxx - double(sx) * sx);
    // Eleven equal readings of 2 give 11 * 44 - 22 * 22 = 0, and both divisions below would be by
    // zero.
    if (d == 0)
        return failed(translated("CalibrationFit", kFitNoSpreadText));
    LineFit fit;
    fit.k = static_cast<float>((points * sxy - double(sx) * sy) / d);
    fit.b = static_cast<float>((double(sy) * sxx - double(sx) * sxy) / d);
    float sse = 0;
    for (int i = 0; i < n; ++i) {
        const double r = double(y[i]) - (double(fit.k) * x[i] + fit.b);
        if (std::fabs(r) > fit.maxError)
            fit.maxError = static_cast<float>(std::fabs(r));
        sse = static_cast<float>(double(sse) + r * r);
        fit.residuals.append(r);
    }
    // The divisor is one less than the number of points: squared residuals summing to 0.00036 give
    // 0.006.
    fit.nonlinearError = std::sqrt(double(sse) / double(10.0f));
    // Very large cells can overflow the single-precision sums. A NaN in d is not equal to 0 and
    // passes the earlier test, so it is caught here, before any text is formatted.
    if (!std::isfinite(d) || !std::isfinite(fit.k) || !std::isfinite(fit.b) ||
        !std::isfinite(sse) || !std::isfinite(fit.maxError) || !std::isfinite(fit.nonlinearError))
        return failed(translated("CalibrationFit", kFitNotFiniteText));
    fit.ok = true;
    fit.line1 = QStringLiteral("X: Y=") + formatPictureSingle(fit.k, QStringLiteral("#0.0000")) +
                QStringLiteral("*X+(") + formatPictureSingle(fit.b, QStringLiteral("#0.000")) +
                QStringLiteral(")");
    fit.line2 = QCoreApplication::translate("CalibrationFit", "Nonlinear Error: %1, Max Error: %2")
                    .arg(formatPicture(fit.nonlinearError, QStringLiteral("0.000")),
                         formatPictureSingle(fit.maxError, QStringLiteral("0.000")));
    return fit;
}

QList<QVariant> fieldValues(const Database::RecordSet &set, const QString &field)
{
    QList<QVariant> values;
    // A missing column gives an empty list, which fitLine() then reports as empty data.
    if (set.indexOf(field) < 0)
        return values;
    for (int row = 0; row < set.rows.size(); ++row)
        values.append(set.value(row, field));
    return values;
}

QList<LineFit> fitCalibration(const Database::RecordSet &set, const QStringList &measuredFields,
                              Prompter &prompter)
{
    QList<LineFit> fits;
    const QList<QVariant> rule = fieldValues(set, kRuleField);
    for (const QString &field : measuredFields) {
        // The dial-gauge column is x and the measured column is y; swapping them would fit the
        // inverse line.
        fits.append(fitLine(rule, fieldValues(set, field)));
        prompter.message(fits.last().ok ? fits.last().message() : fits.last().failure);
        if (!fits.last().ok)
            break;
    }
    return fits;
}

} // namespace velmora
