// References on the simulated bus: the clear, pause, reading and offset sequence with its
// frames and pauses, the queries with their differences, and a failed reading stopping all.
#include "settings/references.h"

#include "settingsfixture.h"

#include <QtTest>

using namespace velmora;

// Lets QTest carry the enum in a data column. The macro has to stand at global scope with the full
// name, outside the namespaces.
Q_DECLARE_METATYPE(velmora::Axis)

namespace {

// The readout's own answer to the frame `body` is suppressed (reply number `index`, from 0)
// and `reply` is sent in its place, so a reading holds still at a chosen value.
void answerWith(SimBus &sim, int index, const QByteArray &body, const QByteArray &reply)
{
    // Takes out the one reply with this number; the readout keeps answering the rest, including a
    // Z reading that follows a replaced X and Y reading.
    sim.bus().setFaultsForAll(silentReply(index, 1));
    QObject::connect(&sim.bus(), &sim::Bus::frameReceived, &sim.bus(),
                     [&sim, body, reply](const QByteArray &frame) {
                         // The text after the colon and the two address digits is compared, so
                         // 2101FF does not match a frame with 2102FF.
                         if (frame.mid(3).startsWith(body))
                             sim.bus().injectToHost(reply);
                     });
}

// Link-clock times at which the bus received each line.
struct FrameTimes
{
    // The lambda keeps a pointer to this object, and the connection belongs to the bus. The object
    // must therefore not be copied or moved, and no frame may arrive after it is gone. Make it
    // before the call under test, so that index 0 is the first frame.
    explicit FrameTimes(SimBus &sim)
    {
        QObject::connect(&sim.bus(), &sim::Bus::frameReceived, &sim.bus(), [this] {
            float now = 0;
            Link::HighResSeconds(now);
            times.append(now);
        });
    }
    // Seconds between two received lines, counted from 0; both must have arrived, as at() does not
    // accept an index past the end.
    double gap(int from, int to) const { return times.at(to) - times.at(from); }
    QList<float> times;
};

} // namespace

// Setting a reference takes several frames with pauses between them, and a step that fails ends
// the sequence there. The tests replace the reading by a fixed one where numbers count and disturb
// a single reply where failures count. Because the pauses are real, the timing checks have a lower
// limit and half a second of slack above it.
class TestReferences : public QObject
{
    Q_OBJECT
private slots:
    void setX();
    void setSequences_data();
    void setSequences();
    void zEchoOverTenCharacters_data();
    void zEchoOverTenCharacters();
    void setRefused_data();
    void setRefused();
    void setStopsAtFailure_data();
    void setStopsAtFailure();
    void queryX();
    void queryZ();
    void queryWithFailedReading_data();
    void queryWithFailedReading();
    void queryYKeepsWaitingInput();
    void differenceText_data();
    void differenceText();
};

void TestReferences::setX()
{
    BusFixture f({1});
    // Reply 0 belongs to the clear and reply 1 to the reading. The offset becomes 10.000 - 12.345
    // = -2.345.
    answerWith(f.sim, 1, "2101FF", ":012101+012.345+020.00000FF\r\n");
    FrameTimes times(f.sim);
    QVERIFY(setReference(f.target(), f.sim.instrument, Axis::X, "10.000"));
    QCOMPARE(f.sim.frames(), framesTo("01", {"71+0.00000FF", "2101FF", "71-2.34500FF"}));
    QCOMPARE(f.prompter.messages(),
             QStringList{"Set OK!The current value is +012.345, the Internal Offset Value is "
                         "-2.34500."});
    // The readout has stored the number itself, not just echoed the frame.
    QCOMPARE(f.readout(1)->offset(sim::Axis::X), -2.345);
    // The two seconds between the clear and the reading give the readout time to show a value
    // without the old offset. Reading sooner could bring that offset into the new one.
    QVERIFY2(times.gap(0, 1) >= 2.0 && times.gap(0, 1) < 2.5,
             qPrintable(QString::number(times.gap(0, 1))));
}

void TestReferences::setSequences_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<Axis>("axis");
    QTest::addColumn<QStringList>("bodies");
    QTest::addColumn<double>("settle");
    QTest::addColumn<double>("zPause");
    // All rows ask for 15 against a reading of 10, so the offset is 5. On type 1 one reading frame
    // is enough.
    QTest::newRow("Y, type 1") << 1 << Axis::Y
                               << QStringList{"73+0.00000FF", "2101FF", "73+5.00000FF"} << 2.0
                               << 0.0;
    // On type 3 a set of X also asks for the Z reading, so there are four frames and not three.
    QTest::newRow("X, type 3 reads Z too")
        << 3 << Axis::X << QStringList{"71+0.00000FF", "2101FF", "2102FF", "71+5.00000FF"} << 2.0
        << 0.0;
    // Z asks for 2102 alone, and waits a further second between the reading and the set.
    QTest::newRow("Z, type 3") << 3 << Axis::Z
                               << QStringList{"7805+0.00000FF", "2102FF", "7805+5.00000FF"} << 2.0
                               << 1.0;
}

void TestReferences::setSequences()
{
    QFETCH(int, type);
    QFETCH(Axis, axis);
    QFETCH(QStringList, bodies);
    QFETCH(double, settle);
    QFETCH(double, zPause);
    BusFixture f({1}, type);
    // Every reading reply reads 10 in both of its fields.
    const QByteArray reading =
        axis == Axis::Z ? ":012102+010.000+010.00000FF\r\n" : ":012101+010.000+010.00000FF\r\n";
    // The reading is the second reply in each row. The extra 2102 of the X row is left to the
    // readout's own answer.
    answerWith(f.sim, 1, axis == Axis::Z ? "2102FF" : "2101FF", reading);
    FrameTimes times(f.sim);
    QVERIFY(setReference(f.target(), f.sim.instrument, axis, "15"));
    QCOMPARE(f.sim.frames(), framesTo("01", bodies));
    QVERIFY(times.gap(0, 1) >= settle && times.gap(0, 1) < settle + 0.5);
    // The gap before the last frame, whatever the length of the sequence: frames 1 and 2 for three
    // bodies, 2 and 3 for four. For X and Y the lower limit is zero, and the slack shows that
    // there is no one-second pause.
    const double beforeSet = times.gap(bodies.size() - 2, bodies.size() - 1);
    QVERIFY2(beforeSet >= zPause && beforeSet < zPause + 0.5,
             qPrintable(QString::number(beforeSet)));
    QCOMPARE(f.prompter.messages().size(), 1);
    QVERIFY(f.prompter.messages().first().startsWith(
        "Set OK!The current value is +010.000, the Internal Offset Value is +5.00000."));
}

void TestReferences::zEchoOverTenCharacters_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("message");
    // A difference at position 10 still fails the set, but from 11 on it is ignored: the echo is
    // compared over its first ten characters.
    QTest::newRow("10th differs: field sign") << 10 << "Set Failed!";
    QTest::newRow("11th differs") << 11 << "Set OK!The current value";
    QTest::newRow("15th differs") << 15 << "Set OK!The current value";
}

void TestReferences::zEchoOverTenCharacters()
{
    QFETCH(int, position);
    QFETCH(QString, message);
    BusFixture f({1}, 3);
    // Replies: the clear, the Z reading, the offset set (the third is hit).
    f.setFaults(wrongEcho(position, 2));
    // The return value is not used; the single message tells success from failure. The reading is
    // not fixed in this test, so just the start of the success text can be compared.
    setReference(f.target(), f.sim.instrument, Axis::Z, "15");
    QCOMPARE(f.prompter.messages().size(), 1);
    QVERIFY2(f.prompter.messages().first().startsWith(message),
             qPrintable(f.prompter.messages().first()));
}

void TestReferences::setRefused_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("message");
    QTest::newRow("reference 1000") << "1"
                                    << "1000" << kReferenceInputErrorText;
    QTest::newRow("reference with a comma") << "1"
                                            << "1,5" << kReferenceInputErrorText;
    QTest::newRow("reference with text after") << "1"
                                               << "12abc" << kReferenceInputErrorText;
    QTest::newRow("reference empty") << "1"
                                     << "" << kReferenceInputErrorText;
    // A valid number, but far too large for the field.
    QTest::newRow("reference 1e40") << "1"
                                    << "1e40" << kReferenceInputErrorText;
    // Three digits before the point leave three decimals, and -999.9999 would round to -1000.000,
    // nine characters instead of eight.
    QTest::newRow("reference -999.9999") << "1"
                                         << "-999.9999" << kReferenceInputErrorText;
    QTest::newRow("address 300") << "300"
                                 << "10"
                                 << "Address Error";
    QTest::newRow("address 1e3") << "1e3"
                                 << "10"
                                 << "Address Error";
}

void TestReferences::setRefused()
{
    QFETCH(QString, address);
    QFETCH(QString, box);
    QFETCH(QString, message);
    // The second readout is a trap: 300 cut down to one byte is 300 - 256 = 44, so an address that
    // wrapped round would find someone to answer it.
    BusFixture f({1, 44});
    QVERIFY(!setReference(f.target(address), f.sim.instrument, Axis::X, box));
    QCOMPARE(f.prompter.messages(), QStringList{message});
    // Refused before the clear, so the stored offset is untouched.
    QVERIFY(f.sim.frames().isEmpty());
}

void TestReferences::setStopsAtFailure_data()
{
    QTest::addColumn<Axis>("axis");
    QTest::addColumn<sim::Faults>("faults");
    QTest::addColumn<QByteArray>("readingReply");
    QTest::addColumn<QStringList>("bodies");
    QTest::addColumn<QString>("message");
    // The clear itself gets no answer, so the sequence ends after one frame.
    QTest::newRow("clear unanswered") << Axis::X << silentReply(0, 1) << QByteArray()
                                      << QStringList{"71+0.00000FF"} << "Comm Error";
    QTest::newRow("X reading fails") << Axis::X << silentReply(1, 1) << QByteArray()
                                     << QStringList{"71+0.00000FF", "2101FF"} << "Comm Error";
    QTest::newRow("Y reading short") << Axis::Y << shortReply(3, 1) << QByteArray()
                                     << QStringList{"73+0.00000FF", "2101FF"} << "Comm Error";
    QTest::newRow("Z reading short") << Axis::Z << shortReply(1, 1) << QByteArray()
                                     << QStringList{"7805+0.00000FF", "2102FF"} << "Comm Error";
    // The one row without a fault. The reading is -12 and the box holds 999, so the offset would
    // be 999 + 12 = 1011, which has a digit too many. The clear has already been sent by then.
    QTest::newRow("offset too large")
        << Axis::X << sim::Faults{} << QByteArray(":012101-012.000+010.00000FF\r\n")
        << QStringList{"71+0.00000FF", "2101FF", "2102FF"} << kReferenceInputErrorText;
    // On type 3 the replies are the clear, two readings and the set, numbers 0 to 3. The last body
    // is just 71 because the offset depends on a reading that is not fixed here.
    QTest::newRow("set unanswered")
        << Axis::X << silentReply(3, 1) << QByteArray()
        << QStringList{"71+0.00000FF", "2101FF", "2102FF", "71"} << "Comm Error";
    QTest::newRow("port lost in the reading")
        << Axis::X << vanishing(10, 1) << QByteArray() << QStringList{"71+0.00000FF", "2101FF"}
        << "Comm Error";
}

void TestReferences::setStopsAtFailure()
{
    QFETCH(Axis, axis);
    QFETCH(sim::Faults, faults);
    QFETCH(QByteArray, readingReply);
    QFETCH(QStringList, bodies);
    QFETCH(QString, message);
    BusFixture f({1}, 3);
    // The cast relies on both Axis enums listing the axes with the same values.
    f.readout(1)->setOffset(static_cast<sim::Axis>(axis), 3.0);
    // A row brings either a replaced reading or faults; an empty reply means that the faults are
    // used.
    if (!readingReply.isEmpty())
        answerWith(f.sim, 1, "2101FF", readingReply);
    else
        f.setFaults(faults);
    QVERIFY(!setReference(f.target(), f.sim.instrument, axis, "999"));
    QCOMPARE(f.prompter.messages(), QStringList{message});
    const QStringList frames = f.sim.frames();
    // The exact count shows that nothing was sent after the failure, and it guards the indexing in
    // the loop below.
    QCOMPARE(frames.size(), bodies.size());
    // Compares the colon, the two address digits and the body, 3 characters more than the body
    // has. For the body 71 that is :0171, which leaves the value after it open.
    for (int i = 0; i < bodies.size(); ++i)
        QVERIFY2(frames.at(i).startsWith(frameTo("01", bodies.at(i)).left(3 + bodies.at(i).size())),
                 qPrintable(frames.at(i)));
}

void TestReferences::queryX()
{
    BusFixture f({1});
    f.readout(1)->setOffset(sim::Axis::X, 1.5);
    answerWith(f.sim, 1, "2101FF", ":012101+011.500+020.00000FF\r\n");
    // The result is empty when a step fails, so it is checked before its fields are used.
    const std::optional<ReferenceReading> read =
        queryReference(f.target(), f.sim.instrument, Axis::X);
    QVERIFY(read);
    QCOMPARE(read->offset, QStringLiteral("+1.50000"));
    QCOMPARE(read->currentValue, QStringLiteral("+011.500"));
    // 11.5 read less 1.5 stored gives 10, shown in the message without decimals.
    QCOMPARE(read->difference, 10.0);
    QCOMPARE(f.sim.frames(), framesTo("01", {"72FF", "2101FF"}));
    QCOMPARE(f.prompter.results(),
             (QList<QStringList>{{"The reference of X-Direction is +1.50000!",
                                  "The current value without reference is 10!"}}));
}

void TestReferences::queryZ()
{
    BusFixture f({1}, 3);
    f.readout(1)->setOffset(sim::Axis::Z, -0.25);
    // Z is taken from the first field, 15.125, and not from the 18 behind it. Subtracting the
    // stored -0.25 gives 15.375.
    answerWith(f.sim, 1, "2102FF", ":012102+015.125+018.00000FF\r\n");
    QVERIFY(queryReference(f.target(), f.sim.instrument, Axis::Z));
    QCOMPARE(f.sim.frames(), framesTo("01", {"7806FF", "2102FF"}));
    QCOMPARE(f.prompter.results(),
             (QList<QStringList>{{"The offset of Z-Direction is -0.25000!",
                                  "The real value without corrention is 15.375!"}}));
}

void TestReferences::queryWithFailedReading_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<Axis>("axis");
    QTest::addColumn<sim::Faults>("faults");
    QTest::newRow("X query unanswered") << 1 << Axis::X << silentReply(0, 1);
    // The offset has been read by then, yet no part of it is reported: the caller gets an empty
    // result and the user a single error.
    QTest::newRow("X reading fails") << 1 << Axis::X << silentReply(1, 1);
    QTest::newRow("Y reading short") << 1 << Axis::Y << shortReply(2, 1);
    QTest::newRow("Z reading short") << 3 << Axis::Z << shortReply(1, 1);
}

void TestReferences::queryWithFailedReading()
{
    QFETCH(int, type);
    QFETCH(Axis, axis);
    QFETCH(sim::Faults, faults);
    BusFixture f({1}, type);
    f.setFaults(faults);
    QVERIFY(!queryReference(f.target(), f.sim.instrument, axis));
    QCOMPARE(f.prompter.messages(), QStringList{"Comm Error"});
    QVERIFY(f.prompter.results().isEmpty());
}

void TestReferences::queryYKeepsWaitingInput()
{
    // The Y query goes out over waiting input: the reply is read behind it, shifted.
    BusFixture f({1});
    f.readout(1)->setOffset(sim::Axis::Y, 1.5);
    f.sim.bus().injectToHost("**");
    // Waits until both characters are in the port's input, so that they are certain to stand in
    // front of the reply.
    QTRY_COMPARE(f.sim.port.bytesWaiting(), qint64(2));
    const std::optional<ReferenceReading> read =
        queryReference(f.target(), f.sim.instrument, Axis::Y);
    QVERIFY(read);
    // The field is cut out by position, eight characters from index 5. In :0174+1.50000 that is
    // +1.50000; with two asterisks in front everything moves by two, and the same cut gives
    // 74+1.500.
    QCOMPARE(read->offset, QStringLiteral("74+1.500"));
}

void TestReferences::differenceText_data()
{
    QTest::addColumn<QString>("reading");
    QTest::addColumn<QString>("offset");
    QTest::addColumn<QString>("text");
    // 11.5 - 1.5 = 10: a whole result has neither a point nor zeros after it.
    QTest::newRow("whole") << "+011.500"
                           << "+1.50000"
                           << "10";
    QTest::newRow("decimals") << "+012.345"
                              << "+10.0000"
                              << "2.345";
    // The offset is subtracted with its sign: -1 - 0.5 = -1.5.
    QTest::newRow("negative") << "-001.000"
                              << "+0.50000"
                              << "-1.5";
    // Below one, the zero before the point stays.
    QTest::newRow("below one") << "+000.250"
                               << "+0.00000"
                               << "0.25";
}

void TestReferences::differenceText()
{
    QFETCH(QString, reading);
    QFETCH(QString, offset);
    QFETCH(QString, text);
    // The qualified name is needed, since the test slot of the same name would hide the function.
    QCOMPARE(velmora::differenceText(reading, offset), text);
}

QTEST_MAIN(TestReferences)
#include "tst_references.moc"
