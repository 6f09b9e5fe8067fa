// The value query: frames sent, reply lengths accepted, the display line built.
#include "link/link.h"
#include "link/readvalues.h"
#include "scriptedport.h"
#include "sim/bus.h"
#include "sim/readout.h"
#include "sim/simulatedport.h"

#include <QtTest>

using velmora::Link;

namespace {

// A value reply of 29 characters with the two 8-character values at 8..15 and 16..23.
QByteArray valueReply(const QByteArray &head, const QByteArray &first, const QByteArray &second)
{
    return head + first + second + "0000\r\n";
}

} // namespace

class TestReadValues : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_port = new ScriptedPort(this);
        m_link.setPort(m_port);
        m_link.InstrumentType = 1;
    }
    void cleanup() { delete m_port; }

    void twoDirectionLine()
    {
        m_port->setResponder(
            [](const QByteArray &) { return valueReply(":052101", "+01.2345", "-00.5000"); });
        QCOMPARE(velmora::ReadValues(m_link, 5).line,
                 QStringLiteral("  X: +01.2345  Y: -00.5000  "));
        QCOMPARE(m_port->lines(), QList<QByteArray>{":052101FF\r\n"});
    }

    void wrongReplyLengthIsCommError_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("28 characters") << QByteArray(28, '1');
        QTest::newRow("30 characters") << QByteArray(30, '1');
        QTest::newRow("no reply") << QByteArray();
    }
    void wrongReplyLengthIsCommError()
    {
        QFETCH(QByteArray, reply);
        m_link.InstrumentType = 3;
        m_port->setResponder([reply](const QByteArray &) { return reply; });
        QCOMPARE(velmora::ReadValues(m_link, 18).line, QStringLiteral(" CommError"));
        // The Z query is not sent after a failed X/Y query.
        QCOMPARE(m_port->lines().size(), 1);
    }

    void staleBytesAreDiscardedBeforeTheQuery()
    {
        m_port->arrive("xx");
        m_port->setResponder(
            [](const QByteArray &) { return valueReply(":052101", "+01.0000", "+02.0000"); });
        QCOMPARE(velmora::ReadValues(m_link, 5).line,
                 QStringLiteral("  X: +01.0000  Y: +02.0000  "));
    }

    void bytesAroundAPacedReplyAreCommError_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("one byte in front") << QByteArray("X") << QByteArray();
        QTest::newRow("one byte after") << QByteArray() << QByteArray("X");
        QTest::newRow("clean reply") << QByteArray() << QByteArray();
    }
    void bytesAroundAPacedReplyAreCommError()
    {
        // On a real line the reply arrives character by character, so 29 bytes are waiting
        // before the last characters of a longer reply have come.
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        sim::Bus bus(sim::BusOptions{{5}, 1, true});
        sim::Faults faults;
        faults.staleBefore = before;
        faults.extraAfter = after;
        bus.readout(5)->setFaults(faults);
        sim::SimulatedPort port(&bus);
        QVERIFY(port.open(nullptr));
        m_link.setPort(&port);
        const QString line = velmora::ReadValues(m_link, 5).line;
        if (before.isEmpty() && after.isEmpty())
            QVERIFY2(line.startsWith(QLatin1String("  X: ")), qPrintable(line));
        else
            QCOMPARE(line, QStringLiteral(" CommError"));
    }

    void threeDirectionLine_data()
    {
        QTest::addColumn<bool>("zAnswers");
        QTest::addColumn<QString>("expected");
        // The field edition shows one Z value, the others both Z1 and Z2.
        const QString z = velmora::isUserEdition() ? QStringLiteral("Z: +03.0000")
                                                   : QStringLiteral("Z1: +03.0000  Z2: +04.0000  ");
        // A failed Z reply keeps X and Y in place and shows CommError where Z stands.
        const QString noZ = velmora::isUserEdition()
                                ? QStringLiteral("Z: CommError")
                                : QStringLiteral("Z1: CommError  Z2: CommError  ");
        QTest::newRow("with Z") << true << "  X: +01.0000  Y: +02.0000  " + z;
        QTest::newRow("Z silent") << false << "  X: +01.0000  Y: +02.0000  " + noZ;
    }
    void threeDirectionLine()
    {
        QFETCH(bool, zAnswers);
        QFETCH(QString, expected);
        m_link.InstrumentType = 3;
        m_port->setResponder([zAnswers](const QByteArray &line) -> QByteArray {
            if (line.contains("2101"))
                return valueReply(":012101", "+01.0000", "+02.0000");
            return zAnswers ? valueReply(":012102", "+03.0000", "+04.0000") : QByteArray();
        });
        const velmora::ValueReading reading = velmora::ReadValues(m_link, 1);
        QCOMPARE(reading.line, expected);
        // A failed Z value fails the reading; the X and Y fields are still given.
        QCOMPARE(reading.ok, zAnswers);
        QCOMPARE(reading.x, QStringLiteral("+01.0000"));
        QCOMPARE(reading.z1, zAnswers ? QStringLiteral("+03.0000") : QString());
        QCOMPARE(m_port->lines(), (QList<QByteArray>{":012101FF\r\n", ":012102FF\r\n"}));
    }

    void bytesAScreenCannotShowAreMaskedInTheLine()
    {
        // A line end, an escape sequence and bytes above ASCII inside the value fields.
        m_link.InstrumentType = 3;
        const QByteArray x("+1\r\n2\x1b[2", 8);
        const QByteArray y("\xe9\x00\x7f+0.50", 8);
        m_port->setResponder([&](const QByteArray &line) -> QByteArray {
            if (line.contains("2101"))
                return valueReply(":052101", x, y);
            return valueReply(":052102", "\t+3.0000", "+4.0000\x80");
        });
        const velmora::ValueReading reading = velmora::ReadValues(m_link, 5);
        const QString z = velmora::isUserEdition() ? QStringLiteral("Z: ?+3.0000")
                                                   : QStringLiteral("Z1: ?+3.0000  Z2: +4.0000?  ");
        QCOMPARE(reading.line, "  X: +1??2?[2  Y: ???+0.50  " + z);
        QVERIFY(reading.ok);
        // The fields stay as the readout sent them.
        QCOMPARE(reading.x, QString::fromLatin1(x));
        QCOMPARE(reading.y, QString::fromLatin1(y));
    }

private:
    Link m_link;
    ScriptedPort *m_port = nullptr;
};

QTEST_GUILESS_MAIN(TestReadValues)
#include "tst_readvalues.moc"
