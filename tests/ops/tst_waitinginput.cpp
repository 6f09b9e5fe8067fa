// Which frames of the catalogue drop the input that waits at the port before they go out, seen
// on the bus: a stray character left waiting either vanishes or stands in front of the reply.
// The settings and automatic-reading windows send their sets over it; the reset sends the same
// frames after dropping it.
#include "grayscale/graydata.h"
#include "grayscale/grayread.h"
#include "ops/commands.h"
#include "ops/exchange.h"

#include "recordingprompter.h"
#include "simbus.h"

#include <QtTest>

using namespace velmora;

Q_DECLARE_METATYPE(velmora::SettingFrame)

namespace {

// The marker that tells the two cases apart: a reply that starts with it was read together with
// the waiting input.
const QByteArray kStray = "#";
const QString kField = QStringLiteral("+1.00000");

void leaveStrayInput(SimBus &sim)
{
    // The short wait runs the event loop once the byte is injected, so that it can reach the port
    // before the frame goes out.
    sim.bus().injectToHost(kStray);
    QTest::qWait(1);
}

// The clock frames are given this function instead of a time. A fixed result keeps their content
// the same in every run.
QDateTime fixedClock()
{
    return QDateTime(QDate(2024, 3, 15), QTime(8, 30, 0));
}

} // namespace

// Pins down, frame by frame, whether waiting input is dropped. The rule differs even between
// frames that look alike, so a change to one catalogue entry shows up as a single failing row.
class TestWaitingInput : public QObject
{
    Q_OBJECT
private slots:
    void frames_data();
    void frames();
    void pixelLineQueries();
};

void TestWaitingInput::frames_data()
{
    using namespace commands;
    QTest::addColumn<SettingFrame>("frame");
    QTest::addColumn<bool>("drops");

    const QStringList points(kCalibrationFrameValues, kField);
    // The rows do not follow one pattern. Wire set, switch set, clock set, automatic reading set
    // and delete records each appear twice: the plain frame keeps the waiting input, its reset
    // form drops it. Among the reference offsets the Z frames drop it, the Y frames do not, and X
    // does so only for the query.
    const struct
    {
        const char *name;
        SettingFrame frame;
        bool drops;
    } rows[] = {
        {"search", search(0.3), true},
        {"value query Z", readZ(), false},
        {"calibration measuring", measureReading(false), true},
        {"calibration points", writeCalibrationPoints(QStringLiteral("6111"), points), true},
        {"address change", changeAddress(QStringLiteral("2")), false},
        {"wire query", queryWire(), false},
        {"wire set", setWire(QStringLiteral("15"), QStringLiteral("03"), true), false},
        {"wire set in reset", setWireInReset(QStringLiteral("15"), QStringLiteral("03"), true),
         true},
        {"switch query", querySwitch(), false},
        {"switch set", setSwitch(true), false},
        {"switch set in reset", setSwitchInReset(false), true},
        {"offset query X", queryOffset(Axis::X), true},
        {"offset query Y", queryOffset(Axis::Y), true},
        {"offset query Z", queryOffset(Axis::Z), true},
        {"offset set X", setOffset(Axis::X, kField), true},
        {"offset set Y", setOffset(Axis::Y, kField), true},
        {"offset set Z", setOffset(Axis::Z, kField), true},
        {"reference offset query X", queryReferenceOffset(Axis::X), true},
        {"reference offset query Y", queryReferenceOffset(Axis::Y), false},
        {"reference offset query Z", queryReferenceOffset(Axis::Z), true},
        {"reference clear X", clearReferenceOffset(Axis::X), false},
        {"reference clear Y", clearReferenceOffset(Axis::Y), false},
        {"reference clear Z", clearReferenceOffset(Axis::Z), true},
        {"reference offset set X", setReferenceOffset(Axis::X, kField), false},
        {"reference offset set Y", setReferenceOffset(Axis::Y, kField), false},
        {"reference offset set Z", setReferenceOffset(Axis::Z, kField), true},
        {"invert query", queryInvert(InvertTarget::X), true},
        {"invert set", setInvert(InvertTarget::Swap, true), true},
        {"clock query", queryClock(), false},
        {"clock set", setClock(fixedClock), false},
        {"clock set in reset", setClockInReset(fixedClock), true},
        {"stitching query", queryStitching(), true},
        {"stitching set", setStitching(QStringLiteral("0123")), true},
        {"auto reading query", queryAutoReading(), false},
        {"auto reading set", setAutoReading(QStringLiteral("01000000")), false},
        {"auto reading set in reset", setAutoReadingInReset(QStringLiteral("01000000")), true},
        {"record counters", queryRecordCounters(), false},
        {"record", fetchRecord(0, true), false},
        {"delete records", deleteRecords(), false},
        {"delete records in reset", deleteRecordsInReset(), true},
    };
    for (const auto &row : rows)
        QTest::newRow(row.name) << row.frame << row.drops;
}

void TestWaitingInput::frames()
{
    QFETCH(SettingFrame, frame);
    QFETCH(bool, drops);
    // Each row gets its own bus, so a stray character kept by one frame cannot reach the next.
    // Type 3 also lets the Z frames be used.
    SimBus sim({1}, 3);
    leaveStrayInput(sim);
    const Exchange exchange = runFrame(sim.link, QStringLiteral("1"), frame);
    // For "wire query" the reply must begin with "#", for "offset query X" it must not.
    QCOMPARE(exchange.reply.startsWith(QLatin1String(kStray)), !drops);
    // The frame itself is the same either way.
    QCOMPARE(sim.frames().size(), 1);
    // Together with the count, this shows that the stray character had no effect on what was sent:
    // one frame, equal to the one the exchange reports.
    QCOMPARE(sim.frames().first(), exchange.frame);
}

void TestWaitingInput::pixelLineQueries()
{
    // Every sensor's pixel line is read once the stray input has been dropped.
    for (const commands::GrayReader &reader : commands::grayReaders()) {
        // A new bus and a new stray character for each reader, so that no reader profits from an
        // earlier one's discard.
        SimBus sim({1}, 3);
        leaveStrayInput(sim);
        RecordingPrompter prompter;
        GrayData data;
        const GrayReadResult read =
            readGrayScale(sim.link, reader.direction, QStringLiteral("1"), prompter, data);
        // Checked first, because an empty line would also pass the check below; a stored result
        // shows that the query ended with a line.
        QCOMPARE(read.end, GrayReadEnd::Stored);
        QVERIFY(!read.line.startsWith(QLatin1String(kStray)));
    }
}

QTEST_GUILESS_MAIN(TestWaitingInput)
#include "tst_waitinginput.moc"
