#pragma once

// The one-page PDF calibration report: the table, the fitted lines with their errors and a
// chart of the residuals against the dial-gauge reading. Needs a QGuiApplication (fonts).
#include "link/filequestion.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace velmora {

class CalibrationTable;
class Prompter;
struct CalibrationReport;

// The residual axis of the report's chart: symmetric about 0, reaching the largest residual
// with a fifth to spare and at least kLeastResidualHalfSpan (a readout reads to 0.001 mm; a
// near-perfect fit's float noise is drawn as the flat line it is), with its ticks from the
// bottom up, each label written to the step's decimals.
constexpr double kLeastResidualHalfSpan = 0.005;
struct ResidualAxis
{
    double halfSpan = kLeastResidualHalfSpan;
    double step = 0;
    QList<double> ticks;
    QStringList labels;
};
ResidualAxis residualAxis(double largestResidual);

// Writes the report to `path` as a PDF page, or as a PNG picture of the page when the name ends
// in ".png"; false with the reason when the file cannot be written.
bool writeCalibrationReportPdf(const CalibrationReport &report, const QString &path,
                               QString *reason);

// The report of the working table for the readout at `address`: the fit's failure message when
// the table cannot be fitted, the overwrite question before an existing file, a message with
// the reason when writing fails, and "Calibration report saved: PATH" when it is written.
// ".pdf" is appended to a name ending in neither ".pdf" nor ".png". The file written, if any.
WrittenFile writeCalibrationReport(CalibrationTable &table, const QString &address,
                                   const ChosenFile &path, Prompter &prompter,
                                   const QDateTime &when = QDateTime::currentDateTime());
// The same report with the file chosen only once the table can be fitted: a table that
// cannot shows the fit's failure message and asks for no file; "" from `askFile` (a
// cancelled dialog) ends it without a message.
WrittenFile writeCalibrationReport(CalibrationTable &table, const QString &address,
                                   const std::function<ChosenFile()> &askFile, Prompter &prompter,
                                   const QDateTime &when = QDateTime::currentDateTime());

} // namespace velmora
