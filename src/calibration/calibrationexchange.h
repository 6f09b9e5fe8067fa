#pragma once

// The calibration window's exchanges with the readout: measuring one row (the readout's
// reading of the direction) and downloading the eleven point pairs of the table.
#include "link/database.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

namespace velmora {

class Link;
class Prompter;

// As it stands; shown translated (context "CalibrationExchange").
inline const QString kMeasureErrorText =
    QStringLiteral(QT_TRANSLATE_NOOP("CalibrationExchange", "CommError"));

// The readout's reading of a direction for one row: X or Y as one 8-character text, Z as the
// Z1 and Z2 texts. A closed port, a reply of any length but 27 or 29 or a value that is no
// number shows "CommError"; an address outside 1 to 249 "Address Error"; an unknown direction
// does nothing. Empty on every failure.
QStringList measureCalibrationReading(Link &link, const QString &addressText,
                                      const QString &direction, Prompter &prompter);

// One frame of a download: the sensor's code, the measured field and the step's messages.
struct CalibrationStep
{
    QString code;
    QString field;
    // As they stand; shown translated.
    QString okText;
    QString failedText;
};
// The steps of "X", "Y" or "Z" (Z1 then Z2); none for another text.
QList<CalibrationStep> calibrationSteps(const QString &direction);

// The question before a download: it names the direction and the readout whose calibration
// the download replaces. No is offered first.
QString calibrationDownloadQuestion(const QString &direction, const QString &addressText);

// The value fields of a step: for each of the first 11 records its measured value, then its
// dial-gauge value, as FormatSigned texts. Empty when a record or a value is missing.
QStringList calibrationValueFields(const Database::RecordSet &set, const QString &field);

// The download: the port and the address are checked, then a table with fewer than 11 records
// or an empty cell among them is refused ("Some Data is empty, Please check!") before anything
// is sent, then the question is asked (No ends it, nothing sent). Each step then sends its frame
// and judges the echo: a value field that is not 8 characters, a missing reply or one of another
// length, or a value that came back 0.01 or more away shows the step's failure message, otherwise
// its success message. For Z the second step runs whatever the first gave. True when every step
// succeeded.
bool downloadCalibration(Link &link, const QString &addressText, const QString &direction,
                         const Database::RecordSet &set, Prompter &prompter);

} // namespace velmora
