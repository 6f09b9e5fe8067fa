#pragma once

// What the calibration report shows: the direction, the address, the moment, the eleven rows
// and the fits of the table with their residuals. Gathered without widgets, so the window and
// velmora-cli write the same report.
#include "calibration/calibrationfit.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace velmora {

class CalibrationTable;

struct CalibrationReport
{
    QString direction;
    QString caption;
    QString address;
    QDateTime when;
    QString file;
    QStringList fields;
    // The first 11 records as the grid shows them.
    QList<QStringList> rows;
    // The dial-gauge readings of the 11 points, for the chart.
    QList<double> rule;
    // One fit per measured field, named by it.
    QStringList fitFields;
    QList<LineFit> fits;
};

// The report of the table as it stands now. False, with the fit's failure message, when a fit
// cannot be made (an empty cell, fewer than 11 records, no spread).
bool gatherCalibrationReport(CalibrationTable &table, const QString &address, const QDateTime &when,
                             CalibrationReport *report, QString *failure);

} // namespace velmora
