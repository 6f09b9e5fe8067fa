// Several readouts in one ten-second pass: the address list and how many readouts fit.
#include "ops/readingpass.h"

#include <QtTest>

using namespace velmora;

// Each function under test has a QtTest data table or a set of limits at its edge. The tables fix
// what addressList splits and what readoutsPerPass counts; fit then uses two of those counts, 46
// and 18, as the largest passes that passFitProblem must accept.
class TestReadingPass : public QObject
{
    Q_OBJECT
private slots:
    void addressLists_data();
    void addressLists();
    void readoutsPerPass_data();
    void readoutsPerPass();
    void fit();
};

void TestReadingPass::addressLists_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("list");
    QTest::newRow("one") << "5" << QStringList{"5"};
    QTest::newRow("three") << "5,18,200" << QStringList{"5", "18", "200"};
    // Blanks around an entry are dropped: " 5 " has to come back as "5".
    QTest::newRow("blanks") << " 5 , 18" << QStringList{"5", "18"};
    // An empty entry stays, so the start check refuses it as "Address Error".
    QTest::newRow("empty entry") << "5,,18" << QStringList{"5", "", "18"};
}

void TestReadingPass::addressLists()
{
    QFETCH(QString, text);
    QFETCH(QStringList, list);
    QCOMPARE(addressList(text), list);
}

void TestReadingPass::readoutsPerPass_data()
{
    // The numbers the manual page gives.
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("answering");
    QTest::addColumn<int>("readouts");
    QTest::newRow("type 1") << 1 << true << 46;
    QTest::newRow("type 2") << 2 << true << 46;
    QTest::newRow("type 4") << 4 << true << 46;
    QTest::newRow("type 3") << 3 << true << 18;
    // Silence costs capacity: for the same type 1 the count drops from 46 to 6 once no readout
    // answers.
    QTest::newRow("type 1, none answering") << 1 << false << 6;
    QTest::newRow("type 3, Z not answering") << 3 << false << 4;
}

void TestReadingPass::readoutsPerPass()
{
    QFETCH(int, type);
    QFETCH(bool, answering);
    QFETCH(int, readouts);
    // The namespace is spelled out because the slot has the same name and would hide the function
    // inside this class.
    QCOMPARE(velmora::readoutsPerPass(Instrument{type}, answering), readouts);
}

void TestReadingPass::fit()
{
    // An empty result means the pass fits. Both calls sit exactly on the limit for answering
    // readouts.
    QVERIFY(passFitProblem(Instrument{1}, 46).isEmpty());
    QVERIFY(passFitProblem(Instrument{3}, 18).isEmpty());
    // One readout over the type 3 limit; the text must also name the count that would fit, 18.
    const QString problem = passFitProblem(Instrument{3}, 19);
    QVERIFY(problem.contains(QStringLiteral("do not fit")));
    QVERIFY(problem.contains(QStringLiteral("18")));
}

QTEST_GUILESS_MAIN(TestReadingPass)
#include "tst_readingpass.moc"
