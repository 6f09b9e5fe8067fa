#pragma once

// The working table of the calibration window: the per-direction settings, the database file
// of a direction with its "Calibration" table, where that file lives, the value rule of its
// cells, and the load and save of the table from and to files the technician picks.
#include "link/database.h"
#include "link/filequestion.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace velmora {

class Prompter;

// What a calibration direction shows and works on.
struct CalibrationDirectionSettings
{
    QString direction;   // "X", "Y", "Z"
    QString caption;     // window caption, as it stands (calibrationCaptionText shows it)
    QString fileName;    // "XDirection.mdb"
    QString gridCaption; // "X_Direction", as it stands
    QStringList measuredFields;
};

// The settings of "X", "Y" or "Z" (compared exactly); nullptr for any other text.
const CalibrationDirectionSettings *calibrationDirectionSettings(const QString &direction);

inline const QString kCalibrationTableName = QStringLiteral("Calibration");
inline const QString kSnField = QStringLiteral("SN");
inline const QString kRuleField = QStringLiteral("Rule_Data");
inline const QString kCalibrationQuery = QStringLiteral("Select * from Calibration order by SN");
constexpr int kCalibrationPointCount = 11;
// As they stand; calibrationShownText() gives what is shown.
inline const QString kSomeDataEmptyText =
    QStringLiteral(QT_TRANSLATE_NOOP("CalibrationTable", "Some Data is empty, Please check!"));
inline const QString kSomeDataNotNumberText = QStringLiteral(
    QT_TRANSLATE_NOOP("CalibrationTable", "Some Data is not a number, Please check!"));

// The window caption of a direction, translated ("X向标定" as it stands).
QString calibrationCaptionText(const CalibrationDirectionSettings &settings);
// The instruction above the grid: the dial-gauge readings are typed in, the direction's
// measured fields are measured with the cell button.
QString calibrationHintText(const CalibrationDirectionSettings &settings);
// A text of this file's translations (context "CalibrationTable") as shown.
QString calibrationShownText(const QString &text);

// The table's fields in order: SN, Rule_Data, then the measured fields.
QStringList calibrationFields(const CalibrationDirectionSettings &settings);

// Creates the file at `path` (which must not exist) with the table and its 11 records, SN 0
// to 10, every other field empty. The measured fields follow from the file name: the last 14
// characters of the path, of those the first 10 ("XDirection", "YDirection", "ZDirection").
// False, with the store's reason, when a step fails.
bool CreateCalibrationDb(const QString &path, QString *reason = nullptr);
// The same fresh table with the direction's measured fields, whatever the file is named.
bool createCalibrationFile(const QString &path, const CalibrationDirectionSettings &settings,
                           QString *reason = nullptr);
// The most rows a loaded table may have: the calibration walks the first 11, a few more are a
// technician's spare rows, a table far longer is no calibration table.
constexpr int kMostCalibrationRows = 1000;
// The largest file taken as a calibration table: a table of that many rows is a few tens of
// kilobytes; a far larger file is something else and is not read through.
constexpr qint64 kLargestCalibrationFile = 16 * 1024 * 1024;

// The folder of the working files: the user's data folder "velmora" (~/.local/share/velmora),
// the same for the window and velmora-cli, never the program's own folder. Nothing is made.
QString calibrationFolder();
// Where older versions kept the working files: beside the program, and in the data folder of
// the earlier name ("VELMORA").
QStringList olderCalibrationFolders();
// Makes `folder` when missing and copies into it, once, each direction's working file it lacks
// from the first of `olderFolders` that has one; one line per file copied, naming both folders.
// The older files stay where they are.
QStringList prepareCalibrationFolder(const QString &folder,
                                     const QStringList &olderFolders = olderCalibrationFolders());

// A cell's stored value for a typed text: empty text (after blanks) is Null; otherwise the
// whole text must be a number that a 32-bit float holds (the store keeps it in single
// precision). False for any other text ("abc", "1.5x", "1e40").
bool calibrationCellValue(const QString &text, QVariant *stored);
// A stored value as the grid and the command line show it: the shortest text of its single
// precision value, "" for Null; text or a blob of a file from elsewhere as it holds it, with
// every character that is not printable ASCII shown as "?".
QString calibrationCellText(const QVariant &value);
// The number a stored cell holds: true for a stored number only, false for Null and for text or
// a blob (which are never taken as 0).
bool calibrationCellNumber(const QVariant &value, double *number);

// The open working table of one direction.
class CalibrationTable
{
public:
    // Opens `path`, creating it first (with the direction's fields) when it is missing. False
    // with a reason when neither
    // works; the table is then closed.
    bool open(const CalibrationDirectionSettings &settings, const QString &path);
    // Opens the same file again (after a load or save).
    bool reopen();
    void close() { m_db.close(); }
    bool isOpen() const { return m_db.isOpen(); }

    const CalibrationDirectionSettings &settings() const { return m_settings; }
    QString path() const { return m_path; }
    QString error() const { return m_error; }
    Database &database() { return m_db; }

    // The records in SN order, as the fit and the download read them.
    Database::RecordSet points() { return m_db.openRecordset(kCalibrationQuery); }
    // Row index in points() of the record with this SN, -1 when there is none.
    int rowOfSn(const Database::RecordSet &set, int sn) const;

private:
    CalibrationDirectionSettings m_settings;
    QString m_path;
    QString m_error;
    Database m_db;
};

// The save's target for a chosen name: ".mdb" appended unless the name ends in it already.
QString calibrationSaveTarget(const QString &chosen);
// Why a file cannot be loaded into this direction's table ("" when it can): missing, not a
// database, damaged (the database's own integrity check), no Calibration table (a view or
// anything else of that name is none), one without SN, Rule_Data or a measured field of the
// direction, or more than kMostCalibrationRows rows. The file is opened for reading only; the
// overload leaves it open in `db`.
// A cell of those fields that holds text or a blob is refused too ("Row 4: abc is not a number a
// cell holds.").
QString calibrationFileProblem(const QString &file, const CalibrationDirectionSettings &settings);
QString calibrationFileProblem(const QString &file, const CalibrationDirectionSettings &settings,
                               Database &db);
// Why a file cannot be worked on in place as the direction's table (velmora-cli's --table): as
// calibrationFileProblem(), and a file with a trigger is refused as well, since its edits would
// run the trigger (a load copies the rows and leaves the triggers behind).
QString calibrationWorkFileProblem(const QString &file,
                                   const CalibrationDirectionSettings &settings);

// Load: checks the chosen file, then builds a fresh working table of the direction from the
// file's rows, only SN, Rule_Data and the measured fields: no trigger, view, index or other
// table of the file reaches the working file. A file that does not fit, a value a cell cannot
// hold, or a replacement that fails shows a message naming the file and the reason and keeps
// the working file as it was. The table is open again afterwards in every case. "" (cancel)
// does nothing. Callers drop every model on the table's connection before.
bool loadCalibrationTable(CalibrationTable &table, const QString &chosen, Prompter &prompter);
// Save: copies the working file to calibrationSaveTarget(chosen), replacing a file of that name
// (the question before it is the file dialog's). A failed copy shows a message with the
// reason and leaves a file of that name as it was; the table is open again afterwards in every
// case. "" (cancel) does nothing. The file written, none when the copy failed.
WrittenFile saveCalibrationTable(CalibrationTable &table, const ChosenFile &chosen,
                                 Prompter &prompter);

} // namespace velmora
