// The mask that reply text passes before it is shown or printed.
#include "link/printable.h"

#include <QtTest>

// Checks that each character outside the range from blank to tilde becomes one question mark and
// all others pass unchanged, so the text keeps its length.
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
        // Only the escape character itself is replaced; the rest is printable and stays.
        QTest::newRow("escape sequence")
            << QStringLiteral("\x1b[2J+1.2") << QStringLiteral("?[2J+1.2");
        // The length 6 is needed, since without it the string would end at the NUL.
        QTest::newRow("nul, tab, delete")
            << QString::fromLatin1("a\0b\tc\x7f", 6) << QStringLiteral("a?b?c?");
        // fromLatin1 makes one character of each byte, so four bytes give four marks.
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
};

QTEST_GUILESS_MAIN(TestPrintable)
#include "tst_printable.moc"
