// The readers of the catalogue's reply layouts on replies as a readout sends them, and on
// replies of the wrong length: each field is taken from its place and nothing is read from a
// reply that is no such reply.
#include "ops/commands.h"

#include <QtTest>

using namespace velmora;

// Feeds fixed reply texts to the readers and compares the fields they cut out. Two behaviours are
// held apart: the value readings take a reply of an exact length or nothing at all, while the
// readers of counters, records, wire and states go by position and hand back whatever part of a
// field a cut reply still holds.
class TestReplyReaders : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs the slots by name: the one ending in _data fills the table, then its partner
    // runs once for each row. Renaming one without the other breaks the pair.
    void valueReply_data();
    void valueReply();
    void recordCounters_data();
    void recordCounters();
    void record_data();
    void record();
    void wire();
    void stateAndFields_data();
    void stateAndFields();
};

namespace {

// The readers whose fields are texts, by name, each giving its fields as a list.
QStringList readFields(const QString &reader, const QString &reply)
{
    // Readers that return one text are wrapped in a list of one, so that the same comparison
    // serves them and the readers that return several fields.
    if (reader == QLatin1String("switch"))
        return {commands::readSwitchState(reply)};
    if (reader == QLatin1String("offset X"))
        return {commands::readOffset(Axis::X, reply)};
    if (reader == QLatin1String("offset Z"))
        return {commands::readOffset(Axis::Z, reply)};
    if (reader == QLatin1String("invert"))
        return {commands::readInvertState(reply)};
    if (reader == QLatin1String("stitching"))
        return {commands::readStitching(reply)};
    if (reader == QLatin1String("clock"))
        return commands::readClock(reply);
    if (reader == QLatin1String("mode"))
        return commands::readAutoReading(reply);
    // No row expects an empty list, so a misspelt reader name in the table fails its comparison
    // instead of passing unnoticed.
    return {};
}

} // namespace

void TestReplyReaders::valueReply_data()
{
    QTest::addColumn<QString>("reply");
    // Chooses the reader under test: true calls commands::readMeasuringReply(), false calls
    // readValueReply().
    QTest::addColumn<bool>("shortAccepted");
    QTest::addColumn<QString>("first"); // "" when nothing is read
    QTest::addColumn<QString>("second");

    // The length adds up as 1 for the colon, 6 digits, two values of 8 characters, "FF00" and the
    // two line-end characters: 1 + 6 + 16 + 4 + 2 = 29. The short form ends in "FF" only, which
    // makes 27.
    const QString full = QStringLiteral(":052101+1.23400-0.98700FF00\r\n");
    const QString shortReply = QStringLiteral(":052101+1.23400-0.98700FF\r\n");
    QTest::newRow("29 characters") << full << false << "+1.23400"
                                   << "-0.98700";
    // The same 27 characters appear in this row and the next; only the reader differs, and with it
    // the result.
    QTest::newRow("27 refused by the value reading") << shortReply << false << ""
                                                     << "";
    QTest::newRow("27 taken by the measurement") << shortReply << true << "+1.23400"
                                                 << "-0.98700";
    // Only the final "\n" is gone and both values are still whole. A check for "at least 27" would
    // let this through, so the row holds the reader to exact lengths.
    QTest::newRow("28 refused by both") << full.left(28) << true << ""
                                        << "";
    QTest::newRow("30 refused") << full + QLatin1Char('x') << true << ""
                                << "";
    QTest::newRow("empty") << QString() << true << ""
                           << "";
}

void TestReplyReaders::valueReply()
{
    QFETCH(QString, reply);
    QFETCH(bool, shortAccepted);
    QFETCH(QString, first);
    QFETCH(QString, second);
    const std::optional<ValueFields> fields =
        shortAccepted ? commands::readMeasuringReply(reply) : readValueReply(reply);
    // An empty first column stands for a refusal, so it must agree with the optional being empty.
    // The fields are looked at only after that, since a refused reply has none.
    QCOMPARE(fields.has_value(), !first.isEmpty());
    if (fields) {
        QCOMPARE(fields->first, first);
        QCOMPARE(fields->second, second);
    }
}

void TestReplyReaders::recordCounters_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("fields");

    // After the five characters ":0522" come three counters of four digits each, at indexes 5, 9
    // and 13.
    QTest::newRow("whole") << QStringLiteral(":0522100000100015FF00\r\n")
                           << QStringList{"1000", "0010", "0015"};
    // Ten digits remain after ":0522": two whole counters and "00" of the third. The partial field
    // is returned as it is, not blanked or refused.
    QTest::newRow("cut in the end counter")
        << QStringLiteral(":05221000001000") << QStringList{"1000", "0010", "00"};
    // QString's comparison treats a null and an empty text as equal, so either passes here.
    QTest::newRow("nothing") << QString() << QStringList{"", "", ""};
}

void TestReplyReaders::recordCounters()
{
    QFETCH(QString, reply);
    QFETCH(QStringList, fields);
    const commands::RecordCountersReply read = commands::readRecordCounters(reply);
    // The extra parentheses keep the commas inside the braces from being taken as separators of
    // the macro's arguments.
    QCOMPARE((QStringList{read.ringSize, read.first, read.end}), fields);
}

void TestReplyReaders::record_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("withZ");
    QTest::addColumn<QString>("time"); // "" when the time is invalid
    QTest::addColumn<QStringList>("values");

    // Counting from 0, the time's twelve digits start at index 9 and the values, eight characters
    // each, at 21 and 29. The two-digit year 24 is read as 2024.
    const QString xy = QStringLiteral(":05240012240315083000+1.23400-0.98700FF00\r\n");
    QTest::newRow("x and y") << xy << false << "2024-03-15 08:30:00"
                             << QStringList{"+1.23400", "-0.98700"};
    QTest::newRow("x, y, z1 and z2")
        << QStringLiteral(":05240012240315083000+1.23400-0.98700+0.00100-0.00200FF00\r\n") << true
        << "2024-03-15 08:30:00" << QStringList{"+1.23400", "-0.98700", "+0.00100", "-0.00200"};
    // A time that is no date spoils only the time: the values of the same reply are still expected
    // in full.
    QTest::newRow("month 13") << QStringLiteral(":05240012241315083000+1.23400-0.98700FF00\r\n")
                              << false << "" << QStringList{"+1.23400", "-0.98700"};
    QTest::newRow("25 o'clock") << QStringLiteral(":05240012240315253000+1.23400-0.98700FF00\r\n")
                                << false << "" << QStringList{"+1.23400", "-0.98700"};
    // The second value starts at index 29, so 33 characters leave four of it: "-0.9".
    QTest::newRow("cut in the second value")
        << xy.left(33) << false << "2024-03-15 08:30:00" << QStringList{"+1.23400", "-0.9"};
}

void TestReplyReaders::record()
{
    QFETCH(QString, reply);
    QFETCH(bool, withZ);
    QFETCH(QString, time);
    QFETCH(QStringList, values);
    const commands::RecordReply read = commands::readRecord(reply, withZ);
    // The raw digits are kept even where they make no valid time, so this comparison holds for the
    // month 13 and 25 o'clock rows too.
    QCOMPARE(read.timeField, reply.mid(9, 12));
    QCOMPARE(read.time.isValid(), !time.isEmpty());
    if (read.time.isValid())
        QCOMPARE(read.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), time);
    QCOMPARE(read.values, values);
}

void TestReplyReaders::wire()
{
    // Three pairs of digits follow ":0568": "15", "03" and "01". The zeros behind them belong to
    // none of the three fields.
    const commands::WireReply read = commands::readWire(QStringLiteral(":0568150301000000FF\r\n"));
    QCOMPARE(read.diameterTenths, QStringLiteral("15"));
    QCOMPARE(read.errorTenths, QStringLiteral("03"));
    QCOMPARE(read.selfCalibration, QStringLiteral("01"));
    // One character is left for the first field; the places of the others lie beyond the end of
    // the text and give empty fields.
    const commands::WireReply cut = commands::readWire(QStringLiteral(":05681"));
    QCOMPARE(cut.diameterTenths, QStringLiteral("1"));
    QVERIFY(cut.errorTenths.isEmpty() && cut.selfCalibration.isEmpty());
}

void TestReplyReaders::stateAndFields_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("fields");

    QTest::newRow("switch") << "switch"
                            << ":0576"
                               "01"
                               "FF\r\n"
                            << QStringList{"01"};
    // The field starts at index 5 for X but at index 7 for Z, because the Z reply has two more
    // digits, "06", in front of it. This is why the reader needs the axis.
    QTest::newRow("offset X") << "offset X"
                              << ":0572"
                                 "-0.01230"
                                 "FF\r\n"
                              << QStringList{"-0.01230"};
    QTest::newRow("offset Z") << "offset Z"
                              << ":057806"
                                 "+0.50000"
                                 "FF\r\n"
                              << QStringList{"+0.50000"};
    QTest::newRow("invert") << "invert"
                            << ":057704"
                               "01"
                               "FF\r\n"
                            << QStringList{"01"};
    QTest::newRow("stitching") << "stitching"
                               << ":057822"
                                  "0123"
                                  "FF\r\n"
                               << QStringList{"0123"};
    QTest::newRow("clock") << "clock"
                           << ":0504"
                              "240315"
                              "083005"
                              "FF\r\n"
                           << QStringList{"24", "03", "15", "08", "30", "05"};
    // The list keeps its six entries however short the reply is, so a caller can index it; what
    // did not arrive is empty.
    QTest::newRow("clock cut") << "clock"
                               << ":0504"
                                  "2403"
                               << QStringList{"24", "03", "", "", "", ""};
    QTest::newRow("mode") << "mode"
                          << ":0506"
                             "02"
                             "08"
                             "12"
                             "16"
                             "20"
                             "FF\r\n"
                          << QStringList{"02", "08", "12", "16", "20"};
    QTest::newRow("switch cut") << "switch"
                                << ":05760" << QStringList{"0"};
}

void TestReplyReaders::stateAndFields()
{
    QFETCH(QString, reader);
    QFETCH(QString, reply);
    QFETCH(QStringList, fields);
    QCOMPARE(readFields(reader, reply), fields);
}

QTEST_GUILESS_MAIN(TestReplyReaders)
#include "tst_replyreaders.moc"
