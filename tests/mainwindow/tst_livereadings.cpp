// Live readings on the simulated bus, driven by a fast clock so ten seconds pass in one.
#include "link/linenote.h"
#include "readingpattern.h"
#include "readings/livereadings.h"

#include "recordingprompter.h"
#include "simbus.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

using namespace velmora;

namespace {

// Runs the reading loop in real time against a simulated readout, with a clock that moves faster
// than the PC's. A test builds a SimBus, a RecordingPrompter and a FastClock, then hands them to a
// Reader or to readLines(), which collect the lines until run() returns. What the loop did is then
// judged from those lines, the frames the bus received and the messages the prompter recorded.
// Callbacks fired during run() play the technician: they press Stop, edit the address or make the
// clock jump. The fixed eight-character time format matters, because several checks cut the time
// off a line by position.
const QString kFormat = QStringLiteral("HH:mm:ss");

// The PC clock as a test sees it: starts at a chosen time, runs ten times as fast (or as told)
// and can be made to jump. The loop then looks at it every 50 ms.
constexpr int kLookMs = 50;
// Time is the start plus the real milliseconds times the speed plus the jumps so far. At speed 10,
// 150 real milliseconds after 08:29:58.500 the clock shows 08:30:00.000. A jump is in clock time
// and is not multiplied.
class FastClock
{
public:
    explicit FastClock(const QDateTime &start, int speed = 10) : m_start(start), m_speed(speed)
    {
        m_timer.start();
    }
    QDateTime now() const { return m_start.addMSecs(m_timer.elapsed() * m_speed + m_jumpMs); }
    void jump(qint64 ms) { m_jumpMs += ms; }
    LiveReadings::Clock clock()
    {
        // The function keeps a pointer to this object, so the clock must outlive the loop that
        // uses it. The tests declare the clock before the Reader, which is therefore destroyed
        // first.
        return [this] { return now(); };
    }

private:
    QDateTime m_start;
    int m_speed;
    QElapsedTimer m_timer;
    qint64 m_jumpMs = 0;
};

// One and a half seconds before a ten-second boundary, so the first reading is due after 150 ms at
// speed 10, or 375 ms at speed 4.
const QDateTime kJustBeforeBoundary(QDate(2024, 3, 15), QTime(8, 29, 58, 500));

// Seconds of the day of a line's time, taken from its "HH:mm:ss" start.
int secondsOf(const QString &line)
{
    // Works only for lines written with kFormat: "08:30:00" gives 30600. Callers divide by 10 to
    // get the number of the ten-second slot, here 3060.
    return QTime::fromString(line.left(8), kFormat).msecsSinceStartOfDay() / 1000;
}

// A reading loop on the test clock that collects its lines; `afterLine` runs after each one,
// as a technician's action between readings would.
struct Reader
{
    Reader(
        SimBus &sim, RecordingPrompter &prompter, FastClock &clock,
        LiveReadings::AddressSource address = [] { return QStringLiteral("5"); })
        : readings(sim.link, sim.instrument, std::move(address), prompter, clock.clock())
    {
        readings.setTimeFormat(kFormat);
        readings.setLongestWait(kLookMs);
        // The line is stored before `afterLine` runs, so an action that looks at lines.size()
        // already counts the line just added. The handler captures `this`, so a Reader must stay
        // where it was built.
        readings.setOnLine([this](const QString &line) {
            lines.append(line);
            if (afterLine)
                afterLine();
        });
    }
    LiveReadings readings;
    QStringList lines;
    std::function<void()> afterLine;
};

struct Run
{
    QStringList lines;
    LiveReadings::End end = LiveReadings::End::Stopped;
};

// A count of 0 sets no limit, and the run then needs another reason to end, as in the lost port
// test. The address source refers to the parameter, which lives until run() has returned.
Run readLines(SimBus &sim, RecordingPrompter &prompter, FastClock &clock, int count,
              QString address = QStringLiteral("5"))
{
    Reader reader(sim, prompter, clock, [&address] { return address; });
    reader.readings.setMaxCount(count);
    const LiveReadings::End end = reader.readings.run();
    return {reader.lines, end};
}

} // namespace

class TestLiveReadings : public QObject
{
    Q_OBJECT
private slots:
    void startChecks_data();
    void startChecks();
    void closedPortRefused();
    void timeFormatHasSeconds_data();
    void timeFormatHasSeconds();
    void readsEveryBoundary_data();
    void readsEveryBoundary();
    void twelveHourClockReads();
    void threeDirectionLine();
    void silentReadoutGivesCommErrorLines();
    void garbledValuesAreFailures();
    void stopDuringReading();
    void echoLeftOnTheLineNamed();
    void clockJumpGivesOneReading();
    void addressLeftInvalidSendsNothing();
    void lostPortEndsWithMessage();
    void onlyReadingsHoldTheScope();
};

void TestLiveReadings::startChecks_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("starts");
    QTest::newRow("0") << "0" << false;
    QTest::newRow("250") << "250" << false;
    QTest::newRow("1") << "1" << true;
    QTest::newRow("249") << "249" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blank") << "  " << false;
    QTest::newRow("non-numeric") << "abc" << false;
    // The text is read as a number and rounded, halves going to the even neighbour, before the
    // range 1 to 249 is applied. So 0.5 becomes 0 and is refused, 249.5 becomes 250 and is
    // refused, while 18.4 becomes 18 and starts.
    QTest::newRow("0.6 rounds to 1") << "0.6" << true;
    QTest::newRow("0.5 rounds to even 0") << "0.5" << false;
    QTest::newRow("249.5 rounds to even 250") << "249.5" << false;
    QTest::newRow("text after the number") << "5x" << false;
    QTest::newRow("decimal comma") << "1,5" << false;
    QTest::newRow("fraction in range") << "18.4" << true;
    QTest::newRow("negative") << "-1" << false;
    QTest::newRow("huge") << "1e400" << false;
}

void TestLiveReadings::startChecks()
{
    QFETCH(QString, address);
    QFETCH(bool, starts);
    SimBus sim;
    RecordingPrompter prompter;
    QCOMPARE(checkLiveReadingStart(sim.link, address, prompter), starts);
    QCOMPARE(prompter.messages(), starts ? QStringList() : QStringList{"Address Error"});
    // The check is purely local: even an accepted address puts no frame on the bus.
    QVERIFY(sim.frames().isEmpty());
}

void TestLiveReadings::closedPortRefused()
{
    SimBus sim;
    sim.port.close();
    RecordingPrompter prompter;
    // The address is a valid one, so the single message can only come from the closed port.
    QVERIFY(!checkLiveReadingStart(sim.link, "5", prompter));
    QCOMPARE(prompter.messages(), QStringList{"CommPort not Opened"});
}

void TestLiveReadings::timeFormatHasSeconds_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("C") << QLocale::c();
    QTest::newRow("en_US, 12-hour") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany);
    QTest::newRow("fi_FI, dot separator") << QLocale(QLocale::Finnish, QLocale::Finland);
    QTest::newRow("zh_CN") << QLocale(QLocale::Chinese, QLocale::China);
}

void TestLiveReadings::timeFormatHasSeconds()
{
    QFETCH(QLocale, locale);
    const QString format = liveTimeFormat(locale);
    // 37 can be neither the hour nor the minute of 14:05:37, so finding it in the text proves that
    // seconds are shown.
    const QString shortText = locale.toString(QTime(14, 5, 37), QLocale::ShortFormat);
    const QString text = locale.toString(QTime(14, 5, 37), format);
    QVERIFY2(text.contains(QStringLiteral("37")), qPrintable(format));
    // The system's own layout is kept: everything of the short form is still there.
    if (shortText.contains(QStringLiteral("37"))) {
        QCOMPARE(text, shortText);
    } else {
        // Taking out the seconds with the separator before them must give back the short form:
        // "2:05:37 PM" becomes "2:05 PM". The pattern allows a dot as well, for locales that write
        // 14.05.37.
        const QString withoutSeconds = QString(text).remove(QRegularExpression("[:.]37"));
        QCOMPARE(withoutSeconds, shortText);
    }
}

void TestLiveReadings::readsEveryBoundary_data()
{
    QTest::addColumn<int>("address");
    QTest::newRow("address 1") << 1;
    QTest::newRow("address 249") << 249;
}

void TestLiveReadings::readsEveryBoundary()
{
    QFETCH(int, address);
    SimBus sim({address});
    RecordingPrompter prompter;
    FastClock clock(kJustBeforeBoundary);
    const Run run = readLines(sim, prompter, clock, 4, QString::number(address));

    QCOMPARE(run.end, LiveReadings::End::CountReached);
    QCOMPARE(run.lines.size(), 4);
    const int first = secondsOf(run.lines.first());
    // The first reading must fall in the very second of the boundary, 08:30:00. The later ones
    // need only lie in consecutive slots: any time from 08:30:10 to 08:30:19 counts as slot 3061.
    QCOMPARE(first, 8 * 3600 + 30 * 60);
    for (int i = 0; i < run.lines.size(); ++i) {
        QCOMPARE(secondsOf(run.lines.at(i)) / 10, first / 10 + i);
        QVERIFY2(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d    X: .{8}  Y: .{8}  $")
                     .match(run.lines.at(i))
                     .hasMatch(),
                 qPrintable(run.lines.at(i)));
    }
    // The address goes out as two upper-case hex digits, so 1 gives ":01" and 249 gives ":F9". A
    // two-direction reading costs one frame, hence four equal frames for four lines.
    const QString frame = QStringLiteral(":%1").arg(address, 2, 16, QLatin1Char('0')).toUpper() +
                          QStringLiteral("2101FF\r\n");
    QCOMPARE(sim.frames(), QStringList(4, frame));
    QVERIFY(prompter.messages().isEmpty());
}

void TestLiveReadings::twelveHourClockReads()
{
    SimBus sim({5});
    RecordingPrompter prompter;
    FastClock clock(QDateTime(QDate(2024, 3, 15), QTime(20, 29, 58, 500)));
    Reader reader(sim, prompter, clock);
    reader.readings.setTimeFormat(QStringLiteral("h:mm:ss AP"));
    reader.readings.setMaxCount(2);
    QCOMPARE(reader.readings.run(), LiveReadings::End::CountReached);
    const QStringList &lines = reader.lines;
    QCOMPARE(lines.size(), 2);
    // "h" has no leading zero, so the time is not eight characters long and secondsOf() cannot be
    // used. The last digit of the seconds is left open.
    QVERIFY2(lines.at(0).startsWith("8:30:0") && lines.at(0).contains(" PM    X: "),
             qPrintable(lines.at(0)));
}

void TestLiveReadings::threeDirectionLine()
{
    SimBus sim({5}, 3);
    RecordingPrompter prompter;
    FastClock clock(kJustBeforeBoundary);
    const Run run = readLines(sim, prompter, clock, 1);
    QCOMPARE(run.lines.size(), 1);
    QVERIFY2(QRegularExpression("^08:30:0\\d    X: .{8}  Y: .{8}  " + zPartPattern() + "$")
                 .match(run.lines.first())
                 .hasMatch(),
             qPrintable(run.lines.first()));
    // With three directions a single reading takes two frames, sent in this order, and still gives
    // one line.
    QCOMPARE(sim.frames(), QStringList({":052101FF\r\n", ":052102FF\r\n"}));
}

void TestLiveReadings::silentReadoutGivesCommErrorLines()
{
    SimBus sim({5});
    sim::Faults silent;
    silent.silent = true;
    sim.bus().readout(5)->setFaults(silent);
    RecordingPrompter prompter;
    // A silent reading waits 1.5 s for its reply: a slower clock keeps that inside ten seconds.
    FastClock clock(kJustBeforeBoundary, 4);
    const Run run = readLines(sim, prompter, clock, 2);
    QCOMPARE(run.end, LiveReadings::End::CountReached);
    QCOMPARE(run.lines.size(), 2);
    // The 20 characters are the time (8), the two spaces after it (2) and " CommError" (10), so
    // nothing else may stand in the line.
    for (const QString &line : run.lines)
        QVERIFY2(line.endsWith(QStringLiteral("   CommError")) && line.size() == 8 + 2 + 10,
                 qPrintable(line));
    // At speed 4 the 1.5 s wait takes 6 s of clock time. A reading begun at 08:30:00 thus fails at
    // about 08:30:06, before the next boundary, and no slot is skipped. At speed 10 it would take
    // 15 s and run past one.
    QCOMPARE(secondsOf(run.lines.at(1)) / 10, secondsOf(run.lines.at(0)) / 10 + 1);
}

void TestLiveReadings::echoLeftOnTheLineNamed()
{
    // The converter echoes and nobody takes the echo off: each failed reading's line says so
    // (the window's list), or the note goes to a sink of its own (velmora-cli's standard error)
    // and the line stays the bare failure.
    sim::BusOptions options = SimBus::options({5}, 1);
    options.echo = true;
    for (const bool ownSink : {false, true}) {
        SimBus sim(options);
        RecordingPrompter prompter;
        FastClock clock(kJustBeforeBoundary, 4);
        Reader reader(sim, prompter, clock);
        QStringList notes;
        if (ownSink)
            reader.readings.setOnNote([&notes](const QString &note) { notes.append(note); });
        reader.readings.setMaxCount(1);
        reader.readings.run();
        QCOMPARE(reader.lines.size(), 1);
        const QString failure = QStringLiteral("  ") + kValueCommErrorLine;
        // mid(8) drops the time. Without a sink the note follows the failure after two spaces;
        // with one it reaches the sink exactly once and the line does not repeat it.
        QCOMPARE(reader.lines.first().mid(8),
                 ownSink ? failure : failure + QStringLiteral("  ") + kEchoSeenText);
        QCOMPARE(notes, ownSink ? QStringList{kEchoSeenText} : QStringList{});
    }
}

void TestLiveReadings::garbledValuesAreFailures()
{
    // Whole replies of printable garbage: the line lists them as they came, the reading is a
    // failure whose status says why.
    SimBus sim({5});
    sim::Faults garbage;
    garbage.garbage = true;
    sim.bus().readout(5)->setFaults(garbage);
    RecordingPrompter prompter;
    FastClock clock(kJustBeforeBoundary);
    Reader reader(sim, prompter, clock);
    QList<LiveReading> readings;
    reader.readings.setOnReading([&](const LiveReading &reading) { readings.append(reading); });
    reader.readings.setMaxCount(1);
    // A failed reading counts towards the maximum like a good one, so the run ends normally after
    // one line.
    QCOMPARE(reader.readings.run(), LiveReadings::End::CountReached);
    QCOMPARE(readings.size(), 1);
    const LiveReading &reading = readings.first();
    QCOMPARE(reading.status, LiveReading::Status::NotANumber);
    QVERIFY2(!isNumberField(reading.x) || !isNumberField(reading.y), qPrintable(reading.line));
    // Four spaces stand between the time and "X:". Cutting at 10 removes the time and two of them,
    // which is why the expected text begins with the other two.
    QCOMPARE(reader.lines.first().mid(10), "  X: " + reading.x + "  Y: " + reading.y + "  ");
    QCOMPARE(reader.readings.failures(), 1);
}

void TestLiveReadings::stopDuringReading()
{
    SimBus sim({5});
    sim::Faults late;
    late.delayMs = 300;
    sim.bus().readout(5)->setFaults(late);
    RecordingPrompter prompter;
    FastClock clock(kJustBeforeBoundary);
    Reader reader(sim, prompter, clock);
    // Stop is pressed while the readout is still answering the first reading.
    connect(&sim.bus(), &sim::Bus::frameReceived, this, [&] { reader.readings.stop(); });
    QCOMPARE(reader.readings.run(), LiveReadings::End::Stopped);
    QCOMPARE(reader.lines.size(), 1);
    QVERIFY2(reader.lines.first().contains("  X: "), qPrintable(reader.lines.first()));
    QVERIFY(!reader.readings.isRunning());
}

void TestLiveReadings::clockJumpGivesOneReading()
{
    SimBus sim({5});
    RecordingPrompter prompter;
    FastClock clock(kJustBeforeBoundary);
    Reader reader(sim, prompter, clock);
    reader.readings.setMaxCount(3);
    const QStringList &lines = reader.lines;
    reader.afterLine = [&] {
        // A minute lost after the first reading, as inside a dialog opened from the menu.
        if (lines.size() == 1)
            clock.jump(60000);
    };
    QCOMPARE(reader.readings.run(), LiveReadings::End::CountReached);
    QCOMPARE(lines.size(), 3);
    const int afterJump = secondsOf(lines.at(1)) / 10;
    // From 08:30:00 the jump leads to about 08:31:00, six slots on (3060 to 3066). The boundaries
    // passed over are not made up for: one reading is taken in the slot where the clock lands, and
    // the next follows in slot 3067.
    QCOMPARE(afterJump, secondsOf(lines.at(0)) / 10 + 6);
    QCOMPARE(secondsOf(lines.at(2)) / 10, afterJump + 1);
}

void TestLiveReadings::addressLeftInvalidSendsNothing()
{
    SimBus sim({5, 44});
    RecordingPrompter prompter;
    FastClock clock(kJustBeforeBoundary);
    QString address = QStringLiteral("5");
    Reader reader(sim, prompter, clock, [&address] { return address; });
    reader.readings.setMaxCount(3);
    const QStringList &lines = reader.lines;
    reader.afterLine = [&] {
        // The technician edits the address box while readings run.
        address = lines.size() == 1 ? QStringLiteral("300") : QStringLiteral("44");
    };
    reader.readings.run();
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines.at(1).endsWith(QStringLiteral("  Address Error")));
    // The refused address still gives a line and counts towards the three, but sends nothing. The
    // frames therefore go from address 5 straight to 44, which is 2C in hex.
    QCOMPARE(sim.frames(), QStringList({":052101FF\r\n", ":2C2101FF\r\n"}));
}

void TestLiveReadings::lostPortEndsWithMessage()
{
    SimBus sim({5});
    sim::Faults vanish;
    vanish.vanishAfter = 10;
    vanish.after = 1;
    sim.bus().readout(5)->setFaults(vanish);
    RecordingPrompter prompter;
    FastClock clock(kJustBeforeBoundary);
    // With no limit on the count, only the loss of the port ends this run. The first reading
    // succeeds, the second is listed as a failure, and the single message comes on top of that
    // line.
    const Run run = readLines(sim, prompter, clock, 0);
    QCOMPARE(run.end, LiveReadings::End::PortLost);
    QCOMPARE(run.lines.size(), 2);
    QVERIFY(run.lines.at(0).contains("  X: "));
    QVERIFY(run.lines.at(1).endsWith(" CommError"));
    QCOMPARE(prompter.messages().size(), 1);
    QVERIFY(prompter.messages().first().startsWith(
        QStringLiteral("The Commport is error,please change!\r\n")));
    QVERIFY(!sim.link.isOpen());
}

void TestLiveReadings::onlyReadingsHoldTheScope()
{
    // Every frame goes out inside the scope of its reading, one scope per reading; the waits
    // between readings run outside any.
    SimBus sim({5});
    RecordingPrompter prompter;
    FastClock clock(kJustBeforeBoundary);
    Reader reader(sim, prompter, clock);
    reader.readings.setMaxCount(3);
    int depth = 0;
    int scopes = 0;
    int framesOutside = 0;
    int waitsOutside = 0;
    // The scope is handed the reading as a function and has to call it, or nothing would be read.
    // Depth is 1 exactly while that call runs.
    reader.readings.setReadingScope([&](const std::function<void()> &reading) {
        ++depth;
        ++scopes;
        reading();
        --depth;
    });
    QObject::connect(&sim.bus(), &sim::Bus::frameReceived, [&] {
        if (depth != 1)
            ++framesOutside;
    });
    // The timer can fire only while events are being processed, so ticks at depth 0 show that the
    // loop keeps the event loop turning between readings, outside the scope.
    QTimer idle;
    idle.setInterval(5);
    QObject::connect(&idle, &QTimer::timeout, [&] {
        if (depth == 0)
            ++waitsOutside;
    });
    idle.start();
    QCOMPARE(reader.readings.run(), LiveReadings::End::CountReached);
    QCOMPARE(reader.lines.size(), 3);
    QCOMPARE(scopes, 3);
    QCOMPARE(framesOutside, 0);
    QCOMPARE(int(sim.frames().size()), 3);
    QVERIFY(waitsOutside > 0);
}

QTEST_GUILESS_MAIN(TestLiveReadings)
#include "tst_livereadings.moc"
