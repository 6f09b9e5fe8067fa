// Outcomes and time limits of the link's waits, pacing and receiving.
#include "link/link.h"
#include "scriptedport.h"

#include <QElapsedTimer>
#include <QtTest>

using velmora::Link;

// Runs a Link against a ScriptedPort, which hands over bytes at set delays and records what is
// written and when. The usual course of a test is to schedule the input, make one blocking call on
// the link, then check both the result and the time it took. Lower time bounds show that a wait
// was not cut short; upper bounds show that it ended for the expected reason and not by running
// out. The one Link object serves the whole run, while the port under it is replaced for every
// test.
class TestLink : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // QtTest calls init() before every test function and every data row, so no waiting bytes
        // or recorded write times pass from one case to the next.
        m_port = new ScriptedPort(this);
        m_link.setPort(m_port);
    }
    // The parent given in init() would keep each port until the end of the run, so it is deleted
    // here. m_port is not used again until init() has assigned the next one.
    void cleanup() { delete m_port; }

    void waitWithoutByteCountLastsFullTime_data()
    {
        QTest::addColumn<int>("minBytes");
        QTest::newRow("zero") << 0;
        QTest::newRow("negative behaves like zero") << -3;
    }
    void waitWithoutByteCountLastsFullTime()
    {
        QFETCH(int, minBytes);
        // These bytes would satisfy any positive count at once. The wait must still return false
        // after its 300 ms, which shows that a count of zero or less never ends it early.
        m_port->arrive("already waiting");
        QElapsedTimer t;
        t.start();
        QVERIFY(!m_link.WaitForInput(0.3, minBytes));
        QVERIFY(t.elapsed() >= 295);
        QVERIFY(t.elapsed() < 600);
    }

    void waitEndsOnKthByte()
    {
        // With bytes at 100, 200 and 300 ms a count of 3 is met by the third alone. The bound of
        // 290 ms rules out a return on the first or second byte, and 500 ms rules out sitting out
        // the full 1.5 s.
        m_port->arriveAfter(100, "a");
        m_port->arriveAfter(200, "b");
        m_port->arriveAfter(300, "c");
        QElapsedTimer t;
        t.start();
        QVERIFY(m_link.WaitForInput(1.5, 3));
        QVERIFY(t.elapsed() >= 290);
        QVERIFY(t.elapsed() < 500);
        // The wait only counts the bytes and leaves them in the buffer, so all three can still be
        // taken.
        QCOMPARE(m_link.Input(0), QStringLiteral("abc"));
    }

    void waitFailsAtEndWhenTooFewArrive()
    {
        // Two of the three bytes asked for arrive at 50 ms. They neither end the wait nor get lost
        // when it fails: both are still counted afterwards.
        m_port->arriveAfter(50, "ab");
        QElapsedTimer t;
        t.start();
        QVERIFY(!m_link.WaitForInput(0.4, 3));
        QVERIFY(t.elapsed() >= 395);
        QCOMPARE(m_link.InBufferCount(), 2);
    }

    void waitEndsEarlyWhenPortBreaks()
    {
        // The timer runs on this same thread, so it can fire only if the wait goes on processing
        // events. Having m_port as its context drops the timer if the port is deleted first.
        QTimer::singleShot(100, m_port, [this] { m_port->breakNow(); });
        QElapsedTimer t;
        t.start();
        QVERIFY(!m_link.WaitForInput(5.0, 1));
        QVERIFY(t.elapsed() < 2000);
    }

    void receiveCountOfNothingSucceedsAtOnce()
    {
        QElapsedTimer t;
        t.start();
        const velmora::Received received = m_link.ReceiveCount(0);
        QVERIFY(received.complete);
        QVERIFY(received.text.isEmpty());
        QVERIFY(t.elapsed() < 100);
    }

    void receiveCountKeepsWhatArrivedOnTimeout()
    {
        // Twelve of the 19 characters come at 100 ms and then nothing, so the call should end at
        // about 2100 ms. A time-out counted from the call itself would end at 2000 ms and miss the
        // lower bound.
        m_port->arriveAfter(100, "123456789012");
        QElapsedTimer t;
        t.start();
        const velmora::Received received = m_link.ReceiveCount(19);
        QVERIFY(!received.complete);
        // The time-out runs from the twelfth byte: about two seconds after it.
        QVERIFY(t.elapsed() >= 2090);
        QVERIFY(t.elapsed() < 3000);
        QCOMPARE(received.text, QStringLiteral("123456789012"));
    }

    void gapJustUnderTwoSecondsDoesNotBreakReceiving_data()
    {
        QTest::addColumn<bool>("line");
        QTest::newRow("count") << false;
        QTest::newRow("line") << true;
    }
    void gapJustUnderTwoSecondsDoesNotBreakReceiving()
    {
        QFETCH(bool, line);
        m_port->arriveAfter(10, "ab");
        // The silence lasts 1890 ms, and since the time-out starts afresh with the first two
        // characters it is not reached. The whole text is five characters, so the count row and
        // the line row expect the same result.
        m_port->arriveAfter(1900, "c\r\n");
        const velmora::Received received = line ? m_link.ReceiveLine() : m_link.ReceiveCount(5);
        QVERIFY(received.complete);
        QCOMPARE(received.text, QStringLiteral("abc\r\n"));
    }

    void streamingReplyIsTakenInStretches_data()
    {
        QTest::addColumn<int>("length");
        QTest::newRow("a record reply") << 57;
        QTest::newRow("longer than one stretch") << 700;
    }
    void streamingReplyIsTakenInStretches()
    {
        // The limit on wake-ups below uses integer division: fewer than 14 for 57 characters,
        // fewer than 175 for 700.
        QFETCH(int, length);
        QByteArray reply;
        // Repeating digits make a lost, doubled or swapped character show up in the comparison,
        // which a run of one character would not.
        for (int i = 0; i < length; ++i)
            reply += char('0' + i % 10);
        m_port->streamAfter(20, reply);
        const velmora::Received received = m_link.ReceiveCount(length);
        QVERIFY(received.complete);
        QCOMPARE(received.text, QString::fromLatin1(reply));
        // Woken for a few bytes of each stretch, not for each of them.
        QVERIFY2(m_port->arrivalsSeen() < length / 4,
                 qPrintable(QString::number(m_port->arrivalsSeen())));
        QVERIFY(m_port->pauses() >= 1);
    }

    void replyStoppingInAStretchTimesOutAndKeepsItsStart()
    {
        // Only ten of the 57 characters come. The lower bound of 2010 ms is the 10 ms before the
        // stream starts plus two seconds of silence.
        m_port->streamAfter(10, "0123456789");
        QElapsedTimer t;
        t.start();
        const velmora::Received received = m_link.ReceiveCount(57);
        QVERIFY(!received.complete);
        QCOMPARE(received.text, QStringLiteral("0123456789"));
        // Two seconds after the last byte, give or take the stretch it stopped in.
        QVERIFY(t.elapsed() >= 2010);
        QVERIFY(t.elapsed() < 3000);
    }

    void waitForManyBytesEndsWhenTheyAreThere()
    {
        // All 100 bytes must be in the buffer when the wait returns, yet with fewer than 25
        // wake-ups, so a large count is not waited for byte by byte.
        m_port->streamAfter(10, QByteArray(100, 'x'));
        QVERIFY(m_link.WaitForInput(3.0, 100));
        QCOMPARE(m_link.InBufferCount(), 100);
        QVERIFY(m_port->arrivalsSeen() < 25);
    }

    void watchedLineEnds_data()
    {
        QTest::addColumn<QByteArray>("arriving");
        QTest::addColumn<int>("length"); // what the watcher gives once 4 characters are in
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("received");
        // The enum values travel as int, so the data table needs no metatype for LineEnd.
        const auto complete = int(velmora::LineEnd::Complete);
        const auto stopped = int(velmora::LineEnd::Stopped);
        const auto timedOut = int(velmora::LineEnd::TimedOut);
        // Four leading characters, eight letters and the line end make 14, so the line feed falls
        // exactly on the length the watcher gave.
        QTest::newRow("line of its length") << QByteArray("0012abcdefgh\r\n") << 14 << complete
                                            << QStringLiteral("0012abcdefgh\r\n");
        // The line feed comes as character 7, before the 14 given. That still counts as a complete
        // line, and the "zz" behind it stays out of the text.
        QTest::newRow("early line feed ends it")
            << QByteArray("0012ab\nzz") << 14 << complete << QStringLiteral("0012ab\n");
        // Character 14 is "j" and not a line feed, so receiving stops there and the last four
        // letters are not part of the result.
        QTest::newRow("no line feed at its length") << QByteArray("0012abcdefghijklmn") << 14
                                                    << stopped << QStringLiteral("0012abcdefghij");
        // A negative answer stops the line at once, with the four characters that led to it kept
        // as the text.
        QTest::newRow("refused by the watcher")
            << QByteArray("FFFFabc\r\n") << -1 << stopped << QStringLiteral("FFFF");
        QTest::newRow("silence after the start")
            << QByteArray("0012abc") << 14 << timedOut << QStringLiteral("0012abc");
    }
    void watchedLineEnds()
    {
        QFETCH(QByteArray, arriving);
        QFETCH(int, length);
        QFETCH(int, end);
        QFETCH(QString, received);
        m_port->streamAfter(5, arriving);
        QList<int> seen;
        // The watcher returns 0 while it cannot tell the length yet, a positive number once it
        // knows it, and a negative one to refuse the line. The recorded sizes show how far it was
        // consulted.
        const velmora::ReceivedLine result = m_link.ReceiveLine([&](const QString &line) {
            seen.append(int(line.size()));
            return line.size() >= 4 ? length : 0;
        });
        QCOMPARE(int(result.end), end);
        QCOMPARE(result.text, received);
        // The watcher was told of the line as it ended.
        QVERIFY(!seen.isEmpty());
        QCOMPARE(seen.last(), int(received.size()));
    }

    void receiveLineKeepsLineEndAndLeavesTheRest()
    {
        // Both parts arrive together, so the receiver must cut right after the line feed and leave
        // "next" for whoever reads afterwards.
        m_port->arrive(":05 12 34\r\nnext");
        const velmora::Received received = m_link.ReceiveLine();
        QVERIFY(received.complete);
        QCOMPARE(received.text, QStringLiteral(":05 12 34\r\n"));
        QCOMPARE(m_link.Input(0), QStringLiteral("next"));
    }

    void receiveLineFailsWithoutLineFeed()
    {
        m_port->arrive("no end");
        const velmora::Received received = m_link.ReceiveLine();
        QVERIFY(!received.complete);
        QCOMPARE(received.text, QStringLiteral("no end"));
    }

    void closedPortFailsAtOnce()
    {
        // The three calls share one limit of 500 ms. The wait alone would take 1.5 s if a closed
        // port were treated like a silent one.
        m_port->close();
        QElapsedTimer t;
        t.start();
        QVERIFY(!m_link.ReceiveCount(3).complete);
        QVERIFY(!m_link.ReceiveLine().complete);
        QVERIFY(!m_link.WaitForInput(1.5, 1));
        QVERIFY(t.elapsed() < 500);
    }

    void sendStringPacesEveryCharacter()
    {
        // Several frames, so a late wake-up somewhere shows whether it shortens a later pause.
        const QByteArray frame(":052101FF\r\n");
        constexpr int kFrames = 5;
        for (int f = 0; f < kFrames; ++f) {
            const qint64 start = m_port->nowNs();
            m_link.SendString(QString::fromLatin1(frame));
            const qint64 end = m_port->nowNs();
            // The port keeps the times of all frames since init(), so those of earlier frames are
            // skipped: with 11 characters a frame, the second starts at index 11. The size check
            // then shows one write per character.
            const QList<qint64> times = m_port->writeTimesNs().mid(f * frame.size());
            QCOMPARE(times.size(), frame.size());
            QVERIFY2(times[0] - start >= 30'000'000, "the first character follows a 30 ms lead-in");
            // Each gap is measured from write to write. With the 30 ms lead-in, ten gaps and the
            // closing pause, a frame takes at least 30 + 11 * 5 = 85 ms.
            for (int i = 1; i < times.size(); ++i)
                QVERIFY2(times[i] - times[i - 1] >= 5'000'000,
                         qPrintable(QStringLiteral("character %1 came %2 ms after the one before")
                                        .arg(i + 1)
                                        .arg((times[i] - times[i - 1]) / 1e6, 0, 'f', 3)));
            // The pause after the last character is kept too.
            QVERIFY(end - times.last() >= 5'000'000);
        }
        QCOMPARE(m_port->written(), frame.repeated(kFrames));
    }

    void leadInStartedBeforeTheCallersWork_data()
    {
        QTest::addColumn<int>("workMs");
        QTest::addColumn<bool>("waitBetween");
        QTest::addColumn<bool>("fullLeadInFromCall");
        // The caller's work is part of the 30 ms, however long it takes.
        QTest::newRow("work inside the lead-in") << 10 << false << false;
        QTest::newRow("work longer than the lead-in") << 60 << false << false;
        // A wait on the line in between starts the quiet afresh with the text's own call.
        QTest::newRow("a wait in between cancels it") << 10 << true << true;
    }
    void leadInStartedBeforeTheCallersWork()
    {
        QFETCH(int, workMs);
        QFETCH(bool, waitBetween);
        QFETCH(bool, fullLeadInFromCall);
        // Taken before startLeadIn(), so the quiet measured from here can't come out shorter than
        // the one the link kept.
        const qint64 marked = m_port->nowNs();
        m_link.startLeadIn();
        // After 10 ms of work about 20 ms of the lead-in remain; after 60 ms it is already over
        // and the character need not wait for it.
        QTest::qSleep(workMs);
        // Even a wait of one millisecond cancels the started lead-in, so the full 30 ms must then
        // follow the SendString() call.
        if (waitBetween)
            m_link.WaitForInput(0.001, 0);
        const qint64 called = m_port->nowNs();
        m_link.SendString(QStringLiteral(":"));
        QCOMPARE(m_port->writeTimesNs().size(), 1);
        const qint64 first = m_port->writeTimesNs().first();
        // Never less than 30 ms of quiet before the character.
        QVERIFY(first - marked >= 30'000'000);
        const QString after =
            QStringLiteral("%1 ms after the call").arg((first - called) / 1e6, 0, 'f', 3);
        if (fullLeadInFromCall)
            QVERIFY2(first - called >= 30'000'000, qPrintable(after));
        else
            QVERIFY2(first - called < 30'000'000, qPrintable(after));
    }

    void sendStringOfNothingWaitsTheLeadIn()
    {
        QElapsedTimer t;
        t.start();
        // An empty text still costs the lead-in but writes nothing. The bound of 28 ms leaves a
        // little room for timer rounding.
        m_link.SendString(QString());
        QVERIFY(t.elapsed() >= 28);
        QVERIFY(t.elapsed() < 200);
        QVERIFY(m_port->written().isEmpty());
    }

    void exchangeDiscardsStaleInputAndBuildsTheFrame()
    {
        m_port->arrive("stale");
        // The port echoes each frame. Had the old bytes stayed, the 11 characters taken would be
        // "stale:0A210" and not the echo.
        m_port->setResponder([](const QByteArray &line) { return line; });
        // The address is given as decimal text and appears in the frame as two hexadecimal digits:
        // "10" becomes 0A.
        const velmora::Frame frame(QStringLiteral("10"), QStringLiteral("2101FF"));
        QCOMPARE(frame.text(), QStringLiteral(":0A2101FF\r\n"));
        const velmora::Received reply = m_link.exchange(frame, 11);
        QVERIFY(reply.complete);
        QCOMPARE(reply.text, QStringLiteral(":0A2101FF\r\n"));
    }

    void echoTest_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("passes");
        // The first 13 characters are the five of ":0171" and the eight of "+1.23400", so n = 13
        // leaves FF and the line end out of the comparison.
        const QString frame = QStringLiteral(":0171+1.23400FF\r\n");
        QTest::newRow("exact") << frame << 13 << true;
        QTest::newRow("differs only in FF and line end") << ":0171+1.23400XX\n\n" << 13 << true;
        // The changed digit is character 13, the last one compared, so a limit that is one too
        // small would let this row pass.
        QTest::newRow("differs in the last field character") << ":0171+1.23401FF\r\n"
                                                             << 13 << false;
        QTest::newRow("too short") << ":0171+1.23" << 13 << false;
        QTest::newRow("nothing tested") << QString() << 0 << true;
    }
    void echoTest()
    {
        QFETCH(QString, reply);
        QFETCH(int, n);
        QFETCH(bool, passes);
        QCOMPARE(velmora::EchoMatches(reply, QStringLiteral(":0171+1.23400FF\r\n"), n), passes);
    }

private:
    Link m_link;
    ScriptedPort *m_port = nullptr;
};

// The timers need an application object with an event loop, but no display.
QTEST_GUILESS_MAIN(TestLink)
#include "tst_link.moc"
