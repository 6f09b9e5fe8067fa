// The CSV log of live readings: its lines, appending to a file that exists, and a file that
// cannot be written.
#include "readings/readinglog.h"
#include "readings/readinglogreader.h"

#include "filesizelimit.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace velmora;

Q_DECLARE_METATYPE(velmora::LiveReading)

namespace {

// 14:05:30 at UTC+02:00.
const QDateTime kTime(QDate(2024, 3, 15), QTime(14, 5, 30), QTimeZone(7200));

LiveReading reading(int type, LiveReading::Status status, const QString &x, const QString &y,
                    const QString &z1 = {}, const QString &z2 = {})
{
    LiveReading r;
    r.time = kTime;
    r.address = 5;
    r.instrumentType = type;
    r.hasZ = type == 3;
    r.x = x;
    r.y = y;
    r.z1 = z1;
    r.z2 = z2;
    r.status = status;
    return r;
}

QStringList fileLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

class TestReadingLog : public QObject
{
    Q_OBJECT
private slots:
    void lines_data();
    void lines();
    void readBackKeepsTheStatus();
    void newFileGetsHeader();
    void existingFileIsAppended();
    void fileThatCannotBeOpened();
    void writeFailureStopsTheLog();
    void fullInTheMiddleOfALine();
};

void TestReadingLog::lines_data()
{
    QTest::addColumn<LiveReading>("reading");
    QTest::addColumn<QString>("line");
    using S = LiveReading::Status;
    QTest::newRow("type 1") << reading(1, S::Ok, "+024.264", "+023.730")
                            << "2024-03-15T14:05:30+02:00,5,1,+024.264,+023.730,,,ok";
    QTest::newRow("type 1 failed")
        << reading(1, S::CommError, {}, {}) << "2024-03-15T14:05:30+02:00,5,1,,,,,CommError";
    QTest::newRow("type 3")
        << reading(3, S::Ok, "+024.264", "+023.730", "+015.754", "+018.734")
        << "2024-03-15T14:05:30+02:00,5,3,+024.264,+023.730,+015.754,+018.734,ok";
    QTest::newRow("type 3, Z failed")
        << reading(3, S::ZFailed, "+024.264", "+023.730")
        << "2024-03-15T14:05:30+02:00,5,3,+024.264,+023.730,,,Z failed";
    // A value that is not a number: the fields as received, and the status says so.
    QTest::newRow("not a number")
        << reading(1, S::NotANumber, "+02?.2X5", "+023.730")
        << "2024-03-15T14:05:30+02:00,5,1,+02?.2X5,+023.730,,,not a number";
    // Boundaries missed while a window held the readings: no values.
    QTest::newRow("missed") << reading(1, S::Missed, {}, {})
                            << "2024-03-15T14:05:30+02:00,5,1,,,,,missed while a window was open";
    // Type 4 has no Y: its field stays empty whatever the reply held there.
    QTest::newRow("type 4") << reading(4, S::Ok, "+001.000", "+002.000")
                            << "2024-03-15T14:05:30+02:00,5,4,+001.000,,,,ok";
    // The readout's own bytes: a comma or a quote in a field does not split the line.
    QTest::newRow("separator in a field")
        << reading(1, S::Ok, "+02,.\"64", "+023.730")
        << "2024-03-15T14:05:30+02:00,5,1,\"+02,.\"\"64\",+023.730,,,ok";
    // Bytes outside space to "~" as the bus traffic shows them, never raw in the file.
    QTest::newRow("control bytes in a field")
        << reading(1, S::Ok, QString::fromLatin1("+0\x1b[2J\r\n\x00\xe9", 10), "<23.730")
        << "2024-03-15T14:05:30+02:00,5,1,+0<1B>[2J<CR><LF><00><E9>,<3C>23.730,,,ok";
    LiveReading west = reading(1, S::Ok, "+1", "+2");
    west.time = QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5), QTimeZone(-16200));
    QTest::newRow("west of UTC") << west << "2024-01-02T03:04:05-04:30,5,1,+1,+2,,,ok";
    // UTC itself with its offset written out, as every log has it; milliseconds are not written.
    LiveReading utc = reading(1, S::Ok, "+1", "+2");
    utc.time = QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5, 678), Qt::UTC);
    QTest::newRow("UTC") << utc << "2024-01-02T03:04:05+00:00,5,1,+1,+2,,,ok";
    LiveReading zeroOffset = utc;
    zeroOffset.time = QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5), QTimeZone(0));
    QTest::newRow("offset 0") << zeroOffset << "2024-01-02T03:04:05+00:00,5,1,+1,+2,,,ok";
    // A line break in a field is written as the traffic shows it: the line stays one record.
    QTest::newRow("line break in a field")
        << reading(1, S::Ok, "+1\r\n", "+2") << "2024-03-15T14:05:30+02:00,5,1,+1<CR><LF>,+2,,,ok";
}

void TestReadingLog::lines()
{
    QFETCH(LiveReading, reading);
    QFETCH(QString, line);
    QCOMPARE(readingLogLine(reading), line);
}

void TestReadingLog::readBackKeepsTheStatus()
{
    using S = LiveReading::Status;
    const QList<LiveReading> written = {
        reading(1, S::Ok, "+024.264", "+023.730"),         reading(1, S::CommError, {}, {}),
        reading(3, S::ZFailed, "+024.264", "+023.730"),    reading(1, S::AddressError, {}, {}),
        reading(1, S::NotANumber, "+02?.2X5", "+023.730"), reading(1, S::Missed, {}, {}),
    };
    QString text = readingLogHeader() + QLatin1Char('\n');
    for (const LiveReading &r : written)
        text += readingLogLine(r) + QLatin1Char('\n');
    const ReadingLogContent content = parseReadingLog(text, QStringLiteral("log.csv"));
    QVERIFY2(content.readings, qPrintable(content.problem));
    QCOMPARE(content.readings->size(), written.size());
    for (int i = 0; i < written.size(); ++i) {
        QCOMPARE(content.readings->at(i).status, written.at(i).status);
        QCOMPARE(content.readings->at(i).x, written.at(i).x);
    }
}

void TestReadingLog::newFileGetsHeader()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("log.csv");
    ReadingLog log;
    QVERIFY2(log.open(path), qPrintable(log.reason()));
    QVERIFY(log.append(reading(1, LiveReading::Status::Ok, "+1", "+2")));
    // Flushed with each line: on disk while the log is still open.
    QCOMPARE(fileLines(path),
             QStringList({readingLogHeader(), "2024-03-15T14:05:30+02:00,5,1,+1,+2,,,ok"}));
}

void TestReadingLog::existingFileIsAppended()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("log.csv");
    {
        ReadingLog log;
        QVERIFY(log.open(path));
        QVERIFY(log.append(reading(1, LiveReading::Status::Ok, "+1", "+2")));
    }
    ReadingLog log;
    QVERIFY(log.open(path));
    QVERIFY(log.append(reading(1, LiveReading::Status::CommError, {}, {})));
    const QStringList lines = fileLines(path);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.count(readingLogHeader()), 1);
    QVERIFY(lines.at(1).endsWith(",ok"));
    QVERIFY(lines.at(2).endsWith(",CommError"));
}

void TestReadingLog::fileThatCannotBeOpened()
{
    QTemporaryDir dir;
    ReadingLog log;
    QVERIFY(!log.open(dir.path()));
    QVERIFY(!log.isOpen());
    QVERIFY(!log.reason().isEmpty());
    QVERIFY(log.failureMessage().contains(dir.path()));
    QVERIFY(log.failureMessage().contains(log.reason()));
    QVERIFY(!log.append(reading(1, LiveReading::Status::Ok, "+1", "+2")));
}

void TestReadingLog::writeFailureStopsTheLog()
{
    // A disk without room: the header cannot be written, so the open fails with the system's
    // reason. (/dev/full is a device, which the log refuses before it opens anything.)
    if (!FileSizeLimit::available())
        QSKIP("no file size limits on this system");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.csv"));
    ReadingLog log;
    {
        const FileSizeLimit limit(0);
        QVERIFY(limit.active());
        QVERIFY(!log.open(path));
    }
    QVERIFY(!log.isOpen());
    QVERIFY2(log.failureMessage().contains(path), qPrintable(log.failureMessage()));
    // The system's reason, not a buffer's "Unknown error".
    QCOMPARE(log.reason(), QStringLiteral("File too large"));
    ReadingLog device;
    QVERIFY(!device.open(QStringLiteral("/dev/full")));
    QCOMPARE(device.reason(), QStringLiteral("It is a device, not a regular file."));
}

// The disk fills in the middle of a line: the log stops with the reason and the file ends with
// the last whole line, so a later append or a reader of the CSV meets no torn record.
void TestReadingLog::fullInTheMiddleOfALine()
{
    if (!FileSizeLimit::available())
        QSKIP("no file size limits on this system");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.csv"));
    ReadingLog log;
    QVERIFY(log.open(path));
    QVERIFY(log.append(reading(1, LiveReading::Status::Ok, "+024.264", "+023.730")));
    const QByteArray whole = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    bool appended = true;
    {
        // Room for ten more characters: the next line goes out in part.
        const FileSizeLimit limit(whole.size() + 10);
        QVERIFY(limit.active());
        appended = log.append(reading(1, LiveReading::Status::Ok, "+024.265", "+023.731"));
    }
    QVERIFY(!appended);
    QVERIFY(!log.isOpen());
    QCOMPARE(log.reason(), QStringLiteral("File too large"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), whole);
    QVERIFY(whole.endsWith('\n'));
}

QTEST_GUILESS_MAIN(TestReadingLog)
#include "tst_readinglog.moc"
