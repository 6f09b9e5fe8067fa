// Measuring into the calibration table and downloading its points, on the simulated bus.
#include "calibration/calibrationexchange.h"
#include "calibration/calibrationtable.h"
#include "link/numbers.h"
#include "ops/address.h"

#include "recordingprompter.h"
#include "replyfaults.h"
#include "simbus.h"

#include <QtTest>

using namespace velmora;

namespace {

// Eleven points, the measured fields at rule + 0.012 (Z2 at rule - 0.5).
Database::RecordSet pointsOf(const QStringList &measured, int count = 11)
{
    // Cells of a row stand in the order SN, Rule_Data, then the measured fields, so index 1 is the
    // rule and 2 and 3 are the first and second measured field. The refusal test writes into rows
    // by these indexes, so a new column in front would shift them.
    Database::RecordSet set;
    set.names = QStringList{"SN", "Rule_Data"} + measured;
    set.ok = true;
    for (int row = 0; row < count; ++row) {
        QVariantList values{row, row * 1.5};
        // Row 1 with two measured fields gives rule 1.5, then 1.512 and 1.0. The sum passes
        // through float, so 1.512 is held as its nearest single-precision value, which still
        // prints as 1.512 at three decimals.
        for (int m = 0; m < measured.size(); ++m)
            values.append(double(float(row * 1.5 + (m == 0 ? 0.012 : -0.5))));
        set.rows.append(values);
    }
    return set;
}

// Counts j from 1 in wire order, measured value before rule for each record. So 1 is the 0.012 of
// row 0, 2 its zero rule, 3 the 1.512 of row 1, and 22 the last rule, 15.000.
sim::Faults valueChanged(int j, double change)
{
    sim::Faults faults;
    faults.calibrationValueChanged = j;
    faults.calibrationChange = change;
    return faults;
}

} // namespace

// QtTest pairs a slot with the one of the same name plus _data and runs it once per row. Slots
// that talk to a readout build their own SimBus and RecordingPrompter, so faults, sent frames and
// messages don't carry over from one run to the next.
class TestCalibrationExchange : public QObject
{
    Q_OBJECT
private slots:
    void measureTakesDirectionsValues_data();
    void measureTakesDirectionsValues();
    void measureFailures_data();
    void measureFailures();
    void measureClosedPort();
    void measureTakesReplyOf27();
    void downloadFrames_data();
    void downloadFrames();
    void downloadEchoes_data();
    void downloadEchoes();
    void downloadRefusesBeforeSending_data();
    void downloadRefusesBeforeSending();
    void downloadChecksPortAndAddress();
    void downloadAsksFirst_data();
    void downloadAsksFirst();
    void formatSignedOfLongValue();
};

// X and Y expect the same request, so for them the direction decides just which value is taken out
// of the reply. Z needs a readout of another type and has a request of its own.
void TestCalibrationExchange::measureTakesDirectionsValues_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("frame");
    QTest::newRow("X") << "X" << 1 << ":052101FF\r\n";
    QTest::newRow("Y") << "Y" << 1 << ":052101FF\r\n";
    QTest::newRow("Z") << "Z" << 3 << ":052102FF\r\n";
}

void TestCalibrationExchange::measureTakesDirectionsValues()
{
    QFETCH(QString, direction);
    QFETCH(int, type);
    QFETCH(QString, frame);
    SimBus sim({5}, type);
    RecordingPrompter prompter;
    const QStringList values = measureCalibrationReading(sim.link, "5", direction, prompter);
    QVERIFY(prompter.messages().isEmpty());
    // Comparing the whole list also proves that one request was enough, with no repeat.
    QCOMPARE(sim.frames(), QStringList{frame});
    const sim::Reading now = sim.bus().readout(5)->reading();
    QList<double> expected;
    // Z yields two values, Z1 before Z2; X and Y yield one.
    if (direction == "X")
        expected = {now.x};
    else if (direction == "Y")
        expected = {now.y};
    else
        expected = {now.z1, now.z2};
    // QCOMPARE leaves the test function on a mismatch, so the loop below can't index past the end
    // of expected.
    QCOMPARE(values.size(), expected.size());
    for (int i = 0; i < values.size(); ++i) {
        // Sign, three digits, point and three decimals make the eight characters, as in +001.512.
        QCOMPARE(values[i].size(), 8);
        // The wire moves a little between the reply and this look.
        QVERIFY2(std::fabs(values[i].toDouble() - expected[i]) < 0.05, qPrintable(values[i]));
    }
}

// Cutting one character leaves 28, so a full reply has 29. One short and one long are both
// refused, although measureTakesReplyOf27 shows that two short is accepted: the length has to
// match, and a minimum check would not do.
void TestCalibrationExchange::measureFailures_data()
{
    QTest::addColumn<sim::Faults>("faults");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("framesSent");
    sim::Faults cut;
    cut.cutShort = 1;
    sim::Faults silent;
    silent.silent = true;
    sim::Faults longer;
    longer.extraAfter = "X";
    sim::Faults garbage;
    garbage.garbage = true;
    QTest::newRow("28 characters") << cut << "5" << kMeasureErrorText << 1;
    QTest::newRow("30 characters") << longer << "5" << kMeasureErrorText << 1;
    QTest::newRow("silent") << silent << "5" << kMeasureErrorText << 1;
    QTest::newRow("garbage values") << garbage << "5" << kMeasureErrorText << 1;
    // Address errors are found before anything is sent, hence zero frames, while the reply faults
    // above cost one request each.
    QTest::newRow("address 0") << sim::Faults{} << "0" << kAddressErrorText << 0;
    QTest::newRow("address 250") << sim::Faults{} << "250" << kAddressErrorText << 0;
}

void TestCalibrationExchange::measureFailures()
{
    QFETCH(sim::Faults, faults);
    QFETCH(QString, address);
    QFETCH(QString, message);
    QFETCH(int, framesSent);
    SimBus sim({5});
    sim.bus().readout(5)->setFaults(faults);
    RecordingPrompter prompter;
    // An empty list is how the caller learns of the failure; the reason goes to the prompter,
    // once.
    QVERIFY(measureCalibrationReading(sim.link, address, "X", prompter).isEmpty());
    QCOMPARE(prompter.messages(), QStringList{message});
    QCOMPARE(sim.frames().size(), framesSent);
}

void TestCalibrationExchange::measureClosedPort()
{
    SimBus sim({5});
    // Closing the port after the bus is set up leaves a link whose port is gone. Measuring reports
    // this with the same text as a bad reply, whereas the download has a message of its own for
    // it.
    sim.port.close();
    RecordingPrompter prompter;
    QVERIFY(measureCalibrationReading(sim.link, "5", "Y", prompter).isEmpty());
    QCOMPARE(prompter.messages(), QStringList{kMeasureErrorText});
    // An unknown direction measures nothing and says nothing.
    RecordingPrompter quiet;
    // Directions are case-sensitive, so a small x is unknown. The port is still closed here, so
    // the silence also shows that an unknown direction ends the call before the port error can be
    // reported.
    QVERIFY(measureCalibrationReading(sim.link, "5", "x", quiet).isEmpty());
    QVERIFY(quiet.messages().isEmpty());
}

void TestCalibrationExchange::measureTakesReplyOf27()
{
    SimBus sim({5});
    sim::Faults cut;
    // Two characters off the full 29 leave the 27 that must still be read as a good reply.
    cut.cutShort = 2;
    sim.bus().readout(5)->setFaults(cut);
    RecordingPrompter prompter;
    const QStringList values = measureCalibrationReading(sim.link, "5", "Y", prompter);
    QVERIFY(prompter.messages().isEmpty());
    QCOMPARE(values.size(), 1);
    QVERIFY(std::fabs(values.first().toDouble() - sim.bus().readout(5)->reading().y) < 0.05);
}

// The heads start with the readout address, 01. Z expects two frames and two messages, one per
// sensor, Z1 first; the messages say that the download of that direction's calibration parameters
// is complete.
void TestCalibrationExchange::downloadFrames_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("heads");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("X") << "X" << QStringList{"X_Data"} << QStringList{":016111"}
                       << QStringList{"X向标定参数下载完毕！"};
    QTest::newRow("Y") << "Y" << QStringList{"Y_Data"} << QStringList{":016311"}
                       << QStringList{"Y向标定参数下载完毕！"};
    QTest::newRow("Z") << "Z" << QStringList{"Z1_Data", "Z2_Data"}
                       << QStringList{":01780111", ":01781111"}
                       << QStringList{"Z1向标定参数下载完毕！", "Z2向标定参数下载完毕！"};
}

void TestCalibrationExchange::downloadFrames()
{
    QFETCH(QString, direction);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, heads);
    QFETCH(QStringList, messages);
    SimBus sim({1}, 3);
    RecordingPrompter prompter;
    // True is returned when the whole direction went through, which for Z means both steps.
    QVERIFY(downloadCalibration(sim.link, "1", direction, pointsOf(fields), prompter));
    QCOMPARE(prompter.messages(), messages);
    const QStringList frames = sim.frames();
    QCOMPARE(frames.size(), heads.size());
    for (int s = 0; s < frames.size(); ++s) {
        // Eleven records of two 8-character values make 176, and FF with the line end adds 4. With
        // a head of 7 that gives 187, with the 9 of a Z head 189.
        QCOMPARE(frames[s].size(), heads[s].size() == 7 ? 187 : 189);
        // Measured value first, then the dial gauge, record by record in SN order.
        const QString second = s == 0 ? "+001.512+001.500" : "+001.000+001.500";
        // Frame 0 carries the first measured field, rule + 0.012, and frame 1 the second, rule -
        // 0.5. Zero must go out with a plus sign, as +000.000.
        QVERIFY2(frames[s].startsWith(heads[s] + (s == 0 ? "+000.012" : "-000.500") + "+000.000" +
                                      second),
                 qPrintable(frames[s]));
        // Row 10 closes the frame: rule 15.000 with 15.012 for the first field or 14.500 for Z2.
        QVERIFY(frames[s].endsWith((s == 0 ? "+015.012" : "+014.500") + QString("+015.000FF\r\n")));
    }
    // The readout keeps the pairs it took over.
    const sim::Sensor sensor = direction == "X"   ? sim::Sensor::X
                               : direction == "Y" ? sim::Sensor::Y
                                                  : sim::Sensor::Z2;
    // For Z this looks at Z2, which the second frame fills.
    const QList<sim::CalibrationPoint> points = sim.bus().readout(1)->calibration(sensor);
    QCOMPARE(points.size(), 11);
    QCOMPARE(points[10].rule, 15.0);
}

// An echoed value may differ from the sent one by less than 0.010: 0.009 passes, 0.010 fails, in
// either direction. The message ending in 完毕 reports a completed download, the one in 失败 a failed
// one.
void TestCalibrationExchange::downloadEchoes_data()
{
    QTest::addColumn<sim::Faults>("faults");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QStringList>("messages");
    const QStringList xOk{"X向标定参数下载完毕！"};
    const QStringList xFailed{"X向标定参数下载失败！"};
    QTest::newRow("zero back as 0.010") << valueChanged(2, 0.01) << "X" << xFailed;
    QTest::newRow("zero back as 0.009") << valueChanged(2, 0.009) << "X" << xOk;
    QTest::newRow("zero back as -0.010") << valueChanged(2, -0.01) << "X" << xFailed;
    // Neither 1.512 nor 1.522 has an exact binary form, so this pair holds the limit where
    // rounding could tip the difference to either side.
    QTest::newRow("1.512 back as 1.522") << valueChanged(3, 0.01) << "X" << xFailed;
    QTest::newRow("1.512 back as 1.521") << valueChanged(3, 0.009) << "X" << xOk;
    QTest::newRow("last value changed") << valueChanged(22, 0.01) << "X" << xFailed;
    sim::Faults cut;
    cut.cutShort = 1;
    QTest::newRow("echo one short") << cut << "X" << xFailed;
    sim::Faults longer;
    longer.extraAfter = "\r\n";
    QTest::newRow("echo two longer") << longer << "X" << xFailed;
    sim::Faults firstSilent;
    firstSilent.silent = true;
    // The fault covers one reply, so Z1 gets no echo and Z2 does. The second step has to run even
    // though the first failed.
    firstSilent.count = 1;
    QTest::newRow("first Z step silent")
        << firstSilent << "Z" << QStringList{"Z1向标定参数下载失败！", "Z2向标定参数下载完毕！"};
    sim::Faults lost;
    lost.vanishAfter = 60;
    QTest::newRow("port lost in the echo") << lost << "X" << xFailed;
}

void TestCalibrationExchange::downloadEchoes()
{
    QFETCH(sim::Faults, faults);
    QFETCH(QString, direction);
    QFETCH(QStringList, messages);
    SimBus sim({7}, 3);
    sim.bus().readout(7)->setFaults(faults);
    const QStringList fields =
        direction == "Z" ? QStringList{"Z1_Data", "Z2_Data"} : QStringList{"X_Data"};
    RecordingPrompter prompter;
    const bool ok = downloadCalibration(sim.link, "7", direction, pointsOf(fields), prompter);
    QCOMPARE(prompter.messages(), messages);
    // For X the first and last message are the same one. For Z they belong to Z1 and Z2, so one
    // failed step makes the result false even when the other succeeded.
    QCOMPARE(ok, messages.last().endsWith("完毕！") && messages.first().endsWith("完毕！"));
}

// An emptyRow of -1 empties nothing and a bigValue of 0 replaces nothing. The emptyField is the
// cell index within the row: 1 for Rule_Data, 2 and 3 for the measured fields.
void TestCalibrationExchange::downloadRefusesBeforeSending_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("emptyRow");
    QTest::addColumn<int>("emptyField");
    QTest::addColumn<double>("bigValue");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("framesSent");
    const QStringList empty{kSomeDataEmptyText};
    QTest::newRow("ten records") << "X" << 10 << -1 << 0 << 0.0 << empty << 0;
    QTest::newRow("empty Rule_Data") << "X" << 11 << 4 << 1 << 0.0 << empty << 0;
    QTest::newRow("empty X_Data in row 10") << "X" << 11 << 10 << 2 << 0.0 << empty << 0;
    QTest::newRow("empty cell after 11 kept out")
        << "X" << 12 << 11 << 2 << 0.0 << QStringList{"X向标定参数下载完毕！"} << 1;
    // An empty Z2 cell stops Z1 as well, since both sensors' fields are checked before the first
    // frame goes out.
    QTest::newRow("empty Z2_Data") << "Z" << 11 << 0 << 3 << 0.0 << empty << 0;
    // At three decimals 999.9996 rounds up to +1000.000, nine characters where the frame has room
    // for eight. The limit therefore applies to the rounded text, not to the number.
    QTest::newRow("value of 1000")
        << "X" << 11 << -1 << 0 << 999.9996 << QStringList{"X向标定参数下载失败！"} << 0;
    QTest::newRow("Z1 of 1000, Z2 still sent")
        << "Z" << 11 << -1 << 0 << -1000.0
        << QStringList{"Z1向标定参数下载失败！", "Z2向标定参数下载完毕！"} << 1;
}

void TestCalibrationExchange::downloadRefusesBeforeSending()
{
    QFETCH(QString, direction);
    QFETCH(int, records);
    QFETCH(int, emptyRow);
    QFETCH(int, emptyField);
    QFETCH(double, bigValue);
    QFETCH(QStringList, messages);
    QFETCH(int, framesSent);
    SimBus sim({5}, 3);
    const QStringList fields =
        direction == "Z" ? QStringList{"Z1_Data", "Z2_Data"} : QStringList{"X_Data"};
    Database::RecordSet set = pointsOf(fields, records);
    if (emptyRow >= 0)
        set.rows[emptyRow][emptyField] = QVariant();
    // Cell 2 is the first measured field, so for Z the large value hits Z1 and leaves Z2 fit to
    // send.
    if (bigValue != 0)
        set.rows[6][2] = bigValue;
    RecordingPrompter prompter;
    downloadCalibration(sim.link, "5", direction, set, prompter);
    QCOMPARE(prompter.messages(), messages);
    // A table that cannot go out is refused before the question.
    QCOMPARE(prompter.questions().size(), messages == QStringList{kSomeDataEmptyText} ? 0 : 1);
    QCOMPARE(sim.frames().size(), framesSent);
    for (const QString &frame : sim.frames())
        QCOMPARE(frame.size(), 189 - (direction == "Z" ? 0 : 2));
}

void TestCalibrationExchange::downloadAsksFirst_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<int>("framesSent");
    QTest::newRow("X, No") << "X"
                           << "7" << false << 0;
    QTest::newRow("Z, No") << "Z"
                           << "18" << false << 0;
    QTest::newRow("Y, Yes") << "Y"
                            << "7" << true << 1;
    QTest::newRow("Z, Yes") << "Z"
                            << "18" << true << 2;
}

void TestCalibrationExchange::downloadAsksFirst()
{
    QFETCH(QString, direction);
    QFETCH(QString, address);
    QFETCH(bool, yes);
    QFETCH(int, framesSent);
    SimBus sim({7, 18}, 3);
    const QStringList fields =
        direction == "Z" ? QStringList{"Z1_Data", "Z2_Data"} : QStringList{direction + "_Data"};
    // The list scripts the answers. Tests that pass none still get their download through, so an
    // unscripted question counts as Yes.
    RecordingPrompter prompter({yes});
    QCOMPARE(downloadCalibration(sim.link, address, direction, pointsOf(fields), prompter), yes);
    // Asked once with No offered first, naming the direction and the readout.
    const QString question =
        QString("The download replaces the %1-direction calibration of readout %2.\r\n"
                "Download the calibration data?")
            .arg(direction, address);
    QCOMPARE(prompter.destructiveQuestions(), QStringList{question});
    QCOMPARE(prompter.events().first(), "ask: " + question);
    QCOMPARE(sim.frames().size(), framesSent);
    // Each frame brings one message, and an answer of No brings neither.
    QCOMPARE(prompter.messages().size(), framesSent);
}

void TestCalibrationExchange::downloadChecksPortAndAddress()
{
    SimBus sim({5});
    RecordingPrompter prompter;
    // The port is still open here, so the address text can come from nothing but the address.
    QVERIFY(!downloadCalibration(sim.link, "abc", "X", pointsOf({"X_Data"}), prompter));
    sim.port.close();
    QVERIFY(!downloadCalibration(sim.link, "5", "X", pointsOf({"X_Data"}), prompter));
    QCOMPARE(prompter.messages(), QStringList({kAddressErrorText, "CommPort not Opened"}));
    QVERIFY(sim.frames().isEmpty());
}

void TestCalibrationExchange::formatSignedOfLongValue()
{
    // Three integer digits are a minimum width: a larger number lengthens the text instead of
    // being cut, which is why the download must check the width itself.
    QCOMPARE(FormatSigned(999.9996), QString("+1000.000"));
    QCOMPARE(FormatSigned(12.3456), QString("+012.346"));
    QCOMPARE(FormatSigned(-1.5), QString("-001.500"));
    // Eleven records give two fields each, measured value and rule.
    QCOMPARE(calibrationValueFields(pointsOf({"X_Data"}), "X_Data").size(), 22);
}

// The guiless main runs the slots under QCoreApplication, so no display is needed. The moc include
// after it is required because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestCalibrationExchange)
#include "tst_calibrationexchange.moc"
