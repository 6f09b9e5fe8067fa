// Gathering the calibration report's contents.
#include "calibration/calibrationreport.h"

#include "calibration/calibrationtable.h"

#include <QDir>
#include <QFileInfo>

namespace velmora {

// Builds the whole report from a single read of the points, so the fits, the shown cells and the
// chart's readings belong to the same records. The fits run before the rows, and the first one
// that fails ends the work. By then the report already has its heading fields and perhaps some
// fits, so a caller uses it only after true. Fits and rows are appended, which calls for a fresh
// report.
bool gatherCalibrationReport(CalibrationTable &table, const QString &address, const QDateTime &when,
                             CalibrationReport *report, QString *failure)
{
    const CalibrationDirectionSettings &settings = table.settings();
    const Database::RecordSet set = table.points();
    report->direction = settings.direction;
    report->caption = calibrationCaptionText(settings);
    report->address = address;
    report->when = when;
    report->file = QDir::toNativeSeparators(QFileInfo(table.path()).absoluteFilePath());
    report->fields = calibrationFields(settings);
    report->fitFields = settings.measuredFields;
    const QList<QVariant> rule = fieldValues(set, kRuleField);
    for (const QString &field : settings.measuredFields) {
        const LineFit fit = fitLine(rule, fieldValues(set, field));
        if (!fit.ok) {
            *failure = fit.failure;
            return false;
        }
        report->fits.append(fit);
    }
    for (int row = 0; row < kCalibrationPointCount; ++row) {
        QStringList texts;
        for (const QString &field : report->fields)
            texts << calibrationCellText(set.value(row, field));
        report->rows.append(texts);
        report->rule.append(rule[row].toDouble());
    }
    return true;
}

} // namespace velmora
