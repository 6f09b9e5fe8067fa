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
        m_instrument = velmora::Instrument{1};
    }
    void cleanup() { delete m_port; }

    void twoDirectionLine()
    {
        m_port->setResponder(
            [](const QByteArray &) { return valueReply(":052101", "+01.2345", "-00.5000"); });
        QCOMPARE(velmora::ReadValues(m_link, m_instrument, 5).line,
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
        m_instrument = velmora::Instrument{3};
        m_port->setResponder([reply](const QByteArray &) { return reply; });
        QCOMPARE(velmora::ReadValues(m_link, m_instrument, 18).line, QStringLiteral(" CommError"));
        // The Z query is not sent after a failed X/Y query.
        QCOMPARE(m_port->lines().size(), 1);
    }

    void lateCharacterAfterTheReplyIsCommError_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("lateMs");
        // A loaded machine may hand the rest of a longer reply over well after its 29th
        // character: anywhere in the pause that follows still tells it from a good one.
        QTest::newRow("type 1, 5 ms late") << 1 << 5;
        QTest::newRow("type 1, 60 ms late") << 1 << 60;
        QTest::newRow("type 3, 150 ms late, before the Z query") << 3 << 150;
    }
    void lateCharacterAfterTheReplyIsCommError()
    {
        QFETCH(int, type);
        QFETCH(int, lateMs);
        m_instrument = velmora::Instrument{type};
        m_port->setResponder([this, lateMs](const QByteArray &) {
            m_port->arriveAfter(1 + lateMs, "y");
            return valueReply(":052101", "+01.0000", "+02.0000");
        });
        QCOMPARE(velmora::ReadValues(m_link, m_instrument, 5).line, QStringLiteral(" CommError"));
        QCOMPARE(m_port->lines().size(), 1);
    }

    void staleBytesAreDiscardedBeforeTheQuery()
    {
        m_port->arrive("xx");
        m_port->setResponder(
            [](const QByteArray &) { return valueReply(":052101", "+01.0000", "+02.0000"); });
        QCOMPARE(velmora::ReadValues(m_link, m_instrument, 5).line,
                 QStringLiteral("  X: +01.0000  Y: +02.0000  "));
    }

    void bytesAroundAPacedReplyAreCommError_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        // 0: every reply clean; 1: the X/Y reply hit; 2: the Z reply hit.
        QTest::addColumn<int>("hitReply");
        QTest::newRow("one byte in front") << 1 << QByteArray("X") << QByteArray() << 1;
        QTest::newRow("one byte after") << 1 << QByteArray() << QByteArray("X") << 1;
        QTest::newRow("clean reply") << 1 << QByteArray() << QByteArray() << 0;
        // On the three-direction instrument the look falls in the pause before the Z query.
        QTest::newRow("type 3, one byte in front") << 3 << QByteArray("X") << QByteArray() << 1;
        QTest::newRow("type 3, one byte after") << 3 << QByteArray() << QByteArray("X") << 1;
        QTest::newRow("type 3, Z reply one byte after")
            << 3 << QByteArray() << QByteArray("X") << 2;
        QTest::newRow("type 3, Z reply one byte in front")
            << 3 << QByteArray("X") << QByteArray() << 2;
        QTest::newRow("type 3, clean replies") << 3 << QByteArray() << QByteArray() << 0;
    }
    void bytesAroundAPacedReplyAreCommError()
    {
        // On a real line the reply arrives character by character, so 29 bytes are waiting
        // before the last characters of a longer reply have come.
        QFETCH(int, type);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QFETCH(int, hitReply);
        sim::Bus bus(sim::BusOptions{{5}, type, true});
        sim::Faults faults;
        faults.staleBefore = before;
        faults.extraAfter = after;
        faults.after = hitReply == 2 ? 1 : 0;
        faults.count = hitReply == 0 ? 0 : 1;
        bus.readout(5)->setFaults(faults);
        sim::SimulatedPort port(&bus);
        QVERIFY(port.open(nullptr));
        m_link.setPort(&port);
        m_instrument = velmora::Instrument{type};
        const velmora::ValueReading reading = velmora::ReadValues(m_link, m_instrument, 5);
        const QString &line = reading.line;
        QCOMPARE(reading.ok, hitReply == 0);
        if (hitReply == 1) {
            QCOMPARE(line, QStringLiteral(" CommError"));
        } else {
            QVERIFY2(line.startsWith(QLatin1String("  X: ")), qPrintable(line));
            QCOMPARE(reading.zFailed, hitReply == 2);
            if (type == 3)
                QVERIFY2(
                    line.contains(hitReply == 2 ? QLatin1String("CommError") : QLatin1String("Z")),
                    qPrintable(line));
        }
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
        m_instrument = velmora::Instrument{3};
        m_port->setResponder([zAnswers](const QByteArray &line) -> QByteArray {
            if (line.contains("2101"))
                return valueReply(":012101", "+01.0000", "+02.0000");
            return zAnswers ? valueReply(":012102", "+03.0000", "+04.0000") : QByteArray();
        });
        const velmora::ValueReading reading = velmora::ReadValues(m_link, m_instrument, 1);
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
        m_instrument = velmora::Instrument{3};
        const QByteArray x("+1\r\n2\x1b[2", 8);
        const QByteArray y("\xe9\x00\x7f+0.50", 8);
        m_port->setResponder([&](const QByteArray &line) -> QByteArray {
            if (line.contains("2101"))
                return valueReply(":052101", x, y);
            return valueReply(":052102", "\t+3.0000", "+4.0000\x80");
        });
        const velmora::ValueReading reading = velmora::ReadValues(m_link, m_instrument, 5);
        const QString z = velmora::isUserEdition() ? QStringLiteral("Z: ?+3.0000")
                                                   : QStringLiteral("Z1: ?+3.0000  Z2: +4.0000?  ");
        QCOMPARE(reading.line, "  X: +1??2?[2  Y: ???+0.50  " + z);
        QVERIFY(reading.ok);
        // The fields stay as the readout sent them.
        QCOMPARE(reading.x, QString::fromLatin1(x));
        QCOMPARE(reading.y, QString::fromLatin1(y));
    }

    void lateZReplyIsGoneBeforeTheNextFrame()
    {
        // The Z reply starts just after its wait gave up, and arrives in the pause that ends
        // the reading: nothing of it may be left for the next frame, which may be one that
        // takes its reply without dropping what waits first.
        sim::Bus bus(sim::BusOptions{{5}, 3, true});
        sim::Faults faults;
        faults.delayMs = int(velmora::kValueReplyWaitSeconds * 1000) + 20;
        faults.after = 1;
        faults.count = 1;
        bus.readout(5)->setFaults(faults);
        sim::SimulatedPort port(&bus);
        QVERIFY(port.open(nullptr));
        m_link.setPort(&port);
        m_instrument = velmora::Instrument{3};
        const velmora::ValueReading reading = velmora::ReadValues(m_link, m_instrument, 5);
        QVERIFY(reading.zFailed);
        QCOMPARE(m_link.InBufferCount(), 0);
        QVERIFY(!m_link.WaitForInput(0.3, 1));
    }

private:
    Link m_link;
    velmora::Instrument m_instrument;
    ScriptedPort *m_port = nullptr;
};

QTEST_GUILESS_MAIN(TestReadValues)
#include "tst_readvalues.moc"
