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

const QByteArray kVersion2("\"formatVersion\": 2, \"instrumentType\": 1, \"address\": 5");

} // namespace

class TestSnapshotFile : public QObject
{
    Q_OBJECT
private slots:
    void escape_data();
    void escape();
    void badEscapes_data();
    void badEscapes();
    void roundTrip();
    void values_data();
    void values();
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
    snapshot.instrumentType = 3;
    snapshot.readAt = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 30), Qt::UTC);
    auto entry = [](SettingId id, const QString &value) {
        SnapshotEntry e;
        e.id = id;
        e.value = value;
        return e;
    };
    SnapshotEntry failed = entry(SettingId::InvertZ, QString());
    failed.failed = true;
    failed.message = QStringLiteral("Comm Error");
    SnapshotEntry reference = entry(SettingId::ReferenceZ, QStringLiteral("22.8"));
    reference.reference = ReferenceReading{"+1.50000", "+024.300", 24.3 - 1.5};
    SnapshotEntry interval =
        entry(SettingId::AutoReading, "Current Interval is 0 hours 0 minutes 20 seconds");
    interval.autoReading = autoReadingSettingOf(":050601" + QStringLiteral("00002000"));
    SnapshotEntry clock = entry(SettingId::Clock, QStringLiteral("2024-03-05  14:06:00"));
    clock.clock = ClockReading{clock.value, QDateTime(QDate(2024, 3, 5), QTime(14, 6), Qt::UTC),
                               snapshot.readAt, -90};
    snapshot.entries = {entry(SettingId::Diameter, "1.5"),
                        entry(SettingId::PermittedError, "0.3"),
                        entry(SettingId::CorrectionSwitch, "False"),
                        entry(SettingId::OffsetZ, "-12.5000"),
                        reference,
                        failed,
                        interval,
                        clock};

    const QByteArray json = snapshotJson(snapshot);
    // Values and codes, the window's texts beside them.
    for (const char *held : {"\"formatVersion\": 2", "\"value\": 1.5", "\"value\": 0.3",
                             "\"value\": false", "\"text\": \"False\"", "\"value\": \"-12.5000\"",
                             "\"offset\": \"+1.50000\"", "\"currentValue\": \"+024.300\"",
                             "\"difference\": 22.8", "\"mode\": 1", "\"code\": \"00002000\""})
        QVERIFY2(json.contains(held), held);
    const SnapshotLoad load = parseSnapshot(json);
    QVERIFY2(load.snapshot, qPrintable(load.problem));
    const Snapshot &read = *load.snapshot;
    QCOMPARE(read.address, 18);
    QCOMPARE(read.instrumentType, 3);
    QCOMPARE(read.readAt, snapshot.readAt);
    QCOMPARE(read.entries.size(), snapshot.entries.size());
    for (const SnapshotEntry &e : snapshot.entries)
        QCOMPARE(read.entry(e.id)->value, e.value);
    QCOMPARE(read.entry(SettingId::ReferenceZ)->reference->offset, QStringLiteral("+1.50000"));
    QCOMPARE(read.entry(SettingId::ReferenceZ)->reference->currentValue,
             QStringLiteral("+024.300"));
    QCOMPARE(read.entry(SettingId::AutoReading)->autoReading, interval.autoReading);
    QVERIFY(read.entry(SettingId::InvertZ)->failed);
    QCOMPARE(read.entry(SettingId::InvertZ)->message, failed.message);
    QCOMPARE(read.entry(SettingId::Clock)->clock->differenceSeconds, std::optional<qint64>(-90));
    QCOMPARE(read.entry(SettingId::Clock)->clock->readoutTime, clock.clock->readoutTime);
}

void TestSnapshotFile::values_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QString>("value");
    QTest::newRow("1: offset -0") << 1 << QByteArray(R"({"name": "offsetX", "value": "-0"})")
                                  << "+0.00000";
    QTest::newRow("2: offset -0") << 2 << QByteArray(R"({"name": "offsetX", "value": "-0"})")
                                  << "+0.00000";
    // Too small for the field: "-0.00000", which itself reads as "+0.00000".
    QTest::newRow("2: offset -1e-8")
        << 2 << QByteArray(R"({"name": "offsetX", "value": "-0.00000001"})") << "+0.00000";
    QTest::newRow("2: offset 1.5")
        << 2 << QByteArray(R"({"name": "offsetY", "value": "1.5"})") << "+1.50000";
    QTest::newRow("2: diameter") << 2 << QByteArray(R"({"name": "diameter", "value": 2})") << "2.0";
    QTest::newRow("2: switch") << 2 << QByteArray(R"({"name": "correctionSwitch", "value": true})")
                               << "True";
    QTest::newRow("2: fixed times")
        << 2 << QByteArray(R"({"name": "autoReading", "mode": 2, "code": "08121620"})")
        << "Current AutoReading Mode is fixed time every day at 8,12,16,20 o'clock.";
    QTest::newRow("1: interval") << 1 << QByteArray(R"({"name": "autoReading",
                          "value": "Current Interval is 0 hours 30 minutes 0 seconds"})")
                                 << "Current Interval is 0 hours 30 minutes 0 seconds";
}

void TestSnapshotFile::values()
{
    QFETCH(int, version);
    QFETCH(QByteArray, entry);
    QFETCH(QString, value);
    const SnapshotLoad load =
        parseSnapshot(fileWith(entry, "\"formatVersion\": " + QByteArray::number(version) +
                                          ", \"instrumentType\": 1, \"address\": 5"));
    QVERIFY2(load.snapshot, qPrintable(load.problem));
    QCOMPARE(load.snapshot->entries.size(), 1);
    QCOMPARE(load.snapshot->entries.first().value, value);
}

void TestSnapshotFile::refused_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("problem"); // the start of it
    QTest::newRow("not JSON") << QByteArray("diameter=1.5") << "Not a settings file: ";
    QTest::newRow("a list") << QByteArray("[1, 2]")
                            << "Not a settings file: it holds no JSON object";
    QTest::newRow("format version 3")
        << fileWith("", "\"formatVersion\": 3, \"instrumentType\": 1, \"address\": 5")
        << "Entry \"formatVersion\": format version 3 is unknown; this tool reads versions 1 to 2";
    QTest::newRow("no format version") << fileWith("", "\"instrumentType\": 1, \"address\": 5")
                                       << "Entry \"formatVersion\": format version none is unknown";
    QTest::newRow("instrument type 7")
        << fileWith("", "\"formatVersion\": 1, \"instrumentType\": 7, \"address\": 5")
        << "Entry \"instrumentType\": not an instrument type of this tool (1 to 4)";
    QTest::newRow("address beyond every whole number")
        << fileWith("", "\"formatVersion\": 1, \"instrumentType\": 1, \"address\": 1e40")
        << "Entry \"address\": not an address from 1 to 249";
    QTest::newRow("Z offset in a type 1 file")
        << fileWith(R"({"name": "offsetZ", "value": "+0.00000"})")
        << "Entry \"offsetZ\": instrument type 1 has no such setting";
    QTest::newRow("unknown setting")
        << fileWith(R"({"name": "colour", "value": "red"})") << "Entry \"colour\": no such setting";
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
    QTest::newRow("stitching with a colon")
        << fileWith(R"({"name": "stitching", "value": "12:4"})",
                    "\"formatVersion\": 1, \"instrumentType\": 2, \"address\": 5")
        << "Entry \"stitching\": the value \"12:4\" would be refused (Location input error";
    QTest::newRow("interval not a description")
        << fileWith(R"({"name": "autoReading", "value": "01 hour"})")
        << "Entry \"autoReading\": the value \"01 hour\" would be refused";
    QTest::newRow("no value") << fileWith(R"({"name": "invertX"})")
                              << "Entry \"invertX\": no value";
    QTest::newRow("key twice in an entry")
        << fileWith(R"({"name": "offsetX", "value": "+1.00000", "value": "+2.00000"})")
        << "Not a settings file: the key \"value\" is given twice in one object, at character ";
    QTest::newRow("key twice at the top")
        << fileWith("", "\"formatVersion\": 1, \"instrumentType\": 1, \"instrumentType\": 3, "
                        "\"address\": 5")
        << "Not a settings file: the key \"instrumentType\" is given twice";
    QTest::newRow("key twice, one escaped")
        << fileWith(R"({"name": "swap", "value": "True", "v\u0061lue": "False"})")
        << "Not a settings file: the key \"value\" is given twice";
    QTest::newRow("2: diameter as text")
        << fileWith(R"({"name": "diameter", "value": "1.5"})", kVersion2)
        << "Entry \"diameter\": the value is no number of millimetres";
    QTest::newRow("2: diameter of 10 mm")
        << fileWith(R"({"name": "diameter", "value": 10})", kVersion2)
        << "Entry \"diameter\": the value \"10.0\" would be refused (Diameter Input Error)";
    QTest::newRow("2: switch as text")
        << fileWith(R"({"name": "swap", "value": "True"})", kVersion2)
        << "Entry \"swap\": the value is not true or false";
    QTest::newRow("2: offset too large")
        << fileWith(R"({"name": "offsetX", "value": "1000"})", kVersion2)
        << "Entry \"offsetX\": the value \"1000\" would be refused (Offset Input Error)";
    QTest::newRow("2: interval code short")
        << fileWith(R"({"name": "autoReading", "mode": 1, "code": "000020"})", kVersion2)
        << "Entry \"autoReading\": its mode and code are no automatic-reading setting";
    QTest::newRow("2: interval code the set would refuse")
        << fileWith(R"({"name": "autoReading", "mode": 1, "code": "00-99999"})", kVersion2)
        << "Entry \"autoReading\": the value \"Current Interval is 0 hours -9 minutes 99 "
           "seconds\" would be refused";
    QTest::newRow("2: interval without mode")
        << fileWith(R"({"name": "autoReading", "code": "00002000"})", kVersion2)
        << "Entry \"autoReading\": its mode and code are no automatic-reading setting";
    QTest::newRow("2: reference without difference")
        << fileWith(R"({"name": "referenceX", "offset": "+0.00000", "currentValue": "+1.000"})",
                    kVersion2)
        << "Entry \"referenceX\": its offset and current value are not text";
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
