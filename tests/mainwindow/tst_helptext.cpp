// Loading the help file into the help window's text.
#include "mainwindow/helptext.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace velmora;

class TestHelpText : public QObject
{
    Q_OBJECT
private slots:
    void loadsLines_data();
    void loadsLines();
    void missingFileGivesNotice();
    void fileBesideProgram();
};

void TestHelpText::loadsLines_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("text");

    QTest::newRow("three lines") << QByteArray("one\r\ntwo\r\nthree\r\n")
                                 << "one\r\ntwo\r\nthree\r\n";
    QTest::newRow("last line unended") << QByteArray("one\r\ntwo") << "one\r\ntwo\r\n";
    QTest::newRow("CR alone ends a line") << QByteArray("one\rtwo\r") << "one\r\ntwo\r\n";
    QTest::newRow("LF alone ends a line") << QByteArray("one\ntwo\n") << "one\r\ntwo\r\n";
    QTest::newRow("empty lines kept") << QByteArray("one\r\n\r\n\rtwo") << "one\r\n\r\n\r\ntwo\r\n";
    QTest::newRow("empty file") << QByteArray() << QString();
}

void TestHelpText::loadsLines()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, text);
    QTemporaryDir dir;
    QFile file(dir.filePath(kHelpFileName));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    QCOMPARE(loadHelpText(file.fileName()), text);
}

void TestHelpText::missingFileGivesNotice()
{
    QTemporaryDir dir;
    QCOMPARE(loadHelpText(dir.filePath(kHelpFileName)), kHelpMissingText);
    // A folder of that name cannot be read as text either.
    QVERIFY(QDir(dir.path()).mkdir(kHelpFileName));
    QCOMPARE(loadHelpText(dir.filePath(kHelpFileName)), kHelpMissingText);
}

void TestHelpText::fileBesideProgram()
{
    QCOMPARE(QFileInfo(helpFilePath()).dir(), QDir(QCoreApplication::applicationDirPath()));
    QCOMPARE(QFileInfo(helpFilePath()).fileName(), QStringLiteral("readme.txt"));
}

QTEST_GUILESS_MAIN(TestHelpText)
#include "tst_helptext.moc"
