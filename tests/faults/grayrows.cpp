// The fault rows of the grayscale reader with its data file: a read that fails leaves no file,
// or leaves the file that was there as it was; one that passes saves exactly what it printed.
#include "faultrows.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

namespace faults {

namespace {

const QByteArray kOlderFile = "an earlier file that a failed read must leave alone\n";

const QStringList kPixels{QStringLiteral("--pixels"), QStringLiteral("300")};

} // namespace

void addGrayRows()
{
    addColumns();
    const QString pixels = QStringLiteral("(\\d+ \\d+\\n){300}");
    const QString checkFailed = QStringLiteral("灰度数据位数不准确！\\n");
    // 300 pixels are a line of 613 characters, 0.64 s at 9600 baud; a line that stops fails
    // 2 s after its last character. A line that can no longer pass is cut at once.
    addRows(
        {QStringLiteral("--address"), QStringLiteral("5"), QStringLiteral("--yes"),
         QStringLiteral("gray"), QStringLiteral("x"), QStringLiteral("--data"), kFileArgument},
        {
            {"healthy readout", kSim, kPixels, -1, pixels, 0, 3},
            {"healthy readout, over an older file", kSim, kPixels, -1,
             pixels + QStringLiteral("File already exists, overwrite this file\\?\\n"), 0, 3, true},
            {"silent", kSim, kPixels + QStringList{"--silent"}, -1, kCommErrorLine, 1, 3.5, true},
            {"line cut short in its pixels", kSim, kPixels + QStringList{"--cut", "100"}, -1,
             kCommErrorLine, 1, 4, true},
            {"hang-up in the pixels", kSim, kPixels + QStringList{"--vanish-after", "300"}, -1,
             kCommErrorLine + kLost, 1, 2.5},
            {"wrong echo", kSim, kPixels + QStringList{"--wrong-echo", "4"}, -1, checkFailed, 1,
             2.5, true},
            {"count FFFF, then pixels without end",
             kPeer,
             {"--reply", ":0565FFFF", "--stream", "7F"},
             -1,
             checkFailed,
             1,
             2},
            {"pixel characters that are no hex digits",
             kPeer,
             {"--reply", ":0565000400GG7F80FF\\r\\n"},
             -1,
             checkFailed,
             1,
             2,
             true},
            // 2048 pixels: the line is cut at its 4109 characters. (The pseudo-terminal brings
            // them faster than the line would; a count near the store's 20000 takes 0.1 s to
            // 3 s, as the link sleeps a stretch whenever the driver has nothing waiting.)
            {"endless line without line feed",
             kPeer,
             {"--reply", ":05650800", "--stream", "7F"},
             -1,
             checkFailed,
             1,
             2},
            // 2000 pixels take 4.2 s: the peer dies in the middle of them.
            {"peer killed during the line",
             kSim,
             {"--pixels", "2000"},
             1500,
             kCommErrorLine + kLost,
             1,
             3,
             true},
        });
}

void writeOlderFile(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(kOlderFile), kOlderFile.size());
}

void checkGrayFile(const QString &path, bool fileBefore, const ChildRun &run)
{
    if (run.exitCode == 0) {
        // The file holds the pixels as they were printed, one row each.
        const QString answer = sqliteAnswer(
            path, QStringLiteral("PRAGMA integrity_check; SELECT sn || ' ' || hd FROM data "
                                 "ORDER BY sn;"));
        const QStringList printed = QString::fromUtf8(run.out)
                                        .split(QLatin1Char('\n'))
                                        .filter(QRegularExpression(QStringLiteral("^\\d+ \\d+$")));
        QCOMPARE(answer,
                 QStringLiteral("ok\n") + printed.join(QLatin1Char('\n')) + QLatin1Char('\n'));
        return;
    }
    if (!fileBefore) {
        QVERIFY2(!QFileInfo::exists(path), "a failed read made a data file");
        return;
    }
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), "a failed read removed the older file");
    QCOMPARE(file.readAll(), kOlderFile);
}

} // namespace faults
