// The settings file: the reply escape and its reverse, a snapshot written and read back, and
// the refusals of a file, each naming its entry.
#include "snapshot/snapshotfile.h"

#include <QtTest>

using namespace velmora;

namespace {

// A file of type 1 with the given entries (JSON text of the list's items).
QByteArray fileWith(const QByteArray &entries, const QByteArray &header = {})
{
    // The header argument replaces all three header members together, so a test that passes one
    // must spell out each member it wants; leaving one out is how the "no format version" row is
    // made. Empty header text means the default header, not a file without one. The entries are
    // pasted in as they are: empty text gives an empty list, and two items need their own comma.
    return "{" +
           (header.isEmpty() ? QByteArray("\"formatVersion\": 1, \"instrumentType\": 1, "
                                          "\"address\": 5")
                             : header) +
           ", \"settings\": [" + entries + "]}";
}

} // namespace

// Qt Test pairs each slot with the _data slot of the same name and runs it once per row, so the
// column names and types given there must match the QFETCH lines. Together the slots cover three
// layers: the escaping of a single reply, whole files through parseSnapshot(), and the check of a
// single value through refusedValue().
class TestSnapshotFile : public QObject
{
    Q_OBJECT
private slots:
    void escape_data();
    void escape();
    void badEscapes_data();
    void badEscapes();
    void roundTrip();
    void refused_data();
    void refused();
    void intervals_data();
    void intervals();
};

void TestSnapshotFile::escape_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("escaped");
    // The doubled backslashes belong to C++ only: the reply ends in two control characters, while
    // the escaped text ends in four printable ones.
    QTest::newRow("CR LF") << ":0576FF\r\n"
                           << ":0576FF\\r\\n";
    QTest::newRow("backslash") << "a\\b"
                               << "a\\\\b";
    // fromLatin1() makes one character of each byte, so the reply holds the codes 1, 127 and 255.
    // The escape is expected with two upper-case hex digits even for 1.
    QTest::newRow("control and high bytes")
        << QString::fromLatin1("\x01\x7f\xff") << "\\x01\\x7F\\xFF";
    QTest::newRow("empty") << ""
                           << "";
}

void TestSnapshotFile::escape()
{
    QFETCH(QString, reply);
    QFETCH(QString, escaped);
    // One row checks both directions. The reverse returns an optional, so the empty reply must
    // come back as a present empty string, not as the nullopt that means bad text.
    QCOMPARE(escapedReplyText(reply), escaped);
    QCOMPARE(unescapedReplyText(escaped), std::optional<QString>(reply));
}

void TestSnapshotFile::badEscapes_data()
{
    QTest::addColumn<QString>("text");
    // The text is abc and a single backslash, an escape begun with nothing after it.
    QTest::newRow("lone backslash") << "abc\\";
    QTest::newRow("unknown escape") << "\\q";
    // The hex form takes two digits; here the text ends after the first.
    QTest::newRow("short hex") << "\\x4";
    QTest::newRow("not hex") << "\\xG0";
    // A line feed may appear in escaped text only as its escape, so the raw character is refused
    // although no backslash is involved.
    QTest::newRow("raw line feed") << "a\nb";
}

void TestSnapshotFile::badEscapes()
{
    QFETCH(QString, text);
    QCOMPARE(unescapedReplyText(text), std::nullopt);
}

void TestSnapshotFile::roundTrip()
{
    Snapshot snapshot;
    snapshot.toolVersion = QStringLiteral("4.11");
    snapshot.edition = QStringLiteral("USER");
    snapshot.address = 18;
    // Type 3 has the Z settings used below. With type 1 the file would be refused on reading, as
    // the offsetZ row of refused_data() shows.
    snapshot.instrumentType = 3;
    // The time is given in UTC so that the comparison after reading back does not depend on the
    // time zone of the machine.
    snapshot.readAt = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 30), Qt::UTC);
    SnapshotEntry offset;
    offset.id = SettingId::OffsetZ;
    offset.value = QStringLiteral("-12.5000");
    offset.reply = QStringLiteral(":127806-12.5000FF\r\n");
    SnapshotEntry failed;
    failed.id = SettingId::InvertZ;
    // A failed entry has a message and the part of the reply that came, but no value. Reading must
    // accept it, unlike an entry that merely lacks its value, which is refused with "no value".
    failed.failed = true;
    failed.message = QStringLiteral("Comm Error");
    failed.reply = QStringLiteral(":12");
    SnapshotEntry clock;
    clock.id = SettingId::Clock;
    clock.value = QStringLiteral("2024-03-05  14:06:00");
    // The readout says 14:06:00 and the snapshot was read at 14:07:30, so the clock is 90 seconds
    // behind and the difference is negative.
    clock.clock = ClockReading{clock.value, QDateTime(QDate(2024, 3, 5), QTime(14, 6), Qt::UTC),
                               snapshot.readAt, -90};
    snapshot.entries = {offset, failed, clock};

    const SnapshotLoad load = parseSnapshot(snapshotJson(snapshot));
    // The snapshot is dereferenced from here on. QVERIFY2 leaves the test when it is absent and
    // prints the reason for the refusal.
    QVERIFY2(load.snapshot, qPrintable(load.problem));
    const Snapshot &read = *load.snapshot;
    QCOMPARE(read.address, 18);
    QCOMPARE(read.instrumentType, 3);
    QCOMPARE(read.readAt, snapshot.readAt);
    QCOMPARE(read.entries.size(), 3);
    QCOMPARE(read.entry(SettingId::OffsetZ)->value, offset.value);
    QCOMPARE(read.entry(SettingId::OffsetZ)->reply, offset.reply);
    QVERIFY(read.entry(SettingId::InvertZ)->failed);
    QCOMPARE(read.entry(SettingId::InvertZ)->message, failed.message);
    QCOMPARE(read.entry(SettingId::Clock)->clock->differenceSeconds, std::optional<qint64>(-90));
    QCOMPARE(read.entry(SettingId::Clock)->clock->readoutTime, clock.clock->readoutTime);
}

void TestSnapshotFile::refused_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("problem"); // the start of it
    // Only the fixed start is given, because refused() compares with startsWith(); what follows
    // the colon is left open.
    QTest::newRow("not JSON") << QByteArray("diameter=1.5") << "Not a settings file: ";
    QTest::newRow("a list") << QByteArray("[1, 2]")
                            << "Not a settings file: it holds no JSON object";
    QTest::newRow("format version 2")
        << fileWith("", "\"formatVersion\": 2, \"instrumentType\": 1, \"address\": 5")
        << "Entry \"formatVersion\": format version 2 is unknown; this tool reads version 1";
    QTest::newRow("no format version") << fileWith("", "\"instrumentType\": 1, \"address\": 5")
                                       << "Entry \"formatVersion\": format version none is unknown";
    QTest::newRow("instrument type 7")
        << fileWith("", "\"formatVersion\": 1, \"instrumentType\": 7, \"address\": 5")
        << "Entry \"instrumentType\": not an instrument type of this tool (1 to 4)";
    // 1e40 is a valid JSON number but does not fit a 64-bit integer, which ends near 9.2e18. It
    // must get the ordinary address message.
    QTest::newRow("address beyond every whole number")
        << fileWith("", "\"formatVersion\": 1, \"instrumentType\": 1, \"address\": 1e40")
        << "Entry \"address\": not an address from 1 to 249";
    QTest::newRow("Z offset in a type 1 file")
        << fileWith(R"({"name": "offsetZ", "value": "+0.00000"})")
        << "Entry \"offsetZ\": instrument type 1 has no such setting";
    QTest::newRow("unknown setting")
        << fileWith(R"({"name": "colour", "value": "red"})") << "Entry \"colour\": no such setting";
    // The two values differ, and the second neither replaces the first nor is dropped silently:
    // the whole file is refused.
    QTest::newRow("given twice") << fileWith(R"({"name": "swap", "value": "True"},
                                               {"name": "swap", "value": "False"})")
                                 << "Entry \"swap\": given twice";
    QTest::newRow("offset too large")
        << fileWith(R"({"name": "offsetX", "value": "1000"})")
        << "Entry \"offsetX\": the value \"1000\" would be refused (Offset Input Error)";
    QTest::newRow("diameter of 10 mm")
        << fileWith(R"({"name": "diameter", "value": "10"})")
        << "Entry \"diameter\": the value \"10\" would be refused (Diameter Input Error)";
    QTest::newRow("switch not in the list")
        << fileWith(R"({"name": "correctionSwitch", "value": "on"})")
        << "Entry \"correctionSwitch\": the value \"on\" would be refused";
    // The header names type 2, and the expected text stops before the closing bracket of the
    // reason, so more may follow there.
    QTest::newRow("stitching with a colon")
        << fileWith(R"({"name": "stitching", "value": "12:4"})",
                    "\"formatVersion\": 1, \"instrumentType\": 2, \"address\": 5")
        << "Entry \"stitching\": the value \"12:4\" would be refused (Location input error";
    // "01 hour" is the name of a choice, not what the file stores; intervals() shows the stored
    // sentence for one hour being accepted.
    QTest::newRow("interval not a description")
        << fileWith(R"({"name": "autoReading", "value": "01 hour"})")
        << "Entry \"autoReading\": the value \"01 hour\" would be refused";
    QTest::newRow("no value") << fileWith(R"({"name": "invertX"})")
                              << "Entry \"invertX\": no value";
    // Two layers of escaping meet here. The raw string holds JSON text whose double backslash
    // decodes to \q, and that is the unknown escape badEscapes() also refuses.
    QTest::newRow("bad reply escape")
        << fileWith(R"({"name": "invertX", "value": "True", "reply": "\\q"})")
        << "Entry \"invertX\": the reply is not escaped text";
}

void TestSnapshotFile::refused()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, problem);
    const SnapshotLoad load = parseSnapshot(json);
    QVERIFY(!load.snapshot);
    QVERIFY2(load.problem.startsWith(problem), qPrintable(load.problem));
}

void TestSnapshotFile::intervals_data()
{
    QTest::addColumn<QString>("description");
    // The position of the interval in the list of choices, or -1 when the description matches none
    // of them.
    QTest::addColumn<int>("entry");
    QTest::newRow("20 seconds") << "Current Interval is 0 hours 0 minutes 20 seconds" << 0;
    QTest::newRow("01 hour") << "Current Interval is 1 hours 0 minutes 0 seconds" << 7;
    QTest::newRow("15 minutes") << "Current Interval is 0 hours 15 minutes 0 seconds" << -1;
    QTest::newRow("fixed times")
        << "Current AutoReading Mode is fixed time every day at 8,12,16,20 o'clock." << -1;
}

void TestSnapshotFile::intervals()
{
    QFETCH(QString, description);
    QFETCH(int, entry);
    QCOMPARE(intervalOfDescription(description), entry);
    // Not being in the list is no ground for refusal: the 15 minutes row gives -1 above and is
    // still an acceptable value, so such a setting can be kept in a file.
    QCOMPARE(refusedValue(SettingId::AutoReading, description), std::nullopt);
}

QTEST_GUILESS_MAIN(TestSnapshotFile)
#include "tst_snapshotfile.moc"
