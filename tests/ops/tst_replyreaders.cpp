// The readers of the catalogue's reply layouts on replies as a readout sends them, and on
// replies of the wrong length: each field is taken from its place and nothing is read from a
// reply that is no such reply.
#include "ops/commands.h"

#include <QtTest>

using namespace velmora;

class TestReplyReaders : public QObject
{
    Q_OBJECT
private slots:
    void valueReply_data();
    void valueReply();
    void recordCounters_data();
    void recordCounters();
    void record_data();
    void record();
    void wire();
};

void TestReplyReaders::valueReply_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("shortAccepted");
    QTest::addColumn<QString>("first"); // "" when nothing is read
    QTest::addColumn<QString>("second");

    const QString full = QStringLiteral(":052101+1.23400-0.98700FF00\r\n");
    const QString shortReply = QStringLiteral(":052101+1.23400-0.98700FF\r\n");
    QTest::newRow("29 characters") << full << false << "+1.23400" << "-0.98700";
    QTest::newRow("27 refused by the value reading") << shortReply << false << "" << "";
    QTest::newRow("27 taken by the measurement") << shortReply << true << "+1.23400" << "-0.98700";
    QTest::newRow("28 refused by both") << full.left(28) << true << "" << "";
    QTest::newRow("30 refused") << full + QLatin1Char('x') << true << "" << "";
    QTest::newRow("empty") << QString() << true << "" << "";
}

void TestReplyReaders::valueReply()
{
    QFETCH(QString, reply);
    QFETCH(bool, shortAccepted);
    QFETCH(QString, first);
    QFETCH(QString, second);
    const std::optional<ValueFields> fields =
        shortAccepted ? commands::readMeasuringReply(reply) : readValueReply(reply);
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

    QTest::newRow("whole") << QStringLiteral(":0522100000100015FF00\r\n")
                           << QStringList{"1000", "0010", "0015"};
    QTest::newRow("cut in the end counter")
        << QStringLiteral(":05221000001000") << QStringList{"1000", "0010", "00"};
    QTest::newRow("nothing") << QString() << QStringList{"", "", ""};
}

void TestReplyReaders::recordCounters()
{
    QFETCH(QString, reply);
    QFETCH(QStringList, fields);
    const commands::RecordCountersReply read = commands::readRecordCounters(reply);
    QCOMPARE((QStringList{read.ringSize, read.first, read.end}), fields);
}

void TestReplyReaders::record_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("withZ");
    QTest::addColumn<QString>("time"); // "" when the time is invalid
    QTest::addColumn<QStringList>("values");

    const QString xy = QStringLiteral(":05240012240315083000+1.23400-0.98700FF00\r\n");
    QTest::newRow("x and y") << xy << false << "2024-03-15 08:30:00"
                             << QStringList{"+1.23400", "-0.98700"};
    QTest::newRow("x, y, z1 and z2")
        << QStringLiteral(":05240012240315083000+1.23400-0.98700+0.00100-0.00200FF00\r\n") << true
        << "2024-03-15 08:30:00" << QStringList{"+1.23400", "-0.98700", "+0.00100", "-0.00200"};
    QTest::newRow("month 13") << QStringLiteral(":05240012241315083000+1.23400-0.98700FF00\r\n")
                              << false << "" << QStringList{"+1.23400", "-0.98700"};
    QTest::newRow("25 o'clock") << QStringLiteral(":05240012240315253000+1.23400-0.98700FF00\r\n")
                                << false << "" << QStringList{"+1.23400", "-0.98700"};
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
    QCOMPARE(read.timeField, reply.mid(9, 12));
    QCOMPARE(read.time.isValid(), !time.isEmpty());
    if (read.time.isValid())
        QCOMPARE(read.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), time);
    QCOMPARE(read.values, values);
}

void TestReplyReaders::wire()
{
    const commands::WireReply read = commands::readWire(QStringLiteral(":0568150301000000FF\r\n"));
    QCOMPARE(read.diameterTenths, QStringLiteral("15"));
    QCOMPARE(read.errorTenths, QStringLiteral("03"));
    QCOMPARE(read.selfCalibration, QStringLiteral("01"));
    const commands::WireReply cut = commands::readWire(QStringLiteral(":05681"));
    QCOMPARE(cut.diameterTenths, QStringLiteral("1"));
    QVERIFY(cut.errorTenths.isEmpty() && cut.selfCalibration.isEmpty());
}

QTEST_GUILESS_MAIN(TestReplyReaders)
#include "tst_replyreaders.moc"
