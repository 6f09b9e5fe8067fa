// The decoded bus traffic of real exchanges on the in-process simulated bus: what lines a
// search, a reading, a setting and their faults give, and that listening changes nothing.
#include "recordingprompter.h"
#include "settings/addresschange.h"
#include "simbus.h"

#include "link/readvalues.h"
#include "ops/commandnames.h"
#include "ops/commands.h"
#include "ops/exchange.h"
#include "ops/sensorsearch.h"
#include "ops/tracefile.h"
#include "ops/trafficlog.h"

#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/resource.h>

#include <csignal>

namespace {

// While it lives no file of the process can grow by a byte, as on a disk that is full: a write
// fails ("File too large") instead of raising a signal. A device such as /dev/full stands for
// no disk: the trace refuses to open one.
struct NoRoomForFiles
{
    // The old limit is read first, because the destructor can put back only what was saved here.
    // With SIGXFSZ ignored, a write past the limit returns an error to its caller; by default that
    // signal would end the test process.
    NoRoomForFiles()
    {
        getrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit drops to 0. The hard limit keeps its old value, since an
        // unprivileged process could not raise it again and the destructor's setrlimit would fail.
        const rlimit none{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~NoRoomForFiles() { setrlimit(RLIMIT_FSIZE, &before); }
    rlimit before{};
};

} // namespace
#endif

using namespace velmora;

namespace {

// A line without its time, as the tests compare it: direction, address, command, length,
// verdict; how long a wait took, which a loaded machine stretches, as "N".
QString outline(const TrafficLine &line)
{
    // Works on a copy, so the line keeps its measured time and a test can still check that number
    // after comparing outlines.
    QString verdict = line.verdict;
    verdict.replace(QRegularExpression(QStringLiteral("after \\d+ ms")),
                    QStringLiteral("after N ms"));
    // Five fields give four bars even where some are empty: a lost port, with no address, command,
    // length or verdict, reads "port||||". The line's text is not part of the outline, so tests
    // that care about it look at the line itself.
    return QStringList{traffic::directionText(line.kind), traffic::addressText(line.address),
                       line.command, traffic::lengthText(line), verdict}
        .join(QLatin1Char('|'));
}

// A reading's values drift with the wire; only their places count.
QStringList withoutDigits(QStringList texts)
{
    // Each digit becomes one "#", so signs, points and the number of digits still count: "1.25"
    // and "1.31" compare equal as "#.##", while "12.5" becomes "##.#" and differs.
    for (QString &text : texts)
        text.replace(QRegularExpression(QStringLiteral("[0-9]")), QStringLiteral("#"));
    return texts;
}

// Collects what a TrafficLog makes of the link's traffic for as long as it lives. It holds a
// reference to the link inside the SimBus, so the bus must be declared before it and outlive it.
// The log's callback holds `this`, so the object has to stay where it was built.
struct Listening
{
    explicit Listening(SimBus &sim)
        : log([this](const TrafficLine &line) { lines.append(line); }), link(sim.link)
    {
        link.setTrafficObserver(&log);
    }
    // Detaches before the members are destroyed; otherwise the link, which lives on in the SimBus,
    // would keep a pointer to a dead log.
    ~Listening() { link.setTrafficObserver(nullptr); }

    QStringList outlines()
    {
        // The flush comes before the loop, so that a line the log may still hold back is in the
        // list. A test that reads `lines` directly has to call outlines() or flush the log first.
        log.flush();
        QStringList result;
        for (const TrafficLine &line : lines)
            result.append(outline(line));
        return result;
    }

    // Declared before `log`, whose callback appends to it: members are destroyed in reverse order,
    // so the list is there for the whole life of the log.
    QList<TrafficLine> lines;
    TrafficLog log;
    Link &link;
};

// The two kinds of exchange the tests tell apart: a reading's reply is judged by its length, a
// setting's by comparing the echo character by character.
enum class Operation { Reading, OffsetSet };

// Runs one operation on readout 5 and passes its outcome to the prompter, so that a caller can
// compare the messages as well as the traffic.
void run(SimBus &sim, Operation operation, RecordingPrompter &prompter)
{
    switch (operation) {
    case Operation::Reading:
        prompter.message(ReadValues(sim.link, sim.instrument, 5).line);
        break;
    case Operation::OffsetSet:
        reportSet(runFrame(sim.link, QStringLiteral("5"),
                           commands::setOffset(Axis::X, QStringLiteral("+0.50000"))),
                  prompter);
        break;
    }
}

} // namespace

// QTest columns carry their values in a QVariant, which needs these types declared. The macro
// specialises a Qt template and so must stand at global scope, outside the unnamed namespace
// above.
Q_DECLARE_METATYPE(sim::Faults)
Q_DECLARE_METATYPE(Operation)

class TestTrafficLog : public QObject
{
    Q_OBJECT

private slots:
    void searchGivesOneBroadcastAndEachAnswer()
    {
        SimBus sim;
        sim.bus().setSearchOrder({200, 5, 18});
        Listening listening(sim);
        RecordingPrompter prompter;
        searchSensors(sim.link, prompter, {}, 0.5);
        const QStringList lines = listening.outlines();
        // One line for the broadcast and one for each of the three readouts that answer.
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.first(), QStringLiteral("sent|all|search|9|"));
        // Sorting leaves the order of arrival out of the comparison. As text, "05" comes before
        // "18" and "18" before "200", which is the order of the list below.
        QStringList answers = lines.mid(1);
        answers.sort();
        QCOMPARE(answers, (QStringList{QStringLiteral("received|05|search|11|"),
                                       QStringLiteral("received|18|search|11|"),
                                       QStringLiteral("received|200|search|11|")}));
    }

    // Each row streams its values in the order of the columns. `expected` holds outlines, and its
    // lengths follow from the fault: a whole X/Y reply has 29 characters, and each row below says
    // what it adds or takes away.
    void exchangesAndTheirFaults_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<sim::Faults>("faults");
        QTest::addColumn<QByteArray>("staleInput");
        QTest::addColumn<QStringList>("expected");

        const QString xySent = QStringLiteral("sent|05|value query X/Y|11|");
        const QString zSent = QStringLiteral("sent|05|value query Z|11|");
        const QString xyReply =
            QStringLiteral("received|05|value query X/Y|29|complete: 29 characters");
        QTest::newRow("reading") << 1 << Operation::Reading << sim::Faults{} << QByteArray()
                                 << QStringList{xySent, xyReply};
        // `after` lets one reply through before the silence starts. A type 3 reading sends two
        // queries, so X/Y is still answered and only Z times out.
        sim::Faults zSilent;
        zSilent.silent = true;
        zSilent.after = 1;
        QTest::newRow("type 3 reading, Z reply missing")
            << 3 << Operation::Reading << zSilent << QByteArray()
            << QStringList{xySent, xyReply, zSent,
                           QStringLiteral("received|05|value query Z|0|timed out after N ms; "
                                          "no reply")};
        // Eleven characters are missing from the end: 29 - 11 = 18 arrive, and the wait for the
        // rest runs into the time-out.
        sim::Faults cut;
        cut.cutShort = 11;
        QTest::newRow("short reply")
            << 1 << Operation::Reading << cut << QByteArray()
            << QStringList{xySent, QStringLiteral("received|05|value query X/Y|18|timed out "
                                                  "after N ms; short reply: 18 of 29 characters")};
        // Two stray characters in front of the reply make 2 + 29 = 31. No time-out is named here,
        // as more arrived than was waited for.
        sim::Faults shifted;
        shifted.staleBefore = "??";
        QTest::newRow("reading of a shifted reply")
            << 1 << Operation::Reading << shifted << QByteArray()
            << QStringList{xySent, QStringLiteral("received|05|value query X/Y|31|long reply: 31 "
                                                  "of 29 characters")};
        // These four bytes are in the input before the operation starts. They belong to no
        // exchange, so their line has neither address nor command and comes ahead of the sent
        // frame.
        QTest::newRow("stale input discarded before the frame")
            << 1 << Operation::Reading << sim::Faults{} << QByteArray("42\r\n")
            << QStringList{QStringLiteral("discarded|||4|discarded before a frame"), xySent,
                           xyReply};
        // The echo has its full 17 characters and differs in one, so only the verdict, not the
        // length, sets this row apart from the passing echo below.
        sim::Faults wrongEcho;
        wrongEcho.wrongEchoAt = 6;
        QTest::newRow("wrong echo")
            << 1 << Operation::OffsetSet << wrongEcho << QByteArray()
            << QStringList{QStringLiteral("sent|05|offset set X|17|"),
                           QStringLiteral("received|05|offset set X|17|wrong echo at character 6")};
        QTest::newRow("echo as expected")
            << 1 << Operation::OffsetSet << sim::Faults{} << QByteArray()
            << QStringList{QStringLiteral("sent|05|offset set X|17|"),
                           QStringLiteral("received|05|offset set X|17|echo as expected")};
        sim::Faults silent;
        silent.silent = true;
        QTest::newRow("time-out")
            << 1 << Operation::OffsetSet << silent << QByteArray()
            << QStringList{QStringLiteral("sent|05|offset set X|17|"),
                           QStringLiteral("received|05|offset set X|0|timed out after N ms; "
                                          "no reply")};
        // The port goes after 10 of the 29 characters. What had arrived is still reported as a
        // short reply, and the loss follows as a line of its own; its reason is in the text, which
        // the outline leaves out.
        sim::Faults vanish;
        vanish.vanishAfter = 10;
        QTest::newRow("port lost in the middle of a reply")
            << 1 << Operation::Reading << vanish << QByteArray()
            << QStringList{xySent,
                           QStringLiteral("received|05|value query X/Y|10|port lost; short reply: "
                                          "10 of 29 characters"),
                           QStringLiteral("port||||")};
    }

    void exchangesAndTheirFaults()
    {
        QFETCH(int, type);
        QFETCH(Operation, operation);
        QFETCH(sim::Faults, faults);
        QFETCH(QByteArray, staleInput);
        QFETCH(QStringList, expected);
        SimBus sim({5, 18, 200}, type);
        // Both operations address readout 5, so the fault is set on that one; 18 and 200 are
        // merely present on the bus.
        sim.bus().readout(5)->setFaults(faults);
        Listening listening(sim);
        if (!staleInput.isEmpty()) {
            sim.bus().injectToHost(staleInput);
            // Waits until the stale bytes are really in the input buffer. If the operation began
            // earlier, they could arrive after the frame went out and be counted as part of its
            // reply.
            QTRY_VERIFY(sim.link.InBufferCount() == staleInput.size());
        }
        RecordingPrompter prompter;
        run(sim, operation, prompter);
        QCOMPARE(listening.outlines(), expected);
        // The time a wait took is its limit at least.
        for (const TrafficLine &line : listening.lines) {
            // The outline replaced this number by "N", so the measured value is checked here. It
            // has a lower bound only, because a busy machine may stretch the wait.
            const QRegularExpressionMatch waited =
                QRegularExpression(QStringLiteral("after (\\d+) ms")).match(line.verdict);
            if (waited.hasMatch())
                QVERIFY(waited.captured(1).toInt() >= 1500);
        }
        if (!staleInput.isEmpty())
            QCOMPARE(listening.lines.first().text, QString::fromLatin1(staleInput));
        // A reply's failure is marked for the filter; a passing one is not.
        for (const TrafficLine &line : listening.lines) {
            if (line.kind == TrafficKind::Received)
                QCOMPARE(line.failure, !line.verdict.startsWith(QLatin1String("complete")) &&
                                           line.verdict != QLatin1String("echo as expected"));
        }
    }

    // The rows differ in whether a readout already sits at address 18, the new address. Silence
    // there has a verdict of its own instead of the usual time-out.
    void addressProbe_data()
    {
        QTest::addColumn<QList<int>>("readouts");
        QTest::addColumn<QString>("probeReply");
        // QTest stores a streamed character literal as a QString, which is the type of this
        // column.
        QTest::newRow("the new address is free")
            << QList<int>{5} << "received|18|value query X/Y|0|no answer: address free";
        QTest::newRow("the new address is taken")
            << QList<int>{5, 18} << "received|18|value query X/Y|29|complete: 29 characters";
    }

    void addressProbe()
    {
        // Change Address first asks the new address for values: there silence is what it
        // hopes for, no failure.
        QFETCH(QList<int>, readouts);
        QFETCH(QString, probeReply);
        SimBus sim(readouts, 1);
        Listening listening(sim);
        RecordingPrompter prompter;
        changeAddress(sim.link, QStringLiteral("5"), QStringLiteral("18"), prompter);
        const QStringList lines = listening.outlines();
        // What follows the probe depends on its result, so only the first two lines are pinned
        // down. The size check also guards the at() calls below.
        QVERIFY(lines.size() >= 2);
        QCOMPARE(lines.at(0), QStringLiteral("sent|18|value query X/Y|11|"));
        QCOMPARE(lines.at(1), probeReply);
        QVERIFY(!listening.lines.at(1).failure);
    }

    // Pairs what the line does (`lineEchoes`) with what the link is told to expect (`takenOff`). A
    // `corruptAt` of 0 leaves the echo as it is. In the first row the 11 characters of the frame
    // come back ahead of the reply: 11 + 29 = 40.
    void echoSettingAgainstTheLine_data()
    {
        QTest::addColumn<bool>("lineEchoes");
        QTest::addColumn<int>("corruptAt");
        QTest::addColumn<bool>("takenOff");
        QTest::addColumn<QStringList>("expected");
        const QString xySent = QStringLiteral("sent|05|value query X/Y|11|");
        // The reading's own verdict: the frame's echo in front makes the reply a longer one.
        QTest::newRow("echo left on the line")
            << true << 0 << false
            << QStringList{xySent, QStringLiteral("received|05|value query X/Y|40|long reply: "
                                                  "40 of 29 characters")};
        // The reply is shown whole where the echo was due.
        QTest::newRow("echo taken off, none comes")
            << false << 0 << true
            << QStringList{xySent, QStringLiteral("received|05|value query X/Y|29|no echo came "
                                                  "back: the converter does not echo")};
        QTest::newRow("a character of the echo changed")
            << true << 3 << true
            << QStringList{xySent, QStringLiteral("received|05|value query X/Y|0|line disturbed: "
                                                  "a character of the echo came back different")};
    }

    void echoSettingAgainstTheLine()
    {
        QFETCH(bool, lineEchoes);
        QFETCH(int, corruptAt);
        QFETCH(bool, takenOff);
        QFETCH(QStringList, expected);
        // Builds port and link by hand, because the echo options have to be set before the
        // simulated port is made from them.
        sim::BusOptions options = SimBus::options({5, 18, 200}, 1);
        options.echo = lineEchoes;
        options.echoCorruptAt = corruptAt;
        sim::SimulatedPort port(options);
        port.open(nullptr);
        Link link(&port);
        link.setEchoTakenOff(takenOff);
        QList<TrafficLine> lines;
        TrafficLog log([&lines](const TrafficLine &line) { lines.append(line); });
        link.setTrafficObserver(&log);
        const ValueReading reading = ReadValues(link, Instrument{}, 5);
        log.flush();
        // `log` is declared after `link` and so dies first. Detaching before the first QVERIFY
        // matters too, as a failed check returns from the function at once.
        link.setTrafficObserver(nullptr);
        QVERIFY(!reading.ok);
        QStringList outlines;
        for (const TrafficLine &line : lines)
            outlines.append(outline(line));
        QCOMPARE(outlines, expected);
        // A failed reading is a failure row, for "Failures only".
        QVERIFY(lines.last().failure);
        // The disturbed echo gives a line of length 0 and has no text to check. In the other two
        // rows the received text has to be kept up to its line end, although the reading failed.
        if (lines.last().length > 0)
            QVERIFY2(lines.last().text.endsWith(QStringLiteral("\r\n")) &&
                         lines.last().text.contains(QStringLiteral(":052101")),
                     qPrintable(lines.last().text));
    }

    // A set row's name tells the target but not whether it is switched on or off, so the rows use
    // both values freely.
    void everyInvertFrameHasItsOwnName_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("name");
        using commands::queryInvert;
        using commands::setInvert;
        QTest::newRow("swap set") << setInvert(InvertTarget::Swap, true).body << "swap set";
        QTest::newRow("swap query") << queryInvert(InvertTarget::Swap).body << "swap query";
        QTest::newRow("X set") << setInvert(InvertTarget::X, false).body << "invert set X";
        QTest::newRow("X query") << queryInvert(InvertTarget::X).body << "invert query X";
        QTest::newRow("Y set") << setInvert(InvertTarget::Y, true).body << "invert set Y";
        QTest::newRow("Y query") << queryInvert(InvertTarget::Y).body << "invert query Y";
        QTest::newRow("Z set") << setInvert(InvertTarget::Z, true).body << "invert set Z";
        QTest::newRow("Z query") << queryInvert(InvertTarget::Z).body << "invert query Z";
    }

    void everyInvertFrameHasItsOwnName()
    {
        QFETCH(QString, body);
        QFETCH(QString, name);
        // The name must come out the same from the bare body and from the whole frame, here the
        // body between ":05" and CR LF.
        QCOMPARE(commands::commandName(body), name);
        QCOMPARE(commands::frameCommandName(QStringLiteral(":05") + body + QStringLiteral("\r\n")),
                 name);
    }

    void aTraceStopsAtItsBound()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("trace.txt"));
        constexpr qint64 kBound = 2000;
        {
            // The inner block destroys the trace before the file is read back, so that nothing is
            // left unwritten or open.
            TraceFile trace;
            trace.setBound(kBound);
            QVERIFY(trace.open(path, nullptr));
            for (int n = 0; n < 100; ++n) {
                TrafficLine line;
                line.kind = TrafficKind::Received;
                // The running number makes each line recognisable, which lets the checks below
                // find gaps or a wrong order.
                line.text = QStringLiteral(":05%1\r\n").arg(n);
                line.length = line.text.size();
                trace.write(line);
            }
            // A bound reached is no failure.
            QVERIFY(!trace.failed());
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        // The closing line that tells of the bound counts towards it, so the whole file stays
        // within 2000 bytes. The lower limit shows that the trace did not stop much too early.
        QVERIFY(written.size() <= kBound);
        QVERIFY(written.size() > kBound - 200);
        QVERIFY(written.endsWith('\n'));
        // The final newline is cut off first; otherwise split() would give an empty last element
        // in place of the bound line.
        const QList<QByteArray> lines = written.chopped(1).split('\n');
        QCOMPARE(lines.last(), TraceFile::boundLine(kBound).toLatin1());
        // Whole lines before it, in order.
        QVERIFY(lines.first().contains(":050<CR><LF>"));
        // The last element is the bound line, so the last traffic line is at size - 2. Numbering
        // starts at 0 with one row per line, so that index is also its number: in a file of 21
        // rows, row 19 must hold ":0519<CR><LF>".
        QVERIFY(lines.at(lines.size() - 2)
                    .contains(QStringLiteral(":05%1<CR><LF>").arg(lines.size() - 2).toLatin1()));
    }

    void aTraceThatCannotBeWrittenStopsAndSaysSoOnce()
    {
#ifndef Q_OS_UNIX
        QSKIP("a file that cannot grow is made with the POSIX file size limit");
#else
        QTemporaryDir dir;
        TraceFile trace;
        QStringList told;
        trace.setOnWriteFailure([&told](const QString &reason) { told.append(reason); });
        // Opened while files can still grow, so that the failure comes from a write and not from
        // open().
        QVERIFY(trace.open(dir.filePath(QStringLiteral("trace.txt")), nullptr));
        {
            // The limit holds for the whole process, so it covers only the writes. The checks come
            // after the block, when a test log kept in a file can grow again.
            const NoRoomForFiles full;
            for (int n = 0; n < 3; ++n)
                trace.write(TrafficLine());
        }
        QVERIFY(trace.failed());
        // Three writes failed, yet the list holds a single reason: the callback is called for the
        // first failure only.
        QCOMPARE(told, QStringList{QStringLiteral("File too large")});
        QCOMPARE(trace.failure(), told.first());
#endif
    }

    void lostPortIsReportedWithItsReason()
    {
        SimBus sim;
        sim::Faults vanish;
        vanish.vanishAfter = 3;
        sim.bus().readout(5)->setFaults(vanish);
        Listening listening(sim);
        // The result is dropped on purpose; the test is about the line the log gives for the loss.
        ReadValues(sim.link, sim.instrument, 5);
        listening.log.flush();
        QVERIFY(!listening.lines.isEmpty());
        const TrafficLine &last = listening.lines.last();
        QCOMPARE(last.kind, TrafficKind::Port);
        // The reason stands in the line's text, which outlines do not show, so this test reads the
        // line itself.
        QCOMPARE(last.text, QStringLiteral("lost: The simulated bus was disconnected"));
        QVERIFY(last.failure);
    }

    // One exchange without a fault and two with one. The type 3 reading has two queries, so the
    // comparison also covers a sequence of frames.
    void listeningChangesNoFrameAndNoMessage_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<sim::Faults>("faults");
        QTest::newRow("reading") << 3 << Operation::Reading << sim::Faults{};
        sim::Faults wrongEcho;
        wrongEcho.wrongEchoAt = 4;
        QTest::newRow("wrong echo") << 1 << Operation::OffsetSet << wrongEcho;
        sim::Faults stale;
        stale.staleBefore = "??";
        QTest::newRow("stale bytes") << 1 << Operation::Reading << stale;
    }

    void listeningChangesNoFrameAndNoMessage()
    {
        QFETCH(int, type);
        QFETCH(Operation, operation);
        QFETCH(sim::Faults, faults);
        QStringList frames[2];
        QStringList messages[2];
        // Round 0 runs without an observer and round 1 with one, each on a fresh bus with the same
        // fault, so listening is the only difference between them.
        for (int listen = 0; listen < 2; ++listen) {
            SimBus sim({5, 18, 200}, type);
            sim.bus().readout(5)->setFaults(faults);
            // Declared after `sim`, so it is destroyed and detached from the link before the bus
            // goes.
            std::unique_ptr<Listening> listening;
            if (listen)
                listening = std::make_unique<Listening>(sim);
            RecordingPrompter prompter;
            run(sim, operation, prompter);
            // The second run starts from whatever the first left on the link, so an effect of
            // listening that shows only in the next exchange is caught as well.
            run(sim, operation, prompter);
            frames[listen] = sim.frames();
            messages[listen] = prompter.messages();
            // Makes sure the observer really heard something; otherwise the comparison below would
            // prove nothing.
            if (listen)
                QVERIFY(!listening->outlines().isEmpty());
        }
        // Frames must match exactly. Messages are compared without their digits, because the
        // simulated wire moves between the rounds.
        QCOMPARE(frames[1], frames[0]);
        QCOMPARE(withoutDigits(messages[1]), withoutDigits(messages[0]));
    }
};

// The tests need Qt's event loop but no window, so a plain core application is enough and no
// display is required.
QTEST_GUILESS_MAIN(TestTrafficLog)
#include "tst_trafficlog.moc"
