// Reading a readout's settings on the in-process bus: the entries of each type in their fixed
// order, only query frames sent, a failed query kept while the others are read, the clock's
// difference; and a restore in the field edition keeping the readout's self calibration.
#include "snapshot/snapshot.h"
#include "snapshot/snapshotrestore.h"

#include "settingsfixture.h"

#include <QtTest>

using namespace velmora;

namespace {

// Gives the entries' names in the order the snapshot holds them, so comparing the list checks the
// order as well as the content.
QStringList names(const Snapshot &snapshot)
{
    QStringList list;
    for (const SnapshotEntry &entry : snapshot.entries)
        list.append(settingInfo(entry.id).name);
    return list;
}

} // namespace

// Each slot puts a fresh simulated readout at address 5 on its own BusFixture. Changes made
// through f.readout(5) bypass the bus, so they add no frames to those the slots check.
class TestSnapshot : public QObject
{
    Q_OBJECT
private slots:
    void entriesOfType_data();
    void entriesOfType();
    void onlyQueriesSent();
    void valuesKept();
    void failedQueryKept();
    void clockDifference();
    void fieldEditionKeepsSelfCalibration();
};

// The expected lists depend on the edition: selfCalibration and, on type 2, stitching are entries
// only outside the user edition. The clock comes last for all four types.
void TestSnapshot::entriesOfType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("entries");
    const bool user = isUserEdition();
    const QStringList wire = user ? QStringList{"diameter", "permittedError"}
                                  : QStringList{"diameter", "permittedError", "selfCalibration"};
    QTest::newRow("type 1") << 1 << wire + QStringList{"correctionSwitch", "offsetX",
                                                       "offsetY",          "referenceX",
                                                       "referenceY",       "invertX",
                                                       "invertY",          "swap",
                                                       "autoReading",      "clock"};
    QTest::newRow("type 2") << 2
                            << wire + QStringList{"correctionSwitch", "offsetX",    "offsetY",
                                                  "referenceX",       "referenceY", "invertX",
                                                  "invertY",          "swap",       "autoReading"} +
                                   (user ? QStringList{} : QStringList{"stitching"}) +
                                   QStringList{"clock"};
    // Type 3 has a Z entry after each X and Y pair: offset, reference and inversion.
    QTest::newRow("type 3") << 3 << wire + QStringList{"correctionSwitch",
                                                       "offsetX",
                                                       "offsetY",
                                                       "offsetZ",
                                                       "referenceX",
                                                       "referenceY",
                                                       "referenceZ",
                                                       "invertX",
                                                       "invertY",
                                                       "invertZ",
                                                       "swap",
                                                       "autoReading",
                                                       "clock"};
    // Type 4 has the X axis alone, so there is nothing to swap and no swap entry.
    QTest::newRow("type 4") << 4
                            << wire + QStringList{"correctionSwitch", "offsetX",     "referenceX",
                                                  "invertX",          "autoReading", "clock"};
}

void TestSnapshot::entriesOfType()
{
    QFETCH(int, type);
    QFETCH(QStringList, entries);
    BusFixture f({5}, type);
    const std::optional<Snapshot> snapshot =
        readSnapshot(f.sim.link, f.sim.instrument, "5", f.prompter);
    QVERIFY(snapshot);
    QCOMPARE(names(*snapshot), entries);
    QVERIFY(snapshot->failures().isEmpty());
    QCOMPARE(snapshot->instrumentType, type);
    QCOMPARE(snapshot->address, 5);
    // The windows' messages are not shown.
    QCOMPARE(f.prompter.events(), QStringList());
}

void TestSnapshot::onlyQueriesSent()
{
    BusFixture f({5}, 3);
    QVERIFY(readSnapshot(f.sim.link, f.sim.instrument, "5", f.prompter));
    // Queries only: the interval and the clock are read by their queries, nothing is set.
    QStringList bodies;
    // Cuts the colon and the two address digits from the front and the line end from the back,
    // five characters in all. The nine characters of ":0568FF" with its CR and LF leave "68FF".
    for (const QString &frame : f.sim.frames())
        bodies.append(frame.mid(3, frame.size() - 5));
    // The frames follow the order of the entries, with one 68 query serving all the wire settings.
    // The offset queries 72, 74 and 7806 appear twice, first for the offset itself and again for
    // the reference, which needs the offset together with a value reading. An entry added to type
    // 3 or moved within it changes this list.
    QCOMPARE(bodies, QStringList({"68FF", "76FF", "72FF", "74FF", "7806FF", "72FF", "2101FF",
                                  "2102FF", "74FF", "2101FF", "2102FF", "7806FF", "2102FF",
                                  "7704FF", "7706FF", "7708FF", "7702FF", "06FF", "04FF"}));
}

// Checks the details kept beside an entry's text: the parts of a reference, the code of the
// interval and the self calibration.
void TestSnapshot::valuesKept()
{
    BusFixture f({5}, 1);
    f.readout(5)->setOffset(sim::Axis::X, 1.5);
    f.readout(5)->setAutoReading(1, {0, 20, 0, 0});
    const std::optional<Snapshot> snapshot =
        readSnapshot(f.sim.link, f.sim.instrument, "5", f.prompter);
    QVERIFY(snapshot);
    const SnapshotEntry *reference = snapshot->entry(SettingId::ReferenceX);
    QVERIFY(reference->reference);
    QCOMPARE(reference->reference->offset, QStringLiteral("+1.50000"));
    QCOMPARE(reference->reference->currentValue.size(), 8);
    // The current value comes from the simulator and is not fixed here, so the expected difference
    // is worked out from the value that was read, less the offset of 1.5 set above.
    QCOMPARE(reference->reference->difference, reference->reference->currentValue.toDouble() - 1.5);
    QCOMPARE(reference->value, differenceText(reference->reference->difference));
    const SnapshotEntry *interval = snapshot->entry(SettingId::AutoReading);
    // Two digits for each of the four numbers set above: 0, 20, 0, 0 gives 00 20 00 00, shown as
    // 20 minutes.
    QCOMPARE(interval->autoReading->code(), QStringLiteral("00200000"));
    QCOMPARE(interval->value, QStringLiteral("Current Interval is 0 hours 20 minutes 0 seconds"));
    // Checked in both editions: the snapshot keeps this beside its entries, so it is there even
    // where the entry list has no selfCalibration. A restore that writes the wire settings relies
    // on it.
    QCOMPARE(snapshot->readoutSelfCalibration, std::optional<bool>(true));
}

// One silent reply must cost one entry only. The X offset is asked for again when its reference is
// read, and that later query is answered, so the failures stay at one.
void TestSnapshot::failedQueryKept()
{
    BusFixture f({5}, 1);
    // The third reply, the X offset's, does not come.
    f.setFaults(silentReply(2, 1));
    const std::optional<Snapshot> snapshot =
        readSnapshot(f.sim.link, f.sim.instrument, "5", f.prompter);
    QVERIFY(snapshot);
    QCOMPARE(snapshot->failures().size(), 1);
    const SnapshotEntry *offset = snapshot->entry(SettingId::OffsetX);
    QVERIFY(offset->failed);
    QCOMPARE(offset->message, QStringLiteral("Comm Error"));
    QCOMPARE(snapshot->entry(SettingId::OffsetY)->value, QStringLiteral("+0.00000"));
    // The clock is the last query, so its success shows that the reading went on to the end.
    QCOMPARE(snapshot->entry(SettingId::Clock)->failed, false);
    QCOMPARE(shownValue(offset), QStringLiteral("(not read: Comm Error)"));
}

// The sign is the readout's time less the PC's: a readout 90 seconds behind gives -90, while the
// shown text gives the amount without a sign and says "behind".
void TestSnapshot::clockDifference()
{
    BusFixture f({5}, 1);
    f.readout(5)->setClock(QDateTime::currentDateTime().addSecs(-90));
    const std::optional<Snapshot> snapshot =
        readSnapshot(f.sim.link, f.sim.instrument, "5", f.prompter);
    QVERIFY(snapshot);
    const SnapshotEntry *clock = snapshot->entry(SettingId::Clock);
    // Both optionals are checked before the lines below dereference them.
    QVERIFY(clock->clock && clock->clock->differenceSeconds);
    // Whole seconds on both sides: a second may tick between the reply and the PC's look.
    const qint64 difference = *clock->clock->differenceSeconds;
    QVERIFY2(difference == -90 || difference == -91, qPrintable(QString::number(difference)));
    // The opposite direction, so the result is positive. The integer division turns both 90 and 91
    // into 9 and so allows for the same tick.
    QCOMPARE(clock->clock->readoutTime->secsTo(clock->clock->pcTime) / 10, 9);
    QVERIFY(shownValue(clock).endsWith(QStringLiteral(" s behind this computer)")));
}

// The diameter, the permitted error and the self calibration go to the readout in one command, so
// writing a new diameter also writes a self calibration. The file was saved while it was on; the
// readout's own setting, off, has to survive.
void TestSnapshot::fieldEditionKeepsSelfCalibration()
{
    if (!isUserEdition())
        QSKIP("the field edition's wire set");
    BusFixture f({5}, 1);
    const std::optional<Snapshot> saved =
        readSnapshot(f.sim.link, f.sim.instrument, "5", f.prompter);
    QVERIFY(saved);
    // The readout's self calibration is off and its diameter differs from the file's.
    f.readout(5)->setWire(20, 3, false);
    QStringList report;
    // Holds a single yes, for the one question the restore asks before it writes.
    RecordingPrompter yes({true});
    const RestoreResult result =
        restoreSnapshot(f.sim.link, f.sim.instrument, "5", *saved, false, yes,
                        [&report](const QString &line) { report.append(line); });
    QCOMPARE(int(result.outcome), int(RestoreOutcome::Done));
    QCOMPARE(f.readout(5)->diameterTenths(), 15);
    // Still off: the value was taken from the readout as it is now and not from the snapshot.
    QCOMPARE(f.readout(5)->selfCalibration(), false);
    QVERIFY(report.contains("To write: Diameter(mm): 2.0 -> 1.5"));
    QCOMPARE(yes.destructiveQuestions(),
             QStringList{"Write 1 setting(s) to the readout at address 5?"});
}

QTEST_GUILESS_MAIN(TestSnapshot)
#include "tst_snapshot.moc"
