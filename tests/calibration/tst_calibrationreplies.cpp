// Reading the measuring reply and the download echo of the calibration window, as texts.
#include "calibration/calibrationreplies.h"
#include "link/numbers.h"
#include "ops/commands.h"

#include <QtTest>

using namespace velmora;

namespace {

// Eleven points as the download writes them: measured value, then dial-gauge value; the
// first pairs are the ends of the 8-character field.
const QList<double> kSent{0.012,  0,      999.999, -999.999, 1.512,  1.5, -0.5,  -0.001,
                          12.346, 12.345, 999.99,  -999.99,  3.012,  3,   4.512, 4.5,
                          6.012,  6,      7.512,   7.5,      15.012, 15};

// Builds one complete download frame: ":05", then the body for `code` with the 22 numbers of
// kSent, then CR LF. The tests derive sent frames, damaged frames and echoes from it, so they
// follow the layout of commands::calibrationPointsBody instead of repeating it.
QString frameOf(const QString &code)
{
    QStringList fields;
    for (double value : kSent)
        fields << FormatSigned(value);
    return QStringLiteral(":05") + commands::calibrationPointsBody(code, fields) +
           QStringLiteral("\r\n");
}

// The frame with value j (1 to 22) written as `field` instead.
QString withValue(const QString &code, int j, const QString &field)
{
    // calibrationValuePosition counts characters from 1 and QString::replace from 0, hence the
    // minus 1. Exactly 8 characters are taken out, so `field` must also be 8 long, padded with
    // blanks if need be ("+1e99   "). Any other length would shift the later values and turn a
    // test of the value into a test of the length.
    QString text = frameOf(code);
    return text.replace(commands::calibrationValuePosition(code, j) - 1, 8, field);
}

} // namespace

// Qt Test runs each slot once per row of the _data slot of the same name. QFETCH finds a column by
// its name and type, so a renamed column has to change in both slots.
class TestCalibrationReplies : public QObject
{
    Q_OBJECT
private slots:
    void readingValues_data();
    void readingValues();
    void frameValues_data();
    void frameValues();
    void echoAgrees_data();
    void echoAgrees();
};

void TestCalibrationReplies::readingValues_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("values");
    // The length is 3 for ":05", 4 for the command, two fields of 8, the trailing F characters and
    // CR LF: 3+4+16+4+2 = 29 here, 3+4+16+2+2 = 27 below. The first field starts at character 8,
    // the second at 16.
    const QString reply29 = ":052101+024.295-001.500FFFF\r\n";
    const QString reply27 = ":052102+012.346-000.500FF\r\n";
    QTest::newRow("X of 29") << "X" << reply29 << QStringList{"+024.295"};
    QTest::newRow("Y of 29") << "Y" << reply29 << QStringList{"-001.500"};
    QTest::newRow("Z of 27") << "Z" << reply27 << QStringList{"+012.346", "-000.500"};
    // The direction picks the fields, not the command in the reply: Y reads the second field of a
    // 2102 reply just as of a 2101 reply.
    QTest::newRow("Y of 27") << "Y" << reply27 << QStringList{"-000.500"};
    QTest::newRow("blanks around kept") << "X"
                                        << ":052101  1.5   -001.500FF\r\n"
                                        << QStringList{"  1.5   "};
    // Only 27 and 29 are lengths of a whole reply. One character fewer or more than 29 gives an
    // empty list, even though both fields are still complete.
    QTest::newRow("28 characters") << "X" << reply29.left(28) << QStringList{};
    QTest::newRow("30 characters") << "X" << reply29 + "X" << QStringList{};
    QTest::newRow("nothing") << "Z" << QString() << QStringList{};
    QTest::newRow("direction x") << "x" << reply29 << QStringList{};
    // One unreadable field refuses the whole reply. The good first value must not come back alone,
    // or a Z row would be half filled.
    QTest::newRow("Z2 no number") << "Z"
                                  << ":052102+012.346abcdefghFF\r\n"
                                  << QStringList{};
    // The literal is split after \x01 because a hex escape takes in all hex digits that follow, so
    // the 4 would become part of it.
    QTest::newRow("control byte in X") << "X"
                                       << QString::fromLatin1(":052101+02\x01"
                                                              "4.29-001.500FF\r\n",
                                                              27)
                                       << QStringList{};
    // Blanks are accepted around a number but a tab is not, although usual trimming would remove
    // both.
    QTest::newRow("tab in Y") << "Y"
                              << ":052101+024.295\t+01.500FF\r\n"
                              << QStringList{};
    // The field holds a well-formed number, but 1e39 is above the single-precision limit of about
    // 3.4e38.
    QTest::newRow("beyond single precision") << "X"
                                             << ":052101+1.0e+39-001.500FF\r\n"
                                             << QStringList{};
}

void TestCalibrationReplies::readingValues()
{
    QFETCH(QString, direction);
    QFETCH(QString, reply);
    QFETCH(QStringList, values);
    QCOMPARE(calibrationReadingValues(reply, direction), values);
}

void TestCalibrationReplies::frameValues_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("cut");
    QTest::addColumn<bool>("read");
    QTest::newRow("X frame") << "6111" << 0 << true;
    QTest::newRow("Z2 frame") << "781111" << 0 << true;
    QTest::newRow("X one short") << "6111" << 1 << false;
    // The Z1 code has two characters more than the X code, so cutting two leaves a frame as long
    // as a whole X frame. It is refused because the expected length belongs to the code.
    QTest::newRow("Z1 with the length of X") << "780111" << 2 << false;
}

void TestCalibrationReplies::frameValues()
{
    QFETCH(QString, code);
    QFETCH(int, cut);
    QFETCH(bool, read);
    const QString frame = frameOf(code);
    const QList<double> values =
        commands::calibrationFrameValues(code, frame.left(frame.size() - cut));
    if (!read) {
        QVERIFY(values.isEmpty());
        return;
    }
    // The sizes are compared first so that the loop cannot run past kSent. QCOMPARE on doubles
    // allows a tiny relative difference, which is none at all for the zero at index 1.
    QCOMPARE(values.size(), kSent.size());
    for (int j = 0; j < values.size(); ++j)
        QCOMPARE(values[j], kSent[j]);
}

void TestCalibrationReplies::echoAgrees_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("agrees");
    QTest::newRow("X as sent") << "6111" << frameOf("6111") << true;
    QTest::newRow("Z1 as sent") << "780111" << frameOf("780111") << true;
    // Value 2 is the dial-gauge 0. The limit is exclusive: 0.009 away still agrees, 0.010 away
    // does not, on either side of zero.
    QTest::newRow("zero back as 0.010") << "6111" << withValue("6111", 2, "+000.010") << false;
    QTest::newRow("zero back as 0.009") << "6111" << withValue("6111", 2, "+000.009") << true;
    QTest::newRow("zero back as -0.010") << "6111" << withValue("6111", 2, "-000.010") << false;
    // Near 1000 the binary difference of two texts 0.010 apart falls just below 0.01.
    QTest::newRow("999.999 back as 999.989") << "6311" << withValue("6311", 3, "+999.989") << false;
    QTest::newRow("999.999 back as 999.990") << "6311" << withValue("6311", 3, "+999.990") << true;
    QTest::newRow("-999.99 back as -1000.00")
        << "781111" << withValue("781111", 12, "-1000.00") << false;
    // Texts 0.010 apart are a mismatch at every size, although the binary difference of
    // 6.010 and 6 (or 3 and 2.990) falls just below 0.01.
    QTest::newRow("6 back as 6.010") << "6111" << withValue("6111", 18, "+006.010") << false;
    QTest::newRow("6 back as 6.009") << "6111" << withValue("6111", 18, "+006.009") << true;
    QTest::newRow("3 back as 2.990") << "6111" << withValue("6111", 14, "+002.990") << false;
    QTest::newRow("3 back as 2.991") << "6111" << withValue("6111", 14, "+002.991") << true;
    // The difference is 0.0099, so all four decimals count. Rounded to three decimals, the text
    // would be 12.356 and already 0.010 away.
    QTest::newRow("12.346 back as 12.3559") << "6111" << withValue("6111", 9, "+12.3559") << true;
    QTest::newRow("12.346 back as 12.3560") << "6111" << withValue("6111", 9, "+12.3560") << false;
    // Exponent forms are read as numbers and held to the same limit: 0.01 is a mismatch, 0.00999
    // agrees.
    QTest::newRow("zero back as 1.00e-2") << "6111" << withValue("6111", 2, "+1.00e-2") << false;
    QTest::newRow("zero back as 9.99e-3") << "6111" << withValue("6111", 2, "+9.99e-3") << true;
    QTest::newRow("zero back as 1e99") << "6111" << withValue("6111", 2, "+1e99   ") << false;
    QTest::newRow("last value changed") << "6111" << withValue("6111", 22, "+015.010") << false;
    // The values are compared, not the characters: blanks and a missing leading zero do not matter
    // as long as the number is 1.512.
    QTest::newRow("written otherwise") << "6111" << withValue("6111", 5, " +1.512 ") << true;
    // The explicit length of 8 keeps the null byte from ending the text early and holds the field
    // to its width, so the frame keeps its length and only the bytes can cause the mismatch.
    QTest::newRow("bytes in a value") << "6111"
                                      << withValue("6111", 1,
                                                   QString::fromLatin1("+0\x00\xff"
                                                                       "0.012",
                                                                       8))
                                      << false;
    QTest::newRow("one short") << "6111" << frameOf("6111").chopped(1) << false;
    // A second line end after a complete echo is refused too; surplus characters are not ignored.
    QTest::newRow("two longer") << "780111" << frameOf("780111") + "\r\n" << false;
    QTest::newRow("nothing") << "6111" << QString() << false;
}

void TestCalibrationReplies::echoAgrees()
{
    QFETCH(QString, code);
    QFETCH(QString, reply);
    QFETCH(bool, agrees);
    QCOMPARE(calibrationEchoAgrees(code, frameOf(code), reply), agrees);
}

QTEST_GUILESS_MAIN(TestCalibrationReplies)
#include "tst_calibrationreplies.moc"
