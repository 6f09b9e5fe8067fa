// A CSV field as the traffic's and the readings' CSV files write it.
#include "link/csvfield.h"

#include <QtTest>

class TestCsvField : public QObject
{
    Q_OBJECT
private slots:
    void field_data();
    void field();
};

void TestCsvField::field_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::newRow("plain") << "+001.250"
                           << "+001.250";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("blanks and semicolon stay") << " a;b "
                                               << " a;b ";
    QTest::newRow("comma") << "1,5"
                           << "\"1,5\"";
    QTest::newRow("quote doubled") << "say \"hi\""
                                   << "\"say \"\"hi\"\"\"";
    QTest::newRow("line feed") << "a\nb"
                               << "\"a\nb\"";
    QTest::newRow("carriage return") << "a\rb"
                                     << "\"a\rb\"";
    QTest::newRow("only a quote") << "\""
                                  << "\"\"\"\"";
}

void TestCsvField::field()
{
    QFETCH(QString, text);
    QFETCH(QString, field);
    QCOMPARE(velmora::csvField(text), field);
}

QTEST_GUILESS_MAIN(TestCsvField)
#include "tst_csvfield.moc"
