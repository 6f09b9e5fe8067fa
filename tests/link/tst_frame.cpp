// Tests of the frame layout: frames built from an address box's text and a body, and the
// characters of frames, replies and noise taken apart as the bus traffic meets them.
#include "link/frame.h"

#include <QTest>

using namespace velmora;

class TestFrame : public QObject
{
    Q_OBJECT
private slots:
    void builtFrame_data();
    void builtFrame();
    void parsedCharacters_data();
    void parsedCharacters();
};

void TestFrame::builtFrame_data()
{
    QTest::addColumn<QString>("addressText");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("address");
    QTest::newRow("value query") << "5"
                                 << "2101FF"
                                 << ":052101FF\r\n"
                                 << 5;
    QTest::newRow("two hex digits") << "18"
                                    << "76FF"
                                    << ":1276FF\r\n"
                                    << 18;
    QTest::newRow("every readout") << "255"
                                   << "01FF"
                                   << ":FF01FF\r\n"
                                   << 255;
    QTest::newRow("low byte of a larger number") << "261"
                                                 << "76FF"
                                                 << ":0576FF\r\n"
                                                 << 5;
    QTest::newRow("empty box") << ""
                               << "76FF"
                               << ":0076FF\r\n"
                               << 0;
    QTest::newRow("empty body") << "5"
                                << ""
                                << ":05\r\n"
                                << 5;
}

void TestFrame::builtFrame()
{
    QFETCH(QString, addressText);
    QFETCH(QString, body);
    QFETCH(QString, text);
    QFETCH(int, address);
    const Frame frame(addressText, body);
    QCOMPARE(frame.text(), text);
    QCOMPARE(frame.address(), address);
    QCOMPARE(frame.body(), body);
    QCOMPARE(Frame::lengthWithBody(int(body.size())), int(text.size()));
    // What went on the line comes apart into what it was built from.
    const Frame parsed = Frame::parse(frame.text());
    QCOMPARE(parsed.address(), address);
    QCOMPARE(parsed.body(), body);
    QCOMPARE(parsed.text(), text);
}

void TestFrame::parsedCharacters_data()
{
    QTest::addColumn<QString>("characters");
    QTest::addColumn<int>("address");
    QTest::addColumn<QString>("body");
    QTest::newRow("reply") << ":057601FF\r\n" << 5 << "7601FF";
    QTest::newRow("lower-case address") << ":ff01FF\r\n" << 255 << "01FF";
    QTest::newRow("no line end yet") << ":052101FF" << 5 << "2101FF";
    QTest::newRow("line feed alone stays") << ":052101FF\n" << 5 << "2101FF\n";
    QTest::newRow("address only") << ":05" << 5 << "";
    QTest::newRow("empty") << "" << -1 << "";
    QTest::newRow("colon alone") << ":" << -1 << "";
    QTest::newRow("one address digit") << ":0" << -1 << "";
    // A garbled head leaves no address, but the command it carried is still named.
    QTest::newRow("colon garbled") << "x052101FF\r\n" << -1 << "2101FF";
    QTest::newRow("address not hex") << ":ZZ76FF\r\n" << -1 << "76FF";
    QTest::newRow("blank in the address") << ": 576FF\r\n" << -1 << "76FF";
    QTest::newRow("sign in the address") << ":+576FF\r\n" << -1 << "76FF";
    QTest::newRow("line end in the address") << ":5\r\n" << -1 << "\n";
    QTest::newRow("noise") << QString::fromLatin1("\x1b[2J\xff") << -1
                           << QString::fromLatin1("J\xff");
}

void TestFrame::parsedCharacters()
{
    QFETCH(QString, characters);
    QFETCH(int, address);
    QFETCH(QString, body);
    const Frame frame = Frame::parse(characters);
    QCOMPARE(frame.address(), address);
    QCOMPARE(frame.body(), body);
    QCOMPARE(frame.text(), characters);
}

QTEST_GUILESS_MAIN(TestFrame)
#include "tst_frame.moc"
