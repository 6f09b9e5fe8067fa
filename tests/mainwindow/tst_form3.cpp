// The help window: its text from the help file, its layout rule and its Quit button.
#include "mainwindow/form3.h"
#include "ops/helptext.h"
#include "pictures/twips.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using velmora::Form3;

// Checks the help window against small files written for the purpose into one temporary folder. A
// data function fills the rows and the test of the same name builds a fresh Form3 on the file for
// each row, so no window is carried from one row to the next. The file on disk is shared, though:
// writeFile() puts its bytes under the same name each time, and a test has to write its own
// content before it relies on any. The resize test uses this to change the file under an open
// window.
class TstForm3 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void text_data();
    void text();
    void controls_data();
    void controls();
    void design();
    void resizeRule_data();
    void resizeRule();

private:
    QString writeFile(const QByteArray &bytes)
    {
        // The name is fixed, so a second call replaces the first content, also for a window
        // already showing it. The file is flushed and closed as `file` goes out of scope, before
        // the caller can open the path. An empty path means the file could not be opened, which
        // text() checks for.
        const QString path = m_dir.filePath(QStringLiteral("readme.txt"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QString();
        file.write(bytes);
        return path;
    }

    QTemporaryDir m_dir;
};

void TstForm3::text_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("three lines") << true << QByteArray("one\r\ntwo\r\nthree\r\n")
                                 << "one\ntwo\nthree\n";
    // toPlainText() separates lines with "\n" alone, so the CR LF pairs of the file do not appear
    // in the expected text.
    QTest::newRow("missing file") << false << QByteArray() << velmora::kHelpMissingText;
}

void TstForm3::text()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    const QString path =
        exists ? writeFile(bytes) : m_dir.filePath(QStringLiteral("no-such-readme.txt"));
    QVERIFY(!path.isEmpty());
    Form3 help(nullptr, path);
    QCOMPARE(help.Text1->toPlainText(), shown);
}

void TstForm3::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("twipSize"); // empty: set by the resize rule, tested there
    QTest::addColumn<double>("points");
    QTest::newRow("window") << "Form3"
                            << "Help" << QSize(8850, 6510) << 9.0;
    QTest::newRow("text") << "Text1"
                          << "text\n"
                          << QSize() << 12.0;
    QTest::newRow("button") << "Command1"
                            << "Quit" << QSize(1545, 420) << 14.25;
}

void TstForm3::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QSize, twipSize);
    QFETCH(double, points);

    Form3 help(nullptr, writeFile("text\r\n"));
    // findChild() searches only below the window, never the window itself, so the "Form3" row has
    // to be matched by object name first.
    QWidget *widget = help.objectName() == name ? &help : help.findChild<QWidget *>(name);
    QVERIFY(widget);
    if (auto *button = qobject_cast<QPushButton *>(widget))
        QCOMPARE(button->text(), caption);
    else if (auto *text = qobject_cast<QPlainTextEdit *>(widget))
        QCOMPARE(text->toPlainText(), caption);
    else
        QCOMPARE(widget->windowTitle(), caption);

    // The default QSize() of the "text" row is (-1, -1), which isEmpty() reports as empty, so that
    // row skips the size check. The others may be one pixel out from rounding twips to pixels.
    if (!twipSize.isEmpty()) {
        const velmora::Twips twips(&help);
        const QSize expected(twips.x(twipSize.width()), twips.y(twipSize.height()));
        QVERIFY2(qAbs(widget->width() - expected.width()) <= 1 &&
                     qAbs(widget->height() - expected.height()) <= 1,
                 qPrintable(QStringLiteral("%1x%2").arg(widget->width()).arg(widget->height())));
    }
    const QStringList times{QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")};
    QVERIFY2(times.contains(widget->font().family()), qPrintable(widget->font().family()));
    QCOMPARE(widget->font().pointSizeF(), points);
}

void TstForm3::design()
{
    Form3 help(nullptr, writeFile("text\r\n"));
    QVERIFY(help.Text1->isReadOnly());
    QCOMPARE(help.Text1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    help.Command1->click();
    QVERIFY(!help.isVisible());
}

void TstForm3::resizeRule_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("larger") << QSize(900, 700);
    QTest::newRow("smaller") << QSize(300, 200);
    QTest::newRow("tiny") << QSize(20, 15);
}

void TstForm3::resizeRule()
{
    QFETCH(QSize, size);
    QByteArray bytes;
    for (int i = 1; i <= 80; ++i)
        bytes += "line " + QByteArray::number(i) + "\r\n";
    const QString path = writeFile(bytes);
    Form3 help(nullptr, path);
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    // Scrolling to the end first gives the final check for 0 its meaning: eighty lines leave
    // something to scroll, and a view never moved would pass anyway.
    help.Text1->verticalScrollBar()->setValue(help.Text1->verticalScrollBar()->maximum());
    writeFile("changed\r\n" + bytes);

    help.resize(size);
    // The window system may apply a resize late, hence the retry. A size below the window's
    // minimum is raised to it, as may happen to 20 x 15.
    QTRY_COMPARE(help.size(), size.expandedTo(help.minimumSize()));

    const velmora::Twips twips(&help);
    const QRect text = help.Text1->geometry();
    const QRect button = help.Command1->geometry();
    QCOMPARE(text.topLeft(), QPoint(twips.x(180), twips.y(180)));
    // With 15 twips to a pixel, 360 twips are 24 pixels, so a window 900 wide leaves 876 for the
    // text. In a tiny window the difference can go below zero, and the expected size stops at 0.
    QCOMPARE(text.width(), qMax(0, help.width() - twips.x(360)));
    QCOMPARE(text.height(), qMax(0, help.height() - twips.y(1000)));
    QCOMPARE(button.top(), text.top() + text.height() + twips.y(180));
    // QRect::right() is left + width - 1, so the extra 1 gives the true right margin. A button 103
    // wide at 98 in a window of 300 has margins of 98 and 99, which passes.
    if (help.width() >= button.width())
        QVERIFY(qAbs(button.left() - (help.width() - button.right() - 1)) <= 1);
    // The file is shown again from its start.
    QVERIFY(help.Text1->toPlainText().startsWith(QStringLiteral("changed\n")));
    QCOMPARE(help.Text1->verticalScrollBar()->value(), 0);
}

QTEST_MAIN(TstForm3)
#include "tst_form3.moc"
