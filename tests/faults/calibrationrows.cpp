// The fault rows of calibration measuring and of the calibration download (editions other than
// USER), and what they leave in the working table.
#include "faultrows.h"

#include "calibration/calibrationtable.h"
#include "link/database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <cmath>

namespace faults {

namespace {

// The row measured into, and what its X_Data holds before.
constexpr int kMeasuredRow = 3;
constexpr double kMeasuredBefore = kMeasuredRow + 0.012;

QStringList calibrationCommand(const QStringList &action)
{
    return QStringList{QStringLiteral("--yes"),   QStringLiteral("--address"),
                       QStringLiteral("5"),       QStringLiteral("calibration"),
                       QStringLiteral("--table"), kFileArgument,
                       QStringLiteral("x")} +
           action;
}

} // namespace

void addCalibrationMeasureRows()
{
    addColumns();
    const QString measured = QStringLiteral("3\\t3\\t\\d+(\\.\\d+)?\\n");
    const QString failed = QStringLiteral("CommError\\n");
    // Measuring waits 1.5 s for the value reply's 27 characters, and 0.1 s more for the last
    // two of a 29-character one.
    addRows(calibrationCommand({QStringLiteral("measure"), QString::number(kMeasuredRow)}),
            {
                {"healthy readout", kSim, {}, -1, measured, 0, 2},
                {"silent", kSim, {"--silent"}, -1, failed, 1, 3},
                {"reply one character short", kSim, {"--cut", "1"}, -1, failed, 1, 2},
                {"reply three characters short", kSim, {"--cut", "3"}, -1, failed, 1, 3},
                {"late beyond the wait", kSim, {"--delay", "2000"}, -1, failed, 1, 3},
                // The reply is judged by its length and its values; its echo is not examined.
                {"wrong echo", kSim, {"--wrong-echo", "4"}, -1, measured, 0, 2},
                // Everything waiting is the reply: far more than a value reply.
                {"endless stream", kPeer, {"--stream", kValueReply}, -1, failed, 1, 2},
            });
}

void addCalibrationDownloadRows()
{
    addColumns();
    // The question before the download, answered by --yes.
    const QString asked = QStringLiteral("The download replaces the X-direction calibration of "
                                         "readout 5\\.\\nDownload the calibration data\\?\\n");
    const QString done = asked + QStringLiteral("X向标定参数下载完毕！\\n");
    const QString failed = asked + QStringLiteral("X向标定参数下载失败！\\n");
    // The frame's 187 characters go out 5 ms apart, about a second; an echo that does not come
    // whole is waited for 10 s.
    addRows(
        calibrationCommand({QStringLiteral("download")}),
        {
            {"healthy readout", kSim, {}, -1, done, 0, 3},
            {"silent", kSim, {"--silent"}, -1, failed, 1, 12.5},
            {"echo one character short", kSim, {"--cut", "1"}, -1, failed, 1, 12.5},
            // The units digit of the first measured value comes back as 9.
            {"wrong echo in a value", kSim, {"--wrong-echo", "11"}, -1, failed, 1, 3},
            {"value taken over 0.01 off", kSim, {"--calibration-change", "5"}, -1, failed, 1, 3},
            // Only the length and the 22 values of the echo are judged.
            {"wrong echo in the code", kSim, {"--wrong-echo", "4"}, -1, done, 0, 3},
            // The stream floods the port while the frame goes out.
            {"endless stream", kPeer, {"--stream", "XXXXXXXX"}, -1, failed, 1, 3},
        });
}

QString secondFileBeside(const QString &file)
{
    return QFileInfo(file).dir().filePath(QStringLiteral("loaded.mdb"));
}

namespace {

const QString kLoadedMeasured = QStringLiteral("7.5");

struct Spoiling
{
    const char *row;
    const char *sql;
    bool truncate;
};

// What each load row does to the file before it is loaded: statements one a line.
const Spoiling kSpoilings[] = {
    {"healthy file", "", false},
    {"trigger, index and table of its own",
     "CREATE TRIGGER wipe AFTER UPDATE ON Calibration BEGIN DELETE FROM Calibration; END\n"
     "CREATE INDEX bySn ON Calibration (SN)\nCREATE TABLE Notes (a)",
     false},
    {"truncated",
     "WITH RECURSIVE n(i) AS (SELECT 11 UNION ALL SELECT i + 1 FROM n WHERE i < 900) "
     "INSERT INTO Calibration SELECT i, i, i FROM n",
     true},
    {"view named Calibration",
     "ALTER TABLE Calibration RENAME TO Points\nCREATE VIEW Calibration AS SELECT * FROM Points",
     false},
    {"a million rows",
     "WITH RECURSIVE n(i) AS (SELECT 11 UNION ALL SELECT i + 1 FROM n WHERE i < 1000010) "
     "INSERT INTO Calibration (SN) SELECT i % 30000 FROM n",
     false},
    {"measured field missing", "ALTER TABLE Calibration DROP COLUMN X_Data", false},
    {"text in a cell", "UPDATE Calibration SET Rule_Data = 'ten' WHERE SN = 10", false},
};

} // namespace

void addCalibrationLoadRows()
{
    addColumns();
    // The tool's sentence, then the reasons one per line (a database's may be several).
    const QString refused = QStringLiteral("Cannot load .*\\n(.*\\n)+");
    // A file is read, never the line: the bound is the file's checks and copy.
    addRows(calibrationCommand({QStringLiteral("load"), kSecondFileArgument}),
            {
                {kSpoilings[0].row, kSim, {}, -1, QString(), 0, 3},
                {kSpoilings[1].row, kSim, {}, -1, QString(), 0, 3},
                {kSpoilings[2].row, kSim, {}, -1, refused, 1, 3},
                {kSpoilings[3].row, kSim, {}, -1, refused, 1, 3},
                {kSpoilings[4].row, kSim, {}, -1, refused, 1, 5},
                {kSpoilings[5].row, kSim, {}, -1, refused, 1, 3},
                {kSpoilings[6].row, kSim, {}, -1, refused, 1, 3},
            });
}

void writeLoadedCalibrationFile(const QString &path)
{
    writeCalibrationTable(path);
    const QString row = QString::fromLatin1(QTest::currentDataTag());
    for (const Spoiling &spoiling : kSpoilings) {
        if (row != QLatin1String(spoiling.row))
            continue;
        {
            velmora::Database db;
            QVERIFY2(db.open(path), qPrintable(db.lastError()));
            QSqlQuery query(db.connection());
            QVERIFY(query.exec(QStringLiteral("UPDATE Calibration SET X_Data = %1 WHERE SN = %2")
                                   .arg(kLoadedMeasured)
                                   .arg(kMeasuredRow)));
            for (const QString &sql : QString::fromLatin1(spoiling.sql).split(QLatin1Char('\n'))) {
                if (!sql.trimmed().isEmpty())
                    QVERIFY2(query.exec(sql), qPrintable(query.lastError().text()));
            }
        }
        if (spoiling.truncate) {
            QFile file(path);
            QVERIFY(file.resize(file.size() / 2));
        }
        return;
    }
    QFAIL("a load row without its spoiling");
}

void checkLoadedWorkingTable(const QString &path, bool loaded)
{
    checkMeasuredCell(path, loaded ? kLoadedMeasured : QString());
    QCOMPARE(sqliteAnswer(path, QStringLiteral("SELECT type || ' ' || name FROM sqlite_master"))
                 .trimmed(),
             QStringLiteral("table Calibration"));
}

void writeCalibrationTable(const QString &path)
{
    QString reason;
    QVERIFY2(
        velmora::createCalibrationFile(path, *velmora::calibrationDirectionSettings("X"), &reason),
        qPrintable(reason));
    velmora::Database db;
    QVERIFY2(db.open(path), qPrintable(db.lastError()));
    velmora::Database::RecordSet set = db.openRecordset(velmora::kCalibrationQuery);
    QCOMPARE(set.rows.size(), 11);
    for (int row = 0; row < set.rows.size(); ++row) {
        QVERIFY(db.setField(set, row, velmora::kRuleField, row));
        QVERIFY(db.setField(set, row, QStringLiteral("X_Data"), row + 0.012));
    }
}

void checkMeasuredCell(const QString &path, const QString &measured)
{
    const QStringList answer =
        sqliteAnswer(path, QStringLiteral("PRAGMA integrity_check; SELECT count(*) FROM "
                                          "Calibration; SELECT X_Data FROM Calibration WHERE "
                                          "SN = %1;")
                               .arg(kMeasuredRow))
            .split(QLatin1Char('\n'));
    QCOMPARE(answer.mid(0, 2), QStringList({QStringLiteral("ok"), QStringLiteral("11")}));
    // The cell holds single precision.
    const double expected = measured.isEmpty() ? kMeasuredBefore : measured.toDouble();
    bool ok = false;
    const double stored = answer.value(2).toDouble(&ok);
    QVERIFY2(ok && std::fabs(stored - expected) < 1e-4 * qMax(1.0, std::fabs(expected)),
             qPrintable(answer.join(QLatin1Char('|'))));
}

} // namespace faults
