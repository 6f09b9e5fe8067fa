// Tests of the decimal and hexadecimal texts used for addresses and byte fields.
#include "link/hextext.h"

#include <QTest>

using namespace velmora;

// Tables of texts check four conversions between decimal and hexadecimal text. Each _data slot
// lists inputs with the exact text expected, and the slot of the same name runs once per row.
// HexByte() gives the low byte as two digits and DecToHex() leaves a small value unpadded, while
// HexToDec() and HexToDecPadded() go the other way and differ in padding. Empty input counts as
// zero in all four.
class TestHexText : public QObject
{
    Q_OBJECT
private slots:
    void hexByte_data();
    void hexByte();
    void decToHex_data();
    void decToHex();
    void hexToDec_data();
    void hexToDec();
    void hexToDecPadded_data();
    void hexToDecPadded();
};

// The input is read as a number, rounded to a whole one and cut to its low byte, written as two
// upper-case digits.
void TestHexText::hexByte_data()
{
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("hex");
    QTest::newRow("zero") << "0"
                          << "00";
    QTest::newRow("one digit padded") << "5"
                                      << "05";
    QTest::newRow("15") << "15"
                        << "0F";
    QTest::newRow("16") << "16"
                        << "10";
    QTest::newRow("18") << "18"
                        << "12";
    QTest::newRow("highest address") << "249"
                                     << "F9";
    QTest::newRow("255") << "255"
                         << "FF";
    // 256 is 100 in hexadecimal, and only the last two digits are kept.
    QTest::newRow("256 low byte") << "256"
                                  << "00";
    QTest::newRow("261 low byte") << "261"
                                  << "05";
    QTest::newRow("4095 low byte") << "4095"
                                   << "FF";
    QTest::newRow("empty") << ""
                           << "00";
    QTest::newRow("no number") << "abc"
                               << "00";
    // A tie goes to the even neighbour: 12.5 becomes 12, or 0C, while 13.5 in the next row becomes
    // 14, or 0E.
    QTest::newRow("half to even down") << "12.5"
                                       << "0C";
    QTest::newRow("half to even up") << "13.5"
                                     << "0E";
    QTest::newRow("below half") << "12.49"
                                << "0C";
    // Leading blanks are skipped and reading stops at the first character that cannot belong to
    // the number, which leaves 10.
    QTest::newRow("blanks and trailing text") << "  10 units"
                                              << "0A";
    // 2.5e1 is 25, which is 1 times 16 plus 9.
    QTest::newRow("exponent") << "2.5e1"
                              << "19";
    QTest::newRow("negative two's complement") << "-1"
                                               << "FF";
    // The value is beyond the range of a double and gives 00; it is not an error.
    QTest::newRow("huge") << "1e400"
                          << "00";
}

void TestHexText::hexByte()
{
    QFETCH(QString, decimal);
    QFETCH(QString, hex);
    QCOMPARE(HexByte(decimal), hex);
}

void TestHexText::decToHex_data()
{
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("hex");
    QTest::newRow("zero one digit") << "0"
                                    << "0";
    QTest::newRow("15 one digit") << "15"
                                  << "F";
    QTest::newRow("16 two digits") << "16"
                                   << "10";
    // The digits are cut after conversion, so 100 becomes "00", whereas the value zero gives a
    // single "0".
    QTest::newRow("256 keeps two") << "256"
                                   << "00";
    QTest::newRow("empty") << ""
                           << "0";
}

void TestHexText::decToHex()
{
    QFETCH(QString, decimal);
    QFETCH(QString, hex);
    QCOMPARE(DecToHex(decimal), hex);
}

void TestHexText::hexToDec_data()
{
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("decimal");
    QTest::newRow("0A") << "0A"
                        << "10";
    QTest::newRow("FA") << "FA"
                        << "250";
    QTest::newRow("lower case") << "ff"
                                << "255";
    QTest::newRow("empty") << ""
                           << "0";
    // A character that is no hexadecimal digit counts as 0 but keeps its place: 1 times 16 plus 0
    // is 16.
    QTest::newRow("non-hex counts 0") << "1G"
                                      << "16";
    QTest::newRow("leading zeros dropped") << "0005"
                                           << "5";
    QTest::newRow("seven digits") << "FFFFFFF"
                                  << "268435455";
    // This is 2^32 - 1, so the value must not pass through a signed 32-bit integer, where it would
    // turn into -1.
    QTest::newRow("eight digits") << "FFFFFFFF"
                                  << "4294967295";
}

void TestHexText::hexToDec()
{
    QFETCH(QString, hex);
    QFETCH(QString, decimal);
    QCOMPARE(HexToDec(hex), decimal);
}

// Padding sets a minimum of two decimal digits and no maximum: F9 gives all three digits of 249.
void TestHexText::hexToDecPadded_data()
{
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("decimal");
    QTest::newRow("00") << "00"
                        << "00";
    QTest::newRow("05") << "05"
                        << "05";
    QTest::newRow("0A") << "0A"
                        << "10";
    QTest::newRow("F9") << "F9"
                        << "249";
    QTest::newRow("empty") << ""
                           << "00";
}

void TestHexText::hexToDecPadded()
{
    QFETCH(QString, hex);
    QFETCH(QString, decimal);
    QCOMPARE(HexToDecPadded(hex), decimal);
}

QTEST_GUILESS_MAIN(TestHexText)
#include "tst_hextext.moc"
