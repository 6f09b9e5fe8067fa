// Tests of the number rule, half-even rounding and the picture and signed-field formats.
#include "link/numbers.h"

#include <QTest>

#include <cmath>

using namespace velmora;

// Checks the functions that read numbers from text and those that write them in fixed formats,
// mostly by tables. Qt Test runs each _data slot first and then calls its partner once per row,
// and the partner fetches the columns by name, so names and types must agree in both. The two
// readers are held to opposite rules: leadingNumber takes what it can from the front and falls
// back to 0, while wholeNumber takes the entire text or gives no value. No row depends on another,
// so rows can be added or moved freely.
class TestNumbers : public QObject
{
    Q_OBJECT
private slots:
    void leadingNumber_data();
    void leadingNumber();
    void leadingNumberHugeTexts();
    void wholeNumber_data();
    void wholeNumber();
    void roundHalfEven_data();
    void roundHalfEven();
    void formatPicture_data();
    void formatPicture();
    void formatPictureSingle_data();
    void formatPictureSingle();
    void signedValueField_data();
    void signedValueField();
    void formatSigned_data();
    void formatSigned();
};

void TestNumbers::leadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("integer") << "42" << 42.0;
    QTest::newRow("leading blanks") << " \t 7" << 7.0;
    QTest::newRow("plus sign") << "+3.5" << 3.5;
    QTest::newRow("minus sign") << "-001.250" << -1.25;
    QTest::newRow("point first") << ".5" << 0.5;
    QTest::newRow("minus point first") << "-.25" << -0.25;
    QTest::newRow("trailing point") << "5." << 5.0;
    QTest::newRow("exponent") << "1.5e2" << 150.0;
    QTest::newRow("upper exponent negative") << "25E-1" << 2.5;
    // An exponent counts only when a digit follows it. Without one the text ends at the mantissa,
    // so "1e" and "1e+" both read as 1.
    QTest::newRow("bare exponent") << "1e" << 1.0;
    QTest::newRow("exponent sign only") << "1e+" << 1.0;
    QTest::newRow("stops at text") << "12.5mm" << 12.5;
    QTest::newRow("stops at second point") << "1.2.3" << 1.2;
    QTest::newRow("comma is not a point") << "1,5" << 1.0;
    // Blanks are skipped inside the number as well as before it, even between the sign and the
    // first digit. wholeNumber must refuse this same text.
    QTest::newRow("blank after sign") << "- 5" << -5.0;
    QTest::newRow("blanks between digits") << "1 2 3" << 123.0;
    QTest::newRow("blanks around the point") << " 1 . 5" << 1.5;
    QTest::newRow("blanks around the exponent") << "1 e 2" << 100.0;
    // With the tab and the line feed skipped this is "-25e-1", which is -2.5.
    QTest::newRow("tab and line feed inside") << "-\t2\n5e-\t1" << -2.5;
    QTest::newRow("blank then text") << "1 2 mm 3" << 12.0;
    // Skipping blanks must not change where the number ends: "1 . 2 . 3" reads like "1.2.3" and
    // stops at the second point.
    QTest::newRow("blank does not join a second point") << "1 . 2 . 3" << 1.2;
    QTest::newRow("blank after a bare exponent") << "7 e x" << 7.0;
    QTest::newRow("blanks only") << " \t " << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("letters") << "abc" << 0.0;
    // A result of -0.0 would pass here too, since it compares equal to 0.0.
    QTest::newRow("sign only") << "-" << 0.0;
    QTest::newRow("point only") << "." << 0.0;
    // F does not belong to a decimal number, so reading stops there and the FF behind the value
    // does no harm.
    QTest::newRow("reply field") << "+1.23400FF" << 1.234;
    QTest::newRow("non-ASCII digit") << QString::fromUtf8("\u0663") << 0.0;
}

void TestNumbers::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    // The qualifier is needed. Inside the class the slot of the same name hides the namespace
    // function, so a bare call would look up the slot.
    QCOMPARE(velmora::leadingNumber(text), value);
}

void TestNumbers::wholeNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<double>("value");
    QTest::newRow("integer") << "42" << true << 42.0;
    // Blanks are allowed at both ends, line end characters included, but nowhere inside the
    // number.
    QTest::newRow("blanks around") << " \t 7 \r\n" << true << 7.0;
    QTest::newRow("plus sign") << "+3.5" << true << 3.5;
    QTest::newRow("minus sign") << "-001.250" << true << -1.25;
    QTest::newRow("point first") << ".5" << true << 0.5;
    QTest::newRow("minus point first") << "-.25" << true << -0.25;
    QTest::newRow("trailing point") << "5." << true << 5.0;
    QTest::newRow("exponent") << "1.5e2" << true << 150.0;
    QTest::newRow("upper exponent negative") << "25E-1" << true << 2.5;
    QTest::newRow("exponent plus") << "1e+1" << true << 10.0;
    QTest::newRow("signed field as a query shows it") << "+1.23400" << true << 1.234;
    // Overflow is not a refusal: the text is well formed, so a value is given and it is infinite.
    // The cast is needed because INFINITY is a float and the column holds double.
    QTest::newRow("too large is infinite") << "1e400" << true << double(INFINITY);
    // For each refused row the 0.0 only fills the column; the test does not compare it.
    QTest::newRow("decimal comma") << "1,5" << false << 0.0;
    QTest::newRow("text after") << "12abc" << false << 0.0;
    QTest::newRow("unit after") << "12.5mm" << false << 0.0;
    QTest::newRow("letters") << "abc" << false << 0.0;
    // Nothing to read gives no value, where leadingNumber gives 0. This lets a caller tell a
    // missing number from a real zero.
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("blanks only") << " \t " << false << 0.0;
    QTest::newRow("sign only") << "-" << false << 0.0;
    QTest::newRow("point only") << "." << false << 0.0;
    QTest::newRow("bare exponent") << "1e" << false << 0.0;
    QTest::newRow("exponent sign only") << "1e+" << false << 0.0;
    QTest::newRow("exponent without mantissa") << "e5" << false << 0.0;
    QTest::newRow("second point") << "1.2.3" << false << 0.0;
    QTest::newRow("two signs") << "+-1" << false << 0.0;
    QTest::newRow("blank after sign") << "- 5" << false << 0.0;
    QTest::newRow("blanks between digits") << "1 2" << false << 0.0;
    QTest::newRow("blank before exponent") << "1 e2" << false << 0.0;
    QTest::newRow("second number") << "5 6" << false << 0.0;
    QTest::newRow("hex") << "0x10" << false << 0.0;
    // Infinity can come only from digits that overflow, as in "1e400", not from the word.
    QTest::newRow("infinity word") << "inf" << false << 0.0;
    QTest::newRow("non-ASCII digit") << QString::fromUtf8("\u0663") << false << 0.0;
    // The NUL is appended as a QChar and is part of the string's length. A reader that took it for
    // the end of the text would wrongly accept the 5.
    QTest::newRow("NUL after") << QStringLiteral("5") + QChar(0) << false << 0.0;
}

void TestNumbers::wholeNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, taken);
    QFETCH(double, value);
    const std::optional<double> read = velmora::wholeNumber(text);
    // QCOMPARE leaves the function on a mismatch, so the dereference below is reached only when a
    // value is present.
    QCOMPARE(read.has_value(), taken);
    if (taken)
        QCOMPARE(*read, value);
}

void TestNumbers::leadingNumberHugeTexts()
{
    // The largest double is about 1.8e308, so this overflows to infinity with the sign kept.
    // 1e-400 lies under the smallest double above zero and becomes 0.
    QCOMPARE(velmora::leadingNumber(QStringLiteral("1e400")), INFINITY);
    QCOMPARE(velmora::leadingNumber(QStringLiteral("-1e400")), -INFINITY);
    QCOMPARE(velmora::leadingNumber(QStringLiteral("1e-400")), 0.0);
    // This exponent is too long even for a 64-bit integer. Gathering it in one without a limit
    // could wrap around and give a finite or tiny result.
    QCOMPARE(velmora::leadingNumber(QStringLiteral("1e99999999999999999999999")), INFINITY);
    // Here the size comes from the digits alone: 400 nines are almost 1e400. The next check is the
    // reverse, 1e-401 written out without an exponent.
    QCOMPARE(velmora::leadingNumber(QString(400, QLatin1Char('9'))), INFINITY);
    QCOMPARE(velmora::leadingNumber(QStringLiteral("0.") + QString(400, QLatin1Char('0')) +
                                    QStringLiteral("1")),
             0.0);
    // A long text of a small value still reads it exactly.
    QCOMPARE(velmora::leadingNumber(QString(100000, QLatin1Char('0')) + QStringLiteral("7")), 7.0);
}

void TestNumbers::roundHalfEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");
    // 12.5 lies midway between 12 and 13 and goes to the even 12, while 13.5 goes to 14. Both
    // halves are exact in binary, so these are true ties.
    QTest::newRow("12.5 down") << 12.5 << 12.0;
    QTest::newRow("13.5 up") << 13.5 << 14.0;
    QTest::newRow("0.5 to zero") << 0.5 << 0.0;
    // The tie goes to the even neighbour for negative values too: -2.5 moves toward zero to -2,
    // but -3.5 moves away from it to -4.
    QTest::newRow("-2.5") << -2.5 << -2.0;
    QTest::newRow("-3.5") << -3.5 << -4.0;
    QTest::newRow("below half") << 2.49 << 2.0;
    QTest::newRow("above half") << 2.51 << 3.0;
    QTest::newRow("whole") << 7.0 << 7.0;
}

void TestNumbers::roundHalfEven()
{
    QFETCH(double, value);
    QFETCH(double, rounded);
    QCOMPARE(velmora::roundHalfEven(value), rounded);
}

void TestNumbers::formatPicture_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("text");
    QTest::newRow("two digits padded") << 5.0 << "00"
                                       << "05";
    QTest::newRow("half away from zero") << 15.5 << "00"
                                         << "16";
    // This row tells the two rules apart: roundHalfEven would give 14, while a picture rounds the
    // half away from zero to 15. The 15.5 above gives 16 under both rules.
    QTest::newRow("14.5 up not even") << 14.5 << "00"
                                      << "15";
    // The zeros before the point set the least number of integer digits. A longer number is
    // written in full and not cut.
    QTest::newRow("more digits than picture") << 123.0 << "00"
                                              << "123";
    // The double nearest to 2.675 is slightly smaller than 2.675, so rounding its exact binary
    // value would give 2.67. The expected 2.68 needs rounding on the short decimal form. 1.005
    // below is the same case.
    QTest::newRow("binary just below half") << 2.675 << "0.00"
                                            << "2.68";
    QTest::newRow("1.005") << 1.005 << "0.00"
                           << "1.01";
    QTest::newRow("three integer digits") << 12.3456 << "000.000"
                                          << "012.346";
    QTest::newRow("negative sign in front") << -1.5 << "000.000"
                                            << "-001.500";
    QTest::newRow("negative half away") << -0.0125 << "0.000"
                                        << "-0.013";
    // The sign follows the rounded digits: once they are all zero, the minus is dropped.
    QTest::newRow("negative rounds to zero") << -0.0004 << "0.000"
                                             << "0.000";
    // Rounding to three decimals carries through all the nines, so the integer part grows to two
    // digits although the picture asks for one.
    QTest::newRow("carry into new digit") << 9.9996 << "0.000"
                                          << "10.000";
    // A hash asks for no padding: 1 stays "1.0000", where "00.0000" would give "01.0000".
    QTest::newRow("hash digit") << 1.0 << "#0.0000"
                                << "1.0000";
    QTest::newRow("hash below one") << 0.012 << "#0.000"
                                    << "0.012";
    QTest::newRow("one decimal") << 0.04 << "0.0"
                                 << "0.0";
    QTest::newRow("five decimals") << 1.234 << "0.00000"
                                   << "1.23400";
    // Large values are written with all their digits and never switch to an exponent.
    QTest::newRow("large") << 1e20 << "0.0"
                           << "100000000000000000000.0";
    QTest::newRow("tiny") << 1e-20 << "0.000"
                          << "0.000";
    // Values that are not finite ignore the picture and come out as words.
    QTest::newRow("infinite") << double(INFINITY) << "0.000"
                              << "inf";
    QTest::newRow("minus infinite") << double(-INFINITY) << "0.000"
                                    << "-inf";
    QTest::newRow("nan") << double(NAN) << "0.000"
                         << "nan";
}

void TestNumbers::formatPicture()
{
    QFETCH(double, value);
    QFETCH(QString, picture);
    QFETCH(QString, text);
    QCOMPARE(velmora::formatPicture(value, picture), text);
}

void TestNumbers::formatPictureSingle_data()
{
    // The column is float so that the function gets the single value itself; the rows carry an f
    // suffix or are float products to match it.
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("text");
    QTest::newRow("float below its decimal") << 0.0185f << "0.000"
                                             << "0.019";
    // In single precision this product comes out as 15.5, and the half goes up to 16.
    QTest::newRow("tenths of a diameter") << 1.55f * 10.0f << "00"
                                          << "16";
    // The nearest float is about -12.3456497, whose exact digits would round to -12.3456. The
    // expected -12.3457 comes from rounding the float's short decimal form, -12.34565.
    QTest::newRow("negative") << -12.34565f << "00.0000"
                              << "-12.3457";
}

void TestNumbers::formatPictureSingle()
{
    QFETCH(float, value);
    QFETCH(QString, picture);
    QFETCH(QString, text);
    QCOMPARE(velmora::formatPictureSingle(value, picture), text);
}

void TestNumbers::signedValueField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    // The field is eight characters: a sign, a point and six digits. Decimals give way as the
    // integer part grows, with five below 10, four below 100 and three from there on.
    QTest::newRow("9.5") << "9.5"
                         << "+9.50000";
    QTest::newRow("10") << "10"
                        << "+10.0000";
    QTest::newRow("99.99") << "99.99"
                           << "+99.9900";
    QTest::newRow("100") << "100"
                         << "+100.000";
    QTest::newRow("-10") << "-10"
                         << "-10.0000";
    QTest::newRow("-100") << "-100"
                          << "-100.000";
    QTest::newRow("empty") << ""
                           << "+0.00000";
    QTest::newRow("non-numeric") << "abc"
                                 << "+0.00000";
    QTest::newRow("1.234") << "1.234"
                           << "+1.23400";
    QTest::newRow("-0.5") << "-0.5"
                          << "-0.50000";
    QTest::newRow("12.5") << "12.5"
                          << "+12.5000";
    QTest::newRow("-12.5") << "-12.5"
                           << "-12.5000";
    QTest::newRow("150") << "150"
                         << "+150.000";
    QTest::newRow("-150") << "-150"
                          << "-150.000";
    QTest::newRow("blanks and exponent") << "  1.5e1"
                                         << "+15.0000";
    QTest::newRow("half away from zero") << "1.234565"
                                         << "+1.23457";
    // The decimals must be chosen after rounding. Five decimals would turn 9.999996 into
    // "+10.00000", nine characters, so the value moves to the four-decimal form.
    QTest::newRow("rounds into tens") << "9.999996"
                                      << "+10.0000";
    QTest::newRow("rounds into hundreds") << "-99.99996"
                                          << "-100.000";
    // Here the minus stays although all digits are zero, unlike in formatPicture and formatSigned.
    // The sign comes from the value before rounding.
    QTest::newRow("negative rounds to zero") << "-0.000004"
                                             << "-0.00000";
    QTest::newRow("negative just above the cut") << "-0.000005"
                                                 << "-0.00001";
    // A negative zero is not below zero, so it gets a plus.
    QTest::newRow("minus zero") << "-0"
                                << "+0.00000";
    QTest::newRow("minus zero with a point") << "-0.0"
                                             << "+0.00000";
    // The value passes through single precision, where -1e-50 becomes zero. The sign is taken
    // after that step, hence the plus.
    QTest::newRow("negative below single precision") << "-1e-50"
                                                     << "+0.00000";
    QTest::newRow("rounds into tens from below") << "-9.999996"
                                                 << "-10.0000";
    QTest::newRow("stays under tens") << "9.999994"
                                      << "+9.99999";
    QTest::newRow("read back from a reply") << "-0.50000"
                                            << "-0.50000";
    // Three decimals are the least the field gives, so from 1000 on it is nine characters and no
    // longer fits the fixed width.
    QTest::newRow("1000 does not fit") << "1000"
                                       << "+1000.000";
    QTest::newRow("rounds to 1000, does not fit") << "999.9996"
                                                  << "+1000.000";
    // The largest single value is about 3.4e38, so 1e39 becomes infinite and the field holds a
    // word after its sign.
    QTest::newRow("beyond single precision") << "1e39"
                                             << "+inf";
}

void TestNumbers::signedValueField()
{
    QFETCH(QString, text);
    QFETCH(QString, field);
    QCOMPARE(velmora::signedValueField(text), field);
}

void TestNumbers::formatSigned_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // The sign is always written, the integer part is padded to three digits and three decimals
    // follow, so the width is eight characters below 1000.
    QTest::newRow("12.3456") << 12.3456 << "+012.346";
    QTest::newRow("-1.5") << -1.5 << "-001.500";
    QTest::newRow("zero") << 0.0 << "+000.000";
    QTest::newRow("small reading") << 0.012 << "+000.012";
    // The sign is that of the rounded result: -0.0004 becomes zero and shows a plus, while -0.0005
    // rounds away to -0.001 and keeps its minus.
    QTest::newRow("negative rounds to zero") << -0.0004 << "+000.000";
    QTest::newRow("negative half rounds away") << -0.0005 << "-000.001";
    QTest::newRow("999.9996 grows to 9") << 999.9996 << "+1000.000";
    QTest::newRow("1234.5") << 1234.5 << "+1234.500";
}

void TestNumbers::formatSigned()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    // The capital F keeps this name apart from the slot, so no qualifier is needed.
    QCOMPARE(FormatSigned(value), text);
}

QTEST_GUILESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
