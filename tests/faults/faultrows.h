#pragma once

// The fault suite's row tables: the columns every group shares, the rows of one group spread
// over the suite's shards, the programs a row runs, the texts several groups expect, and the
// groups whose command writes a file (each with what it checks in that file afterwards).
#include "childrun.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace faults {

inline const QString kSim = QStringLiteral("velmora-sim");
inline const QString kPeer = QStringLiteral("faultpeer");
// Stands in a row's command for the file the command works on, made afresh for every run.
inline const QString kFileArgument = QStringLiteral("{file}");
// Stands for a second file beside it, one the command reads (made by the row's group).
inline const QString kSecondFileArgument = QStringLiteral("{second}");
QString secondFileBeside(const QString &file);

// What the command line prints for the main window's port message after a lost port: the fixed
// text, then the reason on a line of its own.
inline const QString kLost =
    QStringLiteral("The Commport is error,please change!\\n"
                   "The port was disconnected or closed by the other side\\n");
inline const QString kCommErrorLine = QStringLiteral("Comm Error\\n");
// A value reply of readout 5, 29 characters, for the scripted peer.
inline const QString kValueReply = QStringLiteral(":052101+1.23400+2.34500FFFF\\r\\n");

// A program of the build (VELMORA_BIN_DIR).
QString binPath(const QString &name);

void addColumns();

struct Row
{
    const char *name;
    QString peer;
    QStringList peerArguments;
    int killAtMs;
    QString out;
    // -1: 0 or 1.
    int exitCode;
    double maxSeconds;
    // The command's file exists before the run (groups that write one say what it holds).
    bool fileBefore = false;
};

// The rows of this ctest entry's shard: VELMORA_FAULT_SHARD="i/n" keeps every n-th row starting
// at row i.
void addRows(const QStringList &command, const QList<Row> &rows);

// What the sqlite3 client prints for `sql` on the database file at `path`, opened read-only
// (so a missing file stays missing); its error text when it fails.
QString sqliteAnswer(const QString &path, const QString &sql);

// The groups of the commands that write a file (downloadrows.cpp, grayrows.cpp,
// calibrationrows.cpp). Each check runs after a row whose message, exit status and bounds held.
void addDownloadRows();
void checkRecordFile(const QString &path, const ChildRun &run);

void addGrayRows();
// A file of another program that lies where the pixels are to be saved.
void writeOlderFile(const QString &path);
void checkGrayFile(const QString &path, bool fileBefore, const ChildRun &run);

void addCalibrationMeasureRows();
void addCalibrationDownloadRows();
// A direction X working table of eleven rows, Rule_Data 0 to 10 and X_Data 0.012 above them.
void writeCalibrationTable(const QString &path);
// The table holds its eleven rows, the measured row's X_Data `measured` (as printed), or as it
// was before when `measured` is empty.
void checkMeasuredCell(const QString &path, const QString &measured);

// Loading a calibration file that is damaged or hostile in the way the row's name says.
void addCalibrationLoadRows();
// The file to be loaded, for the current row: a table whose measured row holds
// kLoadedMeasured, then spoilt as the row's name says.
void writeLoadedCalibrationFile(const QString &path);
// The working table afterwards: the loaded rows when the load was taken, as before otherwise;
// only the Calibration table in either case.
void checkLoadedWorkingTable(const QString &path, bool loaded);

} // namespace faults
