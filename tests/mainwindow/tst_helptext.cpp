// Loading the help file into the help window's text.
#include "ops/helptext.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace velmora;

// Checks how the help text is loaded and where its file is looked for, without opening a window.
// The loading tests write exact bytes and compare the returned string, in which lines end in CR LF
// whatever ended them in the file. The search tests build a small program tree in a temporary
// folder, pass its bin folder to helpFilePath() and load the path it returns, so the text itself
// tells which file was chosen.
class TestHelpText : public QObject
{
    Q_OBJECT
private slots:
    void loadsLines_data();
    void loadsLines();
    void missingFileGivesNotice();
    void findsFile_data();
    void findsFile();
    void ownProgramFolder();
};

void TestHelpText::loadsLines_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("text");

    QTest::newRow("three lines") << QByteArray("one\r\ntwo\r\nthree\r\n")
                                 << "one\r\ntwo\r\nthree\r\n";
    // An unended last line gets its CR LF too, so loading is not a plain copy of the bytes.
    QTest::newRow("last line unended") << QByteArray("one\r\ntwo") << "one\r\ntwo\r\n";
    QTest::newRow("CR alone ends a line") << QByteArray("one\rtwo\r") << "one\r\ntwo\r\n";
    QTest::newRow("LF alone ends a line") << QByteArray("one\ntwo\n") << "one\r\ntwo\r\n";
    // CR LF counts as one line end and a lone CR as another: the bytes split into "one", two empty
    // lines and "two".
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
    // Closing flushes the buffered bytes; loadHelpText() opens the file by name and could
    // otherwise find it short.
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

// A build folder holds bin/velmora with readme.txt beside it; an installed program is
// prefix/bin/velmora with prefix/share/velmora/readme.txt.
void TestHelpText::findsFile_data()
{
    QTest::addColumn<bool>("beside");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("text");

    QTest::newRow("beside the program") << true << false << "beside\r\n";
    QTest::newRow("installed data folder") << false << true << "installed\r\n";
    QTest::newRow("beside wins over installed") << true << true << "beside\r\n";
    // With no file in either place helpFilePath() still returns a path, and loading that path
    // gives the notice.
    QTest::newRow("neither") << false << false << kHelpMissingText;
}

void TestHelpText::findsFile()
{
    QFETCH(bool, beside);
    QFETCH(bool, installed);
    QFETCH(QString, text);
    QTemporaryDir prefix;
    QDir root(prefix.path());
    QVERIFY(root.mkpath(QStringLiteral("bin")));
    QVERIFY(root.mkpath(QStringLiteral("share/velmora")));
    // QVERIFY returns from the lambda only. A failed open is still recorded as a failure, but the
    // test itself runs on.
    const auto write = [](const QString &path, const QByteArray &content) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
    if (beside)
        write(root.filePath(QStringLiteral("bin/readme.txt")), "beside\n");
    if (installed)
        write(root.filePath(QStringLiteral("share/velmora/readme.txt")), "installed\n");
    // A folder named like the file beside the program does not hide the installed file.
    if (!beside && installed)
        QVERIFY(root.mkdir(QStringLiteral("bin/readme.txt")));

    // Only the bin folder is passed, so the installed file has to be found from there, at
    // ../share/velmora.
    const QString path = helpFilePath(root.filePath(QStringLiteral("bin")));
    QCOMPARE(loadHelpText(path), text);
}

void TestHelpText::ownProgramFolder()
{
    QCOMPARE(helpFilePath(), helpFilePath(QCoreApplication::applicationDirPath()));
    QCOMPARE(QFileInfo(helpFilePath()).fileName(), QStringLiteral("readme.txt"));
}

// No widgets are used, so a QCoreApplication is enough; applicationDirPath() needs one to exist.
QTEST_GUILESS_MAIN(TestHelpText)
#include "tst_helptext.moc"
