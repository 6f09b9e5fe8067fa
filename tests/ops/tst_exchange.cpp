// The exchange core on the simulated bus: which frames go out, where a run stops and why, and
// the messages a set reports.
#include "ops/commands.h"
#include "ops/exchange.h"

#include "recordingprompter.h"
#include "replyfaults.h"
#include "simbus.h"

#include <QtTest>

using namespace velmora;

Q_DECLARE_METATYPE(velmora::ExchangeFailure)
Q_DECLARE_METATYPE(velmora::SettingFrame)

namespace {

// Four setting frames of different lengths, as the reset sends them: the switch (trimmed echo of
// 7), an X offset (13), an inversion (9) and the wire (reply length only).
QList<SettingFrame> fourFrames()
{
    return {commands::setSwitchInReset(true),
            commands::setOffset(Axis::X, QStringLiteral("+1.23400")),
            commands::setInvert(InvertTarget::Y, true),
            commands::setWireInReset(QStringLiteral("15"), QStringLiteral("03"), true)};
}

QStringList framesTo(const QString &address, const QList<SettingFrame> &frames)
{
    QStringList lines;
    for (const SettingFrame &frame : frames)
        lines.append(QStringLiteral(":") + address + frame.body + QStringLiteral("\r\n"));
    return lines;
}

} // namespace

class TestExchange : public QObject
{
    Q_OBJECT
private slots:
    void runStopsAtFirstFailure_data();
    void runStopsAtFirstFailure();
    void reportSetMessages_data();
    void reportSetMessages();
    void echoCoversOnlyItsLength_data();
    void echoCoversOnlyItsLength();
    void bodyMadeWhenSent();
    void discardFirstDropsStaleInput();
};

void TestExchange::runStopsAtFirstFailure_data()
{
    QTest::addColumn<sim::Faults>("faults");
    QTest::addColumn<int>("failedAt");
    QTest::addColumn<ExchangeFailure>("failure");

    QTest::newRow("all answer") << sim::Faults{} << -1 << ExchangeFailure::None;

    // The switch's echo is compared once the blanks around it are stripped.
    sim::Faults padded;
    padded.staleBefore = "   ";
    padded.extraAfter = "  ";
    padded.count = 1;
    QTest::newRow("trimmed echo padded with blanks") << padded << -1 << ExchangeFailure::None;

    // Blanks in front of an echo that is not trimmed shift it: no echo.
    sim::Faults paddedOffset = padded;
    paddedOffset.extraAfter.clear();
    paddedOffset.after = 1;
    QTest::newRow("untrimmed echo padded") << paddedOffset << 1 << ExchangeFailure::NoEcho;

    sim::Faults wrongEcho;
    wrongEcho.wrongEchoAt = 4;
    wrongEcho.after = 2;
    QTest::newRow("wrong echo at frame 3") << wrongEcho << 2 << ExchangeFailure::NoEcho;

    sim::Faults silent;
    silent.silent = true;
    QTest::newRow("silence") << silent << 0 << ExchangeFailure::NoReply;

    sim::Faults silentFrom;
    silentFrom.silent = true;
    silentFrom.after = 3;
    QTest::newRow("silent from frame 4") << silentFrom << 3 << ExchangeFailure::NoReply;

    sim::Faults cut;
    cut.cutShort = 1;
    cut.after = 1;
    cut.count = 1;
    QTest::newRow("reply cut short at frame 2") << cut << 1 << ExchangeFailure::NoReply;

    // A wrong character past the echo length does not matter.
    sim::Faults lateWrong;
    lateWrong.wrongEchoAt = 16;
    lateWrong.after = 1;
    lateWrong.count = 1;
    QTest::newRow("wrong after the echo") << lateWrong << -1 << ExchangeFailure::None;
}

void TestExchange::runStopsAtFirstFailure()
{
    QFETCH(sim::Faults, faults);
    QFETCH(int, failedAt);
    QFETCH(ExchangeFailure, failure);

    SimBus sim({7});
    sim.bus().readout(7)->setFaults(faults);
    const QList<SettingFrame> frames = fourFrames();
    const FrameRun run = runFrames(sim.link, QStringLiteral("7"), frames);

    QCOMPARE(run.failedAt, failedAt);
    QCOMPARE(run.failure, failure);
    QCOMPARE(run.ok(), failedAt < 0);
    // Nothing after the failed frame goes out.
    const int sent = failedAt < 0 ? frames.size() : failedAt + 1;
    QCOMPARE(sim.frames(), framesTo(QStringLiteral("07"), frames).mid(0, sent));
    QCOMPARE(run.exchanges.size(), sent);
    QCOMPARE(run.exchanges.last().frame, sim.frames().last());
}

void TestExchange::reportSetMessages_data()
{
    QTest::addColumn<sim::Faults>("faults");
    QTest::addColumn<QString>("message");
    sim::Faults silent;
    silent.silent = true;
    sim::Faults wrong;
    wrong.wrongEchoAt = 8;
    QTest::newRow("echoed") << sim::Faults{} << kSetOkText;
    QTest::newRow("silent") << silent << kCommErrorText;
    QTest::newRow("not echoed") << wrong << kSetFailedText;
}

void TestExchange::reportSetMessages()
{
    QFETCH(sim::Faults, faults);
    QFETCH(QString, message);
    SimBus sim({1});
    sim.bus().readout(1)->setFaults(faults);
    RecordingPrompter prompter;
    const Exchange exchange =
        runFrame(sim.link, QStringLiteral("1"), commands::setOffset(Axis::X, "+1.23400"));
    QCOMPARE(reportSet(exchange, prompter), message == kSetOkText);
    QCOMPARE(prompter.messages(), QStringList{message});
    QCOMPARE(exchange.frame, QStringLiteral(":0171+1.23400FF\r\n"));
}

void TestExchange::echoCoversOnlyItsLength_data()
{
    QTest::addColumn<SettingFrame>("frame");
    QTest::addColumn<int>("wrongAt");
    QTest::addColumn<bool>("passes");
    // The Z offset's echo is 15 characters: a reply differing in the 15th fails, one differing
    // only after it passes. The reference's Z offset is echoed over its first 10 characters.
    const QString field = QStringLiteral("+1.00000");
    const SettingFrame offset = commands::setOffset(Axis::Z, field);
    const SettingFrame reference = commands::setReferenceOffset(Axis::Z, field);
    QTest::newRow("offset Z, 15th wrong") << offset << 15 << false;
    QTest::newRow("offset Z, 16th wrong") << offset << 16 << true;
    QTest::newRow("reference Z, 10th wrong") << reference << 10 << false;
    QTest::newRow("reference Z, 11th wrong") << reference << 11 << true;
}

void TestExchange::echoCoversOnlyItsLength()
{
    QFETCH(SettingFrame, frame);
    QFETCH(int, wrongAt);
    QFETCH(bool, passes);
    SimBus sim({1}, 3);
    sim::Faults faults;
    faults.wrongEchoAt = wrongAt;
    sim.bus().readout(1)->setFaults(faults);
    QCOMPARE(runFrame(sim.link, QStringLiteral("1"), frame).ok(), passes);
}

void TestExchange::bodyMadeWhenSent()
{
    SimBus sim({1});
    QDateTime now(QDate(2024, 3, 15), QTime(8, 30, 0));
    const SettingFrame clock = commands::setClock([&now] { return now; });
    now = now.addSecs(5);
    QVERIFY(runFrame(sim.link, QStringLiteral("1"), clock).ok());
    QCOMPARE(sim.frames(), QStringList{":0103240315083005FF\r\n"});
}

void TestExchange::discardFirstDropsStaleInput()
{
    // Input waiting before the frame is dropped, unless the frame says to keep it.
    for (const bool discard : {true, false}) {
        SimBus sim({1});
        sim.bus().injectToHost("junk");
        QTest::qWait(1);
        SettingFrame frame = commands::setSwitch(true);
        frame.discardFirst = discard;
        frame.trimmed = false;
        QCOMPARE(runFrame(sim.link, QStringLiteral("1"), frame).ok(), discard);
    }
}

QTEST_GUILESS_MAIN(TestExchange)
#include "tst_exchange.moc"
