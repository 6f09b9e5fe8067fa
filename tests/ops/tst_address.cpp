// The address rule: a box is a number as a whole, rounded halves to even, then 1..249.
#include "ops/address.h"

#include <QTest>

using namespace velmora;

// Feeds each text to isValidAddress and addressNumber. The two are checked separately because a
// number comes back even for an invalid text.
class TestAddress : public QObject
{
    Q_OBJECT
private slots:
    void addressRule_data();
    void addressRule();
};

void TestAddress::addressRule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("address");
    QTest::newRow("plain") << "5" << true << 5;
    QTest::newRow("blanks around") << " 18 " << true << 18;
    QTest::newRow("0.6 rounds to 1") << "0.6" << true << 1;
    QTest::newRow("0.5 rounds to even 0") << "0.5" << false << 0;
    QTest::newRow("1.5 rounds to even 2") << "1.5" << true << 2;
    QTest::newRow("249.3 rounds to 249") << "249.3" << true << 249;
    // The range is tested after rounding: 249.5 goes to the even 250 and is refused, while 249.3
    // passes as 249.
    QTest::newRow("249.5 rounds to even 250") << "249.5" << false << 250;
    QTest::newRow("248.5 rounds to even 248") << "248.5" << true << 248;
    QTest::newRow("exponent") << "1.2e2" << true << 120;
    QTest::newRow("250") << "250" << false << 250;
    QTest::newRow("zero") << "0" << false << 0;
    // Numbers below the range come back as 0 and huge ones as 255, as the last row shows.
    QTest::newRow("negative") << "-3" << false << 0;
    // The number is read from the front of the text, but validity needs the whole text.
    QTest::newRow("text after the number") << "5x" << false << 5;
    QTest::newRow("decimal comma") << "1,5" << false << 1;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("letters") << "abc" << false << 0;
    // The blank is skipped for the number, giving 18, yet makes the text invalid.
    QTest::newRow("blank inside") << "1 8" << false << 18;
    QTest::newRow("huge") << "1e40" << false << 255;
}

void TestAddress::addressRule()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, address);
    QCOMPARE(isValidAddress(text), valid);
    QCOMPARE(addressNumber(text), address);
}

QTEST_APPLESS_MAIN(TestAddress)
#include "tst_address.moc"
