// The grayscale readers: the reader table over the four sensors, the address and port checks,
// the refused lines and the faults of the wire, and the progress while a line arrives.
#include "grayscale/grayread.h"
#include "ops/cancelrequest.h"
#include "recordingprompter.h"
#include "scriptedport.h"
#include "simbus.h"

#include <QtTest>

using namespace velmora;

namespace {

// Expected from X for every refused line in these tests, a wrong echo or a non-hex digit as well
// as a wrong length. Y, Z1 and Z2 are expected to report kDataError for the same kinds of fault.
const QString kXMessage = QString::fromUtf8("灰度数据位数不准确！");
const QString kDataError = QStringLiteral("The GrayScale data is error!");

// A store that already holds one pixel, so a refused line shows it left the store alone.
GrayData heldStore()
{
    GrayData data;
    // After this the count is 1, which the failure tests compare against. An emptied store would
    // show 0, and a partly stored line would show other pixels.
    data.store({42});
    return data;
}

// The X line request starts `line` streaming at line pace, due whole at `lineEndsMs`; every
// other frame gets `reply`.
void answerLineThenReply(ScriptedPort &port, const QByteArray &line, const QByteArray &reply,
                         qint64 &lineEndsMs)
{
    // The line and the reply are captured by value because the responder runs after this function
    // has returned. The port and lineEndsMs are captured by reference, so the caller's variables
    // must outlive the responder.
    port.setResponder([&port, line, reply, &lineEndsMs](const QByteArray &frame) {
        // The test for the X request at address 5 must come first. Any other frame falls through
        // to the fixed reply, which lets one port serve both the grayscale read and the exchange
        // after it.
        if (frame.startsWith(":0565")) {
            port.streamAfter(1, line);
            lineEndsMs = port.now() + qint64(line.size() * kCharacterSeconds * 1000);
            // An empty array means no immediate reply; the line's characters come from the stream
            // started above.
            return QByteArray();
        }
        return reply;
    });
}

// Pixels sit in the store from index 1, so element 0 is skipped and the length is limited to
// count(). A store holding 42 gives {42}, and a count of 0 gives an empty vector.
QVector<qint16> storedPixels(const GrayData &data)
{
    return data.elements().mid(1, data.count());
}

// Builds a well-formed line with a ramp of pixel values that starts again after 255. The head
// carries the colon, address and echo. With a five-character head the length is 5 + 4 + 2 * count
// + 2 + 2, so 400 pixels make 813 characters and 20000 make 40013.
QByteArray fullLine(const QByteArray &head, int count)
{
    // The count is four upper-case hex digits padded with zeros: 400 becomes 0190 and 20000
    // becomes 4E20.
    QByteArray line = head + QByteArray::number(count, 16).toUpper().rightJustified(4, '0');
    for (int i = 0; i < count; ++i)
        line += QByteArray::number(i % 256, 16).toUpper().rightJustified(2, '0');
    return line + "FF\r\n";
}

} // namespace

// Lets the enum travel through the test tables as a QVariant. It has to stand outside the
// anonymous namespace and ahead of the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(GrayReadEnd)

class TestGrayRead : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs slots by name: the one ending in _data fills the table, then its partner runs
    // once for each row. Renaming one of a pair without the other breaks the link.
    void readerTable_data();
    void readerTable();
    void addressChecks_data();
    void addressChecks();
    void closedPort_data();
    void closedPort();
    void simulatedSensors_data();
    void simulatedSensors();
    void wireFaults_data();
    void wireFaults();
    void portLostDuringLine();
    void endlessLineIsCutOff();
    void progressWhileLineArrives();
    void cancelledLineSpoilsNoLaterReply_data();
    void cancelledLineSpoilsNoLaterReply();
    void cancelledLineLeavesNothingOwed();
    void waitCutShort_data();
    void waitCutShort();
};

// Each row gives a raw reply and everything the read must make of it. Refused rows expect the
// pixel 42 from heldStore() to survive, while accepted rows expect it to be replaced.
void TestGrayRead::readerTable_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<GrayReadEnd>("end");
    QTest::addColumn<QVector<qint16>>("pixels");
    QTest::addColumn<QString>("message");

    const QVector<qint16> three{0, 127, 255};
    const QVector<qint16> held{42};
    const auto ok = GrayReadEnd::Stored;
    const auto bad = GrayReadEnd::CheckFailed;
    // The sensors' own lines: ":" + address + echo + count + pixels + "FF" + CR LF.
    QTest::newRow("X 0003 007FFF") << "X" << QByteArray(":05650003007FFFFF\r\n")
                                   << QByteArray(":0565FF\r\n") << ok << three << QString();
    // Three pixels need 13 + 2 * 3 = 19 characters with the line end, and this line has 18.
    QTest::newRow("X one pixel digit short")
        << "X" << QByteArray(":05650003007FFFF\r\n") << QByteArray(":0565FF\r\n") << bad << held
        << kXMessage;
    // A count of zero is a valid line of 13 characters, not a fault. It replaces the held pixel
    // with an empty store and raises no message.
    QTest::newRow("X count 0000") << "X" << QByteArray(":05650000FF\r\n")
                                  << QByteArray(":0565FF\r\n") << ok << QVector<qint16>{}
                                  << QString();
    // Address, count and length are all right here; the echo 64 in place of 65 is the sole reason
    // for the refusal.
    QTest::newRow("X wrong echo") << "X" << QByteArray(":05640003007FFFFF\r\n")
                                  << QByteArray(":0565FF\r\n") << bad << held << kXMessage;
    QTest::newRow("Y 0003 007FFF") << "Y" << QByteArray(":05660003007FFFFF\r\n")
                                   << QByteArray(":0566FF\r\n") << ok << three << QString();
    QTest::newRow("Y one pixel digit short")
        << "Y" << QByteArray(":05660003007FFFF\r\n") << QByteArray(":0566FF\r\n") << bad << held
        << kDataError;
    // The Z echo has four characters, so the count starts two places later than for X and Y, and
    // three pixels need 15 + 2 * 3 = 21 characters.
    QTest::newRow("Z1 0003 007FFF") << "Z1" << QByteArray(":0578030003007FFFFF\r\n")
                                    << QByteArray(":057803FF\r\n") << ok << three << QString();
    QTest::newRow("Z1 answered with echo 7804")
        << "Z1" << QByteArray(":0578040003007FFFFF\r\n") << QByteArray(":057803FF\r\n") << bad
        << held << kDataError;
    // Counting from 1, characters 8 to 11 are 0002, and the pixels 10 and 20 are hex, so 16 and 32
    // are stored.
    QTest::newRow("Z2 count at 8 to 11")
        << "Z2" << QByteArray(":05780400021020FF\r\n") << QByteArray(":057804FF\r\n") << ok
        << QVector<qint16>{0x10, 0x20} << QString();
    // The count says 0003, which needs 21 characters, but the line has 23. A surplus is refused
    // just like a shortage.
    QTest::newRow("Z2 two characters too long")
        << "Z2" << QByteArray(":0578040003007FFF00FF\r\n") << QByteArray(":057804FF\r\n") << bad
        << held << kDataError;
    // The length is the right 19 characters, so the digits 7G must be what gets the line refused.
    QTest::newRow("non-hex pixel digits") << "X" << QByteArray(":05650003007G00FF\r\n")
                                          << QByteArray(":0565FF\r\n") << bad << held << kXMessage;
    QTest::newRow("non-hex count") << "X" << QByteArray(":0565000G00FF\r\n")
                                   << QByteArray(":0565FF\r\n") << bad << held << kXMessage;
    // FFFF announces 65535 pixels, while the line carries three and a store takes 20000 at most.
    QTest::newRow("count FFFF") << "X" << QByteArray(":0565FFFF007FFFFF\r\n")
                                << QByteArray(":0565FF\r\n") << bad << held << kXMessage;

    // The same ramp as fullLine() writes, so the stored pixels can be compared one by one.
    QVector<qint16> full(20000);
    for (int i = 0; i < full.size(); ++i)
        full[i] = qint16(i % 256);
    QTest::newRow("20000 pixels fill the store")
        << "X" << fullLine(":0565", 20000) << QByteArray(":0565FF\r\n") << ok << full << QString();
    // The count 4E21 and the 40015 characters agree with each other, so nothing but the limit of
    // 20000 pixels can refuse this line. Together with the row above it pins the limit from both
    // sides.
    QTest::newRow("20001 pixels at their full length are refused")
        << "Y" << fullLine(":0566", 20001) << QByteArray(":0566FF\r\n") << bad << held
        << kDataError;
}

// Runs one read against a scripted reply and checks the request, the outcome, the store, the
// messages and the two flags for the window. The store starts with one pixel in every row, so both
// replacing it and keeping it are visible.
void TestGrayRead::readerTable()
{
    QFETCH(QString, direction);
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, frame);
    QFETCH(GrayReadEnd, end);
    QFETCH(QVector<qint16>, pixels);
    QFETCH(QString, message);

    ScriptedPort port;
    // The reply does not depend on the frame, so a wrong request would still be answered. The
    // comparison of port.lines() below is what checks the request.
    port.setResponder([&](const QByteArray &) { return reply; });
    Link link(&port);
    RecordingPrompter prompter;
    GrayData data = heldStore();
    const GrayReadResult result =
        readGrayScale(link, direction, QStringLiteral("5"), prompter, data);

    // Exactly one frame: a refused line must not make the reader ask again.
    QCOMPARE(port.lines(), QList<QByteArray>{frame});
    QCOMPARE(result.end, end);
    QCOMPARE(storedPixels(data), pixels);
    QCOMPARE(prompter.messages(), message.isEmpty() ? QStringList() : QStringList{message});
    // A failed check leaves the saves disabled after X and Y; the Z readers offer them still.
    QCOMPARE(result.saveEnabled, end == GrayReadEnd::Stored || direction.startsWith('Z'));
    // Even a refused line leaves the window open, unlike a missing address.
    QVERIFY(!result.closeWindow);
}

// The loop puts an empty, a blank and an out-of-range address through all four directions. The
// rows after it try other malformed input on one direction each.
void TestGrayRead::addressChecks_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("message");

    const QString sensorNo = QStringLiteral("Please input the sensor No!");
    for (const QString direction : {"X", "Y", "Z1", "Z2"}) {
        const QByteArray d = direction.toLatin1();
        QTest::newRow(d + " empty") << direction << QString() << sensorNo;
        QTest::newRow(d + " two blanks") << direction << QStringLiteral("  ") << sensorNo;
        QTest::newRow(d + " 250") << direction << QStringLiteral("250") << "Address Error";
    }
    QTest::newRow("letters") << "X" << QStringLiteral("abc") << "Address Error";
    QTest::newRow("0") << "Z1" << QStringLiteral("0") << "Address Error";
    QTest::newRow("decimal comma") << "Y" << QStringLiteral("1,5") << "Address Error";
}

// A bad address must be caught before anything reaches the wire. Both messages lead to the same
// end, NoAddress, and to a request to close the window.
void TestGrayRead::addressChecks()
{
    QFETCH(QString, direction);
    QFETCH(QString, address);
    QFETCH(QString, message);

    ScriptedPort port;
    Link link(&port);
    RecordingPrompter prompter;
    GrayData data = heldStore();
    const GrayReadResult result = readGrayScale(link, direction, address, prompter, data);

    QCOMPARE(prompter.messages(), QStringList{message});
    QCOMPARE(result.end, GrayReadEnd::NoAddress);
    QVERIFY(result.closeWindow);
    // No byte was written, so the address check comes ahead of the send.
    QVERIFY(port.written().isEmpty());
    QCOMPARE(data.count(), 1);
}

// Y differs from X and Z2 here: it gives the same message and the same end but does not ask for
// the window to close.
void TestGrayRead::closedPort_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<bool>("closes");
    QTest::newRow("X") << "X" << true;
    QTest::newRow("Y stays and draws nothing") << "Y" << false;
    QTest::newRow("Z2") << "Z2" << true;
}

// The address is valid, so the closed port is what stops the read. The message must come without
// an attempt to write.
void TestGrayRead::closedPort()
{
    QFETCH(QString, direction);
    QFETCH(bool, closes);

    ScriptedPort port;
    port.close();
    Link link(&port);
    RecordingPrompter prompter;
    GrayData data;
    const GrayReadResult result =
        readGrayScale(link, direction, QStringLiteral("5"), prompter, data);

    QCOMPARE(prompter.messages(), QStringList{"CommPort not Opened"});
    QCOMPARE(result.end, GrayReadEnd::PortClosed);
    QCOMPARE(result.closeWindow, closes);
    QVERIFY(port.written().isEmpty());
}

// The pixel count depends on the sensor type and the direction, so each row names both, along with
// the exact request the simulator must have seen.
void TestGrayRead::simulatedSensors_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<int>("count");

    QTest::newRow("type 1 X") << 1 << "X"
                              << ":0565FF\r\n"
                              << 7500;
    QTest::newRow("type 2 Y") << 2 << "Y"
                              << ":0566FF\r\n"
                              << 7400;
    QTest::newRow("type 3 Z1") << 3 << "Z1"
                               << ":057803FF\r\n"
                               << 3750;
    QTest::newRow("type 3 Z2") << 3 << "Z2"
                               << ":057804FF\r\n"
                               << 3750;
}

// Reads a whole line from the simulated readout instead of a scripted one. Pixel values are
// checked by range, since the test has no list of what the simulator draws.
void TestGrayRead::simulatedSensors()
{
    QFETCH(int, type);
    QFETCH(QString, direction);
    QFETCH(QString, frame);
    QFETCH(int, count);

    SimBus sim({5}, type);
    RecordingPrompter prompter;
    GrayData data;
    const GrayReadResult result =
        readGrayScale(sim.link, direction, QStringLiteral("5"), prompter, data);

    QCOMPARE(sim.frames(), QStringList{frame});
    QCOMPARE(result.end, GrayReadEnd::Stored);
    QVERIFY(prompter.messages().isEmpty());
    // Must pass before the extremes are taken: with an empty vector, min_element and max_element
    // would return end(), which must not be dereferenced.
    QCOMPARE(data.count(), count);
    // A wire's image: a dark shadow somewhere and a bright plateau beside it.
    const QVector<qint16> pixels = storedPixels(data);
    QVERIFY(*std::min_element(pixels.begin(), pixels.end()) < 60);
    QVERIFY(*std::max_element(pixels.begin(), pixels.end()) > 180);
}

// Separates the two kinds of failure: a line that never ends is a Comm Error, while one that
// arrives with wrong content fails its check.
void TestGrayRead::wireFaults_data()
{
    QTest::addColumn<sim::Faults>("faults");
    QTest::addColumn<GrayReadEnd>("end");
    QTest::addColumn<QString>("message");

    sim::Faults silent;
    silent.silent = true;
    sim::Faults cut;
    cut.cutShort = 3;
    sim::Faults echo;
    echo.wrongEchoAt = 4;
    sim::Faults stale;
    // These eight characters look like the start of a valid line. With the real line behind them,
    // the four count characters read 000 and then the colon of the real line, which is not a hex
    // number.
    stale.staleBefore = ":0565000";
    QTest::newRow("silent") << silent << GrayReadEnd::CommError << "Comm Error";
    QTest::newRow("cut short, no line feed") << cut << GrayReadEnd::CommError << "Comm Error";
    QTest::newRow("wrong echo") << echo << GrayReadEnd::CheckFailed << kXMessage;
    QTest::newRow("stale bytes before the line") << stale << GrayReadEnd::CheckFailed << kXMessage;
}

// Every fault must give one message and leave the held pixel in place. The faults are set on the
// readout before the read, so they apply to its first reply.
void TestGrayRead::wireFaults()
{
    QFETCH(sim::Faults, faults);
    QFETCH(GrayReadEnd, end);
    QFETCH(QString, message);

    SimBus sim({5}, 2);
    sim.bus().readout(5)->setFaults(faults);
    RecordingPrompter prompter;
    GrayData data = heldStore();
    const GrayReadResult result = readGrayScale(sim.link, "X", QStringLiteral("5"), prompter, data);

    QCOMPARE(result.end, end);
    QCOMPARE(prompter.messages(), QStringList{message});
    QCOMPARE(data.count(), 1);
    // A reply that never came leaves the buttons usable; one that failed its check does not.
    QCOMPARE(result.saveEnabled, end == GrayReadEnd::CommError);
}

// The port was open when the read began, so losing it gives Comm Error and leaves the window open.
// A port closed from the start gives another message and, for X, closes it.
void TestGrayRead::portLostDuringLine()
{
    ScriptedPort port;
    port.setResponder([&](const QByteArray &) {
        QTimer::singleShot(20, &port, [&] { port.breakNow(); });
        // The head, the count 0003 and a single pixel digit, with no line feed, so the reader is
        // still waiting when the port breaks 20 ms later.
        return QByteArray(":056500030");
    });
    Link link(&port);
    RecordingPrompter prompter;
    GrayData data = heldStore();
    const GrayReadResult result = readGrayScale(link, "X", QStringLiteral("5"), prompter, data);

    QCOMPARE(result.end, GrayReadEnd::CommError);
    QCOMPARE(prompter.messages(), QStringList{"Comm Error"});
    QVERIFY(!result.closeWindow);
    QCOMPARE(data.count(), 1);
}

void TestGrayRead::endlessLineIsCutOff()
{
    // Three pixels announced, then digits without end and no line feed: the reader stops at the
    // line's required length instead of waiting for a line feed that never comes.
    ScriptedPort port;
    port.setResponder([](const QByteArray &) { return ":05650003" + QByteArray(100000, '0'); });
    Link link(&port);
    RecordingPrompter prompter;
    GrayData data = heldStore();
    const GrayReadResult result = readGrayScale(link, "X", QStringLiteral("5"), prompter, data);

    QCOMPARE(result.end, GrayReadEnd::CheckFailed);
    QCOMPARE(prompter.messages(), QStringList{kXMessage});
    // 13 + 2 * 3 = 19 characters for the three pixels announced. The cut line ends in zeros
    // instead of FF and the line end, so it fails its check.
    QCOMPARE(result.line.size(), 19);
    QCOMPARE(data.count(), 1);
}

// Feeds the line in steps to see that the reports never go backwards, name the right total and end
// at nothing left.
void TestGrayRead::progressWhileLineArrives()
{
    const QByteArray line = fullLine(":0565", 400); // 813 characters
    ScriptedPort port;
    port.setResponder([&](const QByteArray &) {
        // The line in eight pieces a tenth of a second apart.
        const int piece = (line.size() + 7) / 8;
        for (int i = 0; i < 8; ++i)
            port.arriveAfter(120 * (i + 1), line.mid(i * piece, piece));
        return QByteArray();
    });
    Link link(&port);
    RecordingPrompter prompter;
    GrayData data;
    QList<GrayProgress> reports;
    const GrayReadResult result = readGrayScale(link, "X", QStringLiteral("5"), prompter, data,
                                                [&](const GrayProgress &p) { reports.append(p); });

    QCOMPARE(result.end, GrayReadEnd::Stored);
    // The limit is well below eight, so the test does not depend on one report for each piece.
    QVERIFY2(reports.size() >= 4, qPrintable(QString::number(reports.size())));
    for (int i = 1; i < reports.size(); ++i) {
        QVERIFY(reports[i].received >= reports[i - 1].received);
        QCOMPARE(reports[i].expected, int(line.size()));
    }
    // Half way the time left is about what the first half took.
    const GrayProgress &middle = reports[reports.size() / 2];
    // The pieces take just under a second in all, so two seconds is a loose upper limit that
    // leaves room for a slow machine.
    QVERIFY(middle.secondsLeft > 0 && middle.secondsLeft < 2);
    QCOMPARE(reports.last().received, int(line.size()));
    QCOMPARE(reports.last().secondsLeft, 0.0);
}

// The rows cover what changes the result: whether the count was known at the cancel, which sets
// the length the rest is measured against, and whether the store held anything, which decides if
// saving stays enabled.
void TestGrayRead::cancelledLineSpoilsNoLaterReply_data()
{
    QTest::addColumn<bool>("beforeCount");
    QTest::addColumn<bool>("earlierLine");
    QTest::newRow("after the count, nothing stored before") << false << false;
    QTest::newRow("after the count, an earlier line stored") << false << true;
    QTest::newRow("before the count") << true << false;
}

void TestGrayRead::cancelledLineSpoilsNoLaterReply()
{
    // The readout goes on sending its line after the reader was cancelled: the read waits
    // for the line's last character, telling how far the rest has come, and the next
    // exchange's reply comes whole.
    QFETCH(bool, beforeCount);
    QFETCH(bool, earlierLine);
    const QByteArray line = fullLine(":0565", 400); // 813 characters, about 0.85 s
    const QByteArray reply = ":05+021.422+023.765\r\n";
    ScriptedPort port;
    qint64 lineEndsMs = 0;
    answerLineThenReply(port, line, reply, lineEndsMs);
    Link link(&port);
    RecordingPrompter prompter;
    GrayData data = earlierLine ? heldStore() : GrayData();
    CancelRequest cancel;
    // Raised before the read starts, yet the request still goes out: port.lines() holds two frames
    // at the end. The cancelled read therefore has a line to wait for in this row too.
    if (beforeCount)
        cancel.request();
    QList<GrayProgress> finishing;
    const GrayReadResult result = readGrayScale(
        link, "X", QStringLiteral("5"), prompter, data,
        [&](const GrayProgress &p) {
            // Finishing reports come after the cancel and are kept apart from the read's own. The
            // cancel waits for 100 characters, well past the nine that hold the head and the
            // count, so the line's length is known by then.
            if (p.finishing)
                finishing.append(p);
            else if (p.received >= 100)
                cancel.request();
        },
        &cancel);
    QCOMPARE(result.end, GrayReadEnd::Cancelled);
    // Zero says the wait ran to the end of the line, so nothing is still to come.
    QCOMPARE(result.lineSecondsLeft, 0.0);
    QVERIFY2(
        port.now() >= lineEndsMs,
        qPrintable(
            QStringLiteral("read ended at %1 ms, line at %2 ms").arg(port.now()).arg(lineEndsMs)));
    QVERIFY(prompter.messages().isEmpty());
    QCOMPARE(storedPixels(data), earlierLine ? QVector<qint16>{42} : QVector<qint16>{});
    // After a cancel, saving depends on the store: an earlier line can still be saved, an empty
    // store cannot.
    QCOMPARE(result.saveEnabled, earlierLine);
    // The rest is measured against the line's length, or the longest line's before the count.
    QVERIFY(finishing.size() >= 2);
    // With an early cancel the expected length stays at the longest line in every finishing
    // report, even though the count arrives during the wait.
    const int length = beforeCount ? commands::longestGrayLine() : int(line.size());
    for (const GrayProgress &p : finishing)
        QCOMPARE(p.expected, length);
    QVERIFY(finishing.last().received > finishing.first().received);
    QVERIFY(finishing.first().secondsLeft > finishing.last().secondsLeft);

    // Any character left over from the cancelled line would turn up in this reply of 21 characters
    // and spoil the comparison.
    const Received next =
        link.exchange(Frame(QStringLiteral("5"), QStringLiteral("00")), int(reply.size()));
    QVERIFY(next.complete);
    QCOMPARE(next.text, QString::fromLatin1(reply));
    QCOMPARE(port.lines().size(), 2);
}

// The counterpart of the test before: having waited once, the link must not wait again. The early
// cancel makes the read spend the whole line in that wait.
void TestGrayRead::cancelledLineLeavesNothingOwed()
{
    // Once the cancelled read has waited for its line, the next text goes out at once: noise
    // that starts then does not hold it back until the line is quiet again.
    const QByteArray line = fullLine(":0565", 200);
    ScriptedPort port;
    port.setResponder([&](const QByteArray &frame) {
        if (frame.startsWith(":0565"))
            port.streamAfter(1, line);
        return QByteArray();
    });
    Link link(&port);
    RecordingPrompter prompter;
    GrayData data;
    CancelRequest cancel;
    cancel.request();
    QCOMPARE(readGrayScale(link, "X", QStringLiteral("5"), prompter, data, {}, &cancel).end,
             GrayReadEnd::Cancelled);
    const QByteArray noise(1000, 'x'); // about 1 s
    // Started after the read has returned, so it cannot count as part of the cancelled line. A
    // link that still waited for quiet would hold the frame until this noise ended.
    port.streamAfter(1, noise);
    const qint64 noiseEndsMs = port.now() + qint64(noise.size() * kCharacterSeconds * 1000);
    // The number of bytes written so far is also the index of the next frame's first byte in
    // writeTimes(), which has one entry per byte.
    const qsizetype before = port.written().size();
    link.sendFrame(Frame(QStringLiteral("5"), QStringLiteral("00")));
    QVERIFY2(port.writeTimes().at(int(before)) < noiseEndsMs,
             qPrintable(QStringLiteral("frame at %1 ms, noise ended at %2 ms")
                            .arg(port.writeTimes().at(int(before)))
                            .arg(noiseEndsMs)));
}

void TestGrayRead::waitCutShort_data()
{
    QTest::addColumn<bool>("portLost");
    QTest::newRow("the caller leaves") << false;
    QTest::newRow("the port is lost") << true;
}

// Two requests play different parts: cancel stops the read and starts the wait for the rest of the
// line, and leave ends that wait. A lost port must end it as well.
void TestGrayRead::waitCutShort()
{
    // The wait for the rest ends early: the read ends at once, and the next frame (on the port
    // opened again) still goes out only after the line's last character.
    QFETCH(bool, portLost);
    const QByteArray line = fullLine(":0565", 400);
    const QByteArray reply = ":05+021.422+023.765\r\n";
    ScriptedPort port;
    qint64 lineEndsMs = 0;
    answerLineThenReply(port, line, reply, lineEndsMs);
    Link link(&port);
    RecordingPrompter prompter;
    GrayData data;
    CancelRequest cancel;
    CancelRequest leave;
    const GrayReadResult result = readGrayScale(
        link, "X", QStringLiteral("5"), prompter, data,
        [&](const GrayProgress &p) {
            // The finishing cases come first, so the cancel is raised by the read's own reports.
            // The isOpen() check keeps the port from being broken a second time.
            if (p.finishing && portLost && port.isOpen())
                port.breakNow();
            else if (p.finishing)
                leave.request();
            else if (p.received >= 100)
                cancel.request();
        },
        &cancel, &leave);
    QCOMPARE(result.end, GrayReadEnd::Cancelled);
    // Shows that the wait was really cut short; otherwise the checks on what is still owed would
    // prove nothing.
    QVERIFY(port.now() < lineEndsMs);
    // What the line still owes, counted from what had come when the wait ended: no less than
    // what is still to come now, and less than the whole line.
    const double owedNow = (lineEndsMs - port.now()) / 1000.0;
    // The 0.02 s allows for the time between the count and this reading of the clock. The upper
    // limit is the whole line, about 0.85 s for 813 characters.
    QVERIFY2(result.lineSecondsLeft >= owedNow - 0.02 &&
                 result.lineSecondsLeft < line.size() * kCharacterSeconds,
             qPrintable(QStringLiteral("%1 s left, %2 s still to come")
                            .arg(result.lineSecondsLeft)
                            .arg(owedNow)));
    // The same Link goes on with the port opened again, so what it knows of the unfinished line
    // has to survive the loss of the port.
    if (portLost)
        QVERIFY(port.open(nullptr));

    const Received next =
        link.exchange(Frame(QStringLiteral("5"), QStringLiteral("00")), int(reply.size()));
    QVERIFY(next.complete);
    QCOMPARE(next.text, QString::fromLatin1(reply));
    // The first frame, :0565FF with its line end, is 9 bytes long, so index 9 is the first byte of
    // the second frame. Its write time shows whether the link held it back until the line was
    // over.
    const int frameAt = int(port.lines().first().size());
    QVERIFY2(port.writeTimes().at(frameAt) >= lineEndsMs,
             qPrintable(QStringLiteral("frame at %1 ms, line ended at %2 ms")
                            .arg(port.writeTimes().at(frameAt))
                            .arg(lineEndsMs)));
}

// Runs the tests under a QCoreApplication, so no display is needed while timers still work. The
// moc file is included after the class because Q_OBJECT is used in a source file here, not in a
// header.
QTEST_GUILESS_MAIN(TestGrayRead)
#include "tst_grayread.moc"
