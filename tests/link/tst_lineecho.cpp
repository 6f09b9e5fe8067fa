// The converter's echo on the in-process bus: taken off and checked when the link is told of
// it, recognised when it is not, and what the failure message then says.
#include "link/linenote.h"
#include "link/readvalues.h"
#include "ops/commands.h"
#include "ops/exchange.h"
#include "ops/linenoteprompter.h"
#include "recordingprompter.h"
#include "simbus.h"

#include <QtTest>

using namespace velmora;

namespace {

// The bus without line timing, its port open, the link on it.
struct EchoBus
{
    EchoBus(bool echo, int corruptAt, bool takenOff) : port(options(echo, corruptAt))
    {
        port.open(nullptr);
        link.setPort(&port);
        link.setEchoTakenOff(takenOff);
    }
    static sim::BusOptions options(bool echo, int corruptAt)
    {
        sim::BusOptions o = SimBus::options({5, 18, 200}, 1);
        o.echo = echo;
        o.echoCorruptAt = corruptAt;
        return o;
    }
    QStringList frames() const
    {
        QStringList lines;
        for (const QByteArray &frame : port.bus()->receivedFrames())
            lines.append(QString::fromLatin1(frame));
        return lines;
    }

    sim::SimulatedPort port;
    Link link;
};

} // namespace

class TstLineEcho : public QObject
{
    Q_OBJECT
private slots:
    void valueQuery_data();
    void valueQuery();
    void discardBeforeTheFrame();
    void noteGoesWithTheFirstMessageOnly();
    void echoHintNeedsAReplyAfterTheFrame_data();
    void echoHintNeedsAReplyAfterTheFrame();
};

void TstLineEcho::valueQuery_data()
{
    QTest::addColumn<bool>("echo");
    QTest::addColumn<int>("corruptAt");
    QTest::addColumn<bool>("takenOff");
    QTest::addColumn<bool>("replyOk");
    QTest::addColumn<bool>("disturbed");
    QTest::addColumn<bool>("cameBack");
    QTest::addColumn<QString>("failedLine");
    QTest::newRow("no echo") << false << 0 << false << true << false << false << QString();
    QTest::newRow("echo taken off") << true << 0 << true << true << false << false << QString();
    QTest::newRow("echo left on the line")
        << true << 0 << false << false << false << true << kValueCommErrorLine;
    const QString disturbedLine = QStringLiteral(" ") + kLineDisturbedText;
    QTest::newRow("first echoed character changed")
        << true << 1 << true << false << true << false << disturbedLine;
    QTest::newRow("line feed of the echo changed")
        << true << 10 << true << false << true << false << disturbedLine;
    // Told of an echo that does not come: nothing came while the frame went out, and the reply
    // came where the echo was due.
    QTest::newRow("echo expected, none comes")
        << false << 0 << true << false << true << false << QStringLiteral(" ") + kNoEchoText;
}

void TstLineEcho::valueQuery()
{
    QFETCH(bool, echo);
    QFETCH(int, corruptAt);
    QFETCH(bool, takenOff);
    QFETCH(bool, replyOk);
    QFETCH(bool, disturbed);
    QFETCH(bool, cameBack);
    QFETCH(QString, failedLine);
    EchoBus rig(echo, corruptAt, takenOff);
    const ValueReading reading = ReadValues(rig.link, Instrument{}, 5);
    QCOMPARE(reading.ok, replyOk);
    QCOMPARE(rig.link.lineDisturbed(), disturbed);
    QCOMPARE(rig.link.echoMissing(), echo != takenOff && takenOff);
    QCOMPARE(rig.link.sentTextCameBack(), cameBack);
    if (!replyOk)
        QCOMPARE(reading.line, failedLine);
    // The echo nobody takes off is named beside the failure; a line that says what happened
    // needs no note.
    QCOMPARE(reading.note, cameBack ? kEchoSeenText : QString());
    // The readout heard the frame whatever came back.
    QCOMPARE(rig.frames(), QStringList{":052101FF\r\n"});
}

void TstLineEcho::discardBeforeTheFrame()
{
    // Bytes left on the line before the frame are discarded as ever; the echo comes after.
    EchoBus rig(true, 0, true);
    rig.port.bus()->injectToHost(":05stale\r\n");
    QTRY_VERIFY(rig.link.InBufferCount() > 0);
    QVERIFY(ReadValues(rig.link, Instrument{}, 5).ok);
    QVERIFY(!rig.link.lineDisturbed());
}

void TstLineEcho::noteGoesWithTheFirstMessageOnly()
{
    EchoBus rig(true, 0, false);
    RecordingPrompter recorded;
    LineNotePrompter prompter(recorded, rig.link);
    SettingFrame frame;
    frame.body = kReadXYBody;
    // Long enough to take the echo and the reply behind it.
    frame.replyLength = 40;
    const Exchange exchange = runFrame(rig.link, "5", frame);
    QVERIFY(exchange.replied());
    prompter.message(kCommErrorText);
    prompter.message(kCommErrorText);
    QCOMPARE(
        recorded.messages(),
        QStringList({kCommErrorText + QStringLiteral("\r\n") + kEchoSeenText, kCommErrorText}));
}

void TstLineEcho::echoHintNeedsAReplyAfterTheFrame_data()
{
    QTest::addColumn<bool>("lineEchoes");
    QTest::addColumn<QByteArray>("afterReply");
    QTest::addColumn<bool>("hint");
    // A setting's reply repeats its frame whole: what follows it tells an echo from a reply.
    QTest::newRow("reply, noise after it") << false << QByteArray("x#7") << false;
    QTest::newRow("reply, more characters of a longer reply")
        << false << QByteArray("0000FF\r\n") << false;
    QTest::newRow("echo, then the reply") << true << QByteArray() << true;
}

void TstLineEcho::echoHintNeedsAReplyAfterTheFrame()
{
    QFETCH(bool, lineEchoes);
    QFETCH(QByteArray, afterReply);
    QFETCH(bool, hint);
    EchoBus rig(lineEchoes, 0, false);
    sim::Faults faults;
    faults.extraAfter = afterReply;
    rig.port.bus()->setFaultsForAll(faults);
    RecordingPrompter recorded;
    LineNotePrompter prompter(recorded, rig.link);
    const Exchange exchange =
        runFrame(rig.link, "5", commands::setOffset(Axis::X, QStringLiteral("+0.50000")));
    // Whatever follows has come by the time the message is shown.
    QTest::qWait(50);
    reportSet(exchange, prompter);
    QCOMPARE(rig.link.sentTextCameBack(), hint);
    QCOMPARE(recorded.messages().join(QLatin1Char('|')).contains(kEchoSeenText), hint);
}

QTEST_GUILESS_MAIN(TstLineEcho)
#include "tst_lineecho.moc"
