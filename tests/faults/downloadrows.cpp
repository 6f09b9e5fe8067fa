// The fault rows of the stored-record download, and what each leaves in its file: a database
// that opens, passes its integrity check and holds exactly the records the message counts, one
// hour apart as the readout took them.
#include "faultrows.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

namespace faults {

namespace {

// Five hourly records in a ring of 100: a healthy download takes under a second.
const QStringList kRing{QStringLiteral("--ring"), QStringLiteral("100,0,5")};

// The counter reply of that ring and a record reply of the scripted peer, at readout 5.
const QString kCounterReply = QStringLiteral(":0522010000000005FF\\r\\n");

// Taken on 15 March 2024 at the hour given.
QString recordReply(int hour)
{
    return QStringLiteral(":05240000240315") +
           QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0')) +
           QStringLiteral("0000+001.250-002.500FF\\r\\n");
}

QString records(int from, int count)
{
    QString text;
    for (int hour = from; hour < from + count; ++hour)
        text += recordReply(hour);
    return text;
}

// Faults that hit only the reply after `replies` good ones (the counter reply is the first).
QStringList onReply(int replies, const QStringList &fault)
{
    return kRing + fault +
           QStringList{QStringLiteral("--fault-after"), QString::number(replies),
                       QStringLiteral("--fault-count"), QStringLiteral("1")};
}

// A completed download prints nothing on standard output: its label goes to standard error.
const QString kCompleted;

// The second line of "Comm Error" for counters that are no ring.
QString refused(const QString &fields, const QString &reason)
{
    return QStringLiteral("Record counters received: %1 \\(refused: %2\\)\\.\\n")
        .arg(fields, reason);
}

QString missing(const QString &received)
{
    return received + QStringLiteral(" records have been received, Comm Error\\n");
}

QString badRecord(const QString &slot, int received)
{
    return QStringLiteral(
               "The record in slot %1 has no valid date and time \\(\"[ -~]{12}\"\\)\\.\\n"
               "%2 records have been received\\.\\n")
        .arg(slot)
        .arg(received);
}

} // namespace

void addDownloadRows()
{
    addColumns();
    const QString noCounters = QStringLiteral("Comm Error\\nNo Data\\n");
    // Line time: the counter reply 30 ms, a record about 60 ms; a missing reply fails 2 s after
    // its last byte.
    addRows(
        {QStringLiteral("--address"), QStringLiteral("5"), QStringLiteral("download"),
         kFileArgument},
        {
            {"healthy readout", kSim, kRing, -1, kCompleted, 0, 3},
            {"record reply silent", kSim, onReply(3, {"--silent"}), -1, missing("2"), 1, 4.5},
            {"record reply cut short", kSim, onReply(3, {"--cut", "5"}), -1, missing("2"), 1, 4.5},
            {"record reply garbage", kSim, onReply(3, {"--garbage"}), -1, badRecord("0002", 2), 1,
             3},
            {"record reply late within the wait", kSim, onReply(3, {"--delay", "1000"}), -1,
             kCompleted, 0, 3.5},
            {"record reply late beyond the wait", kSim, onReply(3, {"--delay", "3000"}), -1,
             missing("2"), 1, 4.5},
            {"counter reply silent", kSim, onReply(0, {"--silent"}), -1, noCounters, 1, 4},
            // Garbage counters describe no ring: nothing is fetched and no file made.
            {"counter reply garbage", kSim, onReply(0, {"--garbage"}), -1,
             kCommErrorLine +
                 refused("ring size \"[ -~]{4}\", first \"[ -~]{4}\", end \"[ -~]{4}\"",
                         "the ring size is 0"),
             1, 2},
            {"counters of ring size 0",
             kPeer,
             {"--reply", QStringLiteral(":0522000000100015FF\\r\\n")},
             -1,
             kCommErrorLine +
                 refused("ring size \"0000\", first \"0010\", end \"0015\"", "the ring size is 0"),
             1,
             2},
            {"negative first counter",
             kPeer,
             {"--reply", QStringLiteral(":05220100-0070015FF\\r\\n")},
             -1,
             kCommErrorLine + refused("ring size \"0100\", first \"-007\", end \"0015\"",
                                      "the first counter is negative"),
             1,
             2},
            // The line is lost right after the third record: that record is in the file.
            {"hang-up right after a record",
             kPeer,
             {"--reply", kCounterReply, "--reply", recordReply(8), "--reply", recordReply(9),
              "--reply", recordReply(10), "--hang-up-after", QString::number(21 + 3 * 41)},
             -1,
             missing("3") + kLost,
             1,
             2},
            // The counters came, the reply's end did not: the download goes on with them.
            {"counter reply cut short after its counters", kSim, onReply(0, {"--cut", "4"}), -1,
             kCommErrorLine, 0, 4},
            {"endless stream after the counters",
             kPeer,
             {"--reply", kCounterReply, "--stream", "XXXXXXXX"},
             -1,
             badRecord("0000", 0),
             1,
             2},
            {"endless stream of records",
             kPeer,
             {"--reply", kCounterReply, "--stream", records(8, 5)},
             -1,
             kCompleted,
             0,
             2},
            {"binary noise after the counters",
             kPeer,
             {"--reply", kCounterReply, "--noise-stream"},
             -1,
             badRecord("0000", 0),
             1,
             2},
            // Noise read as counters: most often no ring; else its records have no date.
            {"endless binary noise",
             kPeer,
             {"--noise-stream"},
             -1,
             "(Comm Error\\n(Record counters received: [^\\n]*\\n)?|(Comm Error\\n)?No Data\\n|" +
                 badRecord("\\d{4}", 0) + ")",
             1,
             2},
            {"half a record then hang-up",
             kPeer,
             {"--reply", kCounterReply, "--reply", recordReply(8), "--reply", recordReply(9),
              "--reply", recordReply(10), "--hang-up-after", QString::number(21 + 41 + 41 + 20)},
             -1,
             missing("2") + kLost,
             1,
             2},
            {"simulated readout hangs up in a record", kSim,
             kRing + QStringList{"--vanish-after", "20", "--fault-after", "3"}, -1,
             missing("2") + kLost, 1, 2},
            // Each reply 0.3 s late: the peer dies after one or two records.
            {"peer killed mid-download", kSim, kRing + QStringList{"--delay", "300"}, 1000,
             missing("[0-4]") + kLost, 1, 3},
        });
    // Type 3 chosen against a type 1 readout: its 41-character records say which type it is.
    addRows(
        {QStringLiteral("--type"), QStringLiteral("3"), QStringLiteral("--address"),
         QStringLiteral("5"), QStringLiteral("download"), kFileArgument},
        {
            {"type 3 chosen, type 1 readout", kSim, kRing + QStringList{"--type", "1"}, -1,
             missing("0") + QStringLiteral("the reply fits instrument type 1: check the Instrument "
                                           "Type\\n"),
             1, 4.5},
        });
    // Type 1 chosen against a type 3 readout: its 57-character records say so before a record
    // is stored from their first 41.
    addRows(
        {QStringLiteral("--address"), QStringLiteral("5"), QStringLiteral("download"),
         kFileArgument},
        {
            {"type 1 chosen, type 3 readout", kSim, kRing + QStringList{"--type", "3"}, -1,
             missing("0") + QStringLiteral("the reply fits instrument type 3: check the Instrument "
                                           "Type\\n"),
             1, 4.5},
        });
}

void checkRecordFile(const QString &path, const ChildRun &run)
{
    // A failure's message on standard output, else the progress on standard error.
    QString printed = QString::fromUtf8(run.out);
    if (!printed.contains(QLatin1String("records have been received")))
        printed = QString::fromUtf8(run.err);
    // The last count printed: the label's final text, or the count a failure message gives.
    QRegularExpressionMatchIterator counts =
        QRegularExpression(QStringLiteral("(\\d+) records have been received"))
            .globalMatch(printed);
    QString received;
    while (counts.hasNext())
        received = counts.next().captured(1);
    if (received.isEmpty()) {
        QVERIFY2(!QFileInfo::exists(path), "a download that received nothing made a file");
        return;
    }
    // Integrity, the count, no empty field, and every record an hour after the one before it
    // (a record lost, doubled or taken from the wrong reply breaks the chain).
    const QString answer = sqliteAnswer(
        path,
        QStringLiteral("PRAGMA integrity_check; SELECT count(*) FROM data;"
                       "SELECT count(*) FROM data WHERE time IS NULL OR x IS NULL OR y IS NULL;"
                       "SELECT count(*) FROM data a JOIN data b ON b.rowid = a.rowid + 1 "
                       "WHERE strftime('%s', b.time) - strftime('%s', a.time) IS NOT 3600;"));
    QCOMPARE(answer, QStringLiteral("ok\n%1\n0\n0\n").arg(received));
}

} // namespace faults
