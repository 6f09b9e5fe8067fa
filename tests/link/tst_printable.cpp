// The mask that reply text passes before it is shown or printed.
#include "link/printable.h"

#include <QtTest>

// Checks two masks that put a question mark in place of each character unfit for display, so the
// text keeps its length and its columns. The one for replies lets through only printable ASCII,
// from space to tilde. The one for file text keeps other scripts and masks control characters,
// line separators and direction overrides.
class TestPrintable : public QObject
{
    Q_OBJECT
private slots:
    void masksWhatIsNotPrintableAscii_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("shown");
        QTest::newRow("value line unchanged") << QStringLiteral("  X: +1.23400  Y: -0.50000  ")
                                              << QStringLiteral("  X: +1.23400  Y: -0.50000  ");
        QTest::newRow("every printable character") << QStringLiteral(" !~09AZaz:;<>?@[\\]^_`{|}")
                                                   << QStringLiteral(" !~09AZaz:;<>?@[\\]^_`{|}");
        QTest::newRow("line end") << QStringLiteral(":05\r\n") << QStringLiteral(":05??");
        QTest::newRow("escape sequence")
            << QStringLiteral("\x1b[2J+1.2") << QStringLiteral("?[2J+1.2");
        // The explicit length of 6 is needed because the text holds a nul, at which it would
        // otherwise end.
        QTest::newRow("nul, tab, delete")
            << QString::fromLatin1("a\0b\tc\x7f", 6) << QStringLiteral("a?b?c?");
        QTest::newRow("bytes above ASCII")
            << QString::fromLatin1("\x80\xa0\xe9\xff") << QStringLiteral("????");
        QTest::newRow("empty") << QString() << QString();
    }
    void masksWhatIsNotPrintableAscii()
    {
        QFETCH(QString, reply);
        QFETCH(QString, shown);
        QCOMPARE(velmora::printableReplyText(reply), shown);
    }

    void fileTextMasksControlsOnly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain name")
            << QStringLiteral("/tmp/run 1.json") << QStringLiteral("/tmp/run 1.json");
        QTest::newRow("line breaks") << QStringLiteral("a\r\nb") << QStringLiteral("a??b");
        // Only the escape character itself is masked. The "[2J" after it is plain text and
        // harmless to a terminal without it.
        QTest::newRow("escape, bell, nul, delete")
            << QString::fromLatin1("\x1b[2J\x07\0\x7f", 7) << QStringLiteral("?[2J???");
        QTest::newRow("C1 controls") << QString::fromLatin1("a\x85\x9b") << QStringLiteral("a??");
        // U+202E makes the text after it display from right to left, so "txt.exe" would read as
        // "exe.txt".
        QTest::newRow("text turned around")
            << QString::fromUtf16(u"abc\u202Etxt.exe") << QStringLiteral("abc?txt.exe");
        QTest::newRow("line and paragraph separators")
            << QString::fromUtf16(u"a\u2028b\u2029c") << QStringLiteral("a?b?c");
        // The emoji takes two UTF-16 units in a QString, and neither half may be masked on its
        // own.
        QTest::newRow("other scripts stay")
            << QString::fromUtf8("标定数据 é 😀.mdb") << QString::fromUtf8("标定数据 é 😀.mdb");
        QTest::newRow("empty") << QString() << QString();
    }
    void fileTextMasksControlsOnly()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(velmora::printableFileText(text), shown);
    }
};

QTEST_GUILESS_MAIN(TestPrintable)
#include "tst_printable.moc"
