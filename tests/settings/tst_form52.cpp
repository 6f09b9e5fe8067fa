// The reference window offscreen: its caption and hint, the set sequence through the window,
// the query into the box and the result box, and a failed reading.
#include "settingswindow/form52.h"

#include "boxwatcher.h"
#include "settings/references.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace velmora;

namespace {

// The readout's reading reply (reply number `index`) replaced by a fixed one.
void fixedReading(WindowFixture &f, int index, const QByteArray &reply)
{
    // Holds back the single reply with this number, so the readout still answers the other frames
    // itself.
    f.sim.bus().setFaultsForAll(silentReply(index, 1));
    // The bus is also the context object, so the connection ends with it. The lambda copies the
    // reply, whose reference ends with this call, but keeps a reference to the fixture, which must
    // outlive the exchange.
    QObject::connect(&f.sim.bus(), &sim::Bus::frameReceived, &f.sim.bus(),
                     [&f, reply](const QByteArray &frame) {
                         // Skips the colon and the two address digits and compares the four
                         // characters after them. For a reply starting :012101 that is 2101, which
                         // matches the frame :012101FF but not the clear, whose characters there
                         // are 71+0.
                         if (frame.mid(3, 4) == reply.mid(3, 4))
                             f.sim.bus().injectToHost(reply);
                     });
}

} // namespace

// The buttons and boxes match those of the offset window, but a set here is a sequence: clear the
// stored offset, read the current value, then store the difference. A query reads the offset first
// and the value after it. The tests pin the reading where the arithmetic matters, because the
// result is derived from it.
class TestForm52 : public QObject
{
    Q_OBJECT
private slots:
    void controls_data();
    void controls();
    void setX();
    void queryX();
    void queryFillsBoxBeforeReading_data();
    void queryFillsBoxBeforeReading();
    void failedReadingWritesNothing();
    void referenceInputError();
    void typedReferenceRefused_data();
    void typedReferenceRefused();
};

void TestForm52::controls_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("yRow");
    QTest::addColumn<bool>("zRow");
    QTest::newRow("type 2") << 2 << true << false;
    QTest::newRow("type 3") << 3 << true << true;
    QTest::newRow("type 4") << 4 << false << false;
}

void TestForm52::controls()
{
    QFETCH(int, type);
    QFETCH(bool, yRow);
    QFETCH(bool, zRow);
    DialogFixture<Form52> f({1}, type);
    QCOMPARE(f.window.windowTitle(), QStringLiteral("Reference Setting"));
    QCOMPARE(f.window.Label5->text(),
             QStringLiteral("Input the reference into the blank. The reading of readout will be "
                            "the input reference value."));
    QCOMPARE(f.window.Label1->text(), QStringLiteral("Reference Feature"));
    QCOMPARE(f.window.Combo1->count(), 2);
    QCOMPARE(f.window.Combo1->currentIndex(), 0);
    // The window is not shown in this test, so isVisible() would be false for both rows;
    // isHidden() tells whether a row was hidden on purpose.
    QCOMPARE(!f.window.Frame2->isHidden(), yRow);
    QCOMPARE(!f.window.Frame1->isHidden(), zRow);
}

void TestForm52::setX()
{
    DialogFixture<Form52> f({1});
    // Reply 0 answers the clear, so the reading is reply 1.
    fixedReading(f, 1, ":012101+012.345+020.00000FF\r\n");
    f.window.Text2->setText("10.000");
    f.window.Command4->click();
    // X is the first field of the reading, 12.345. The offset is the wanted value less the
    // reading: 10.000 - 12.345 = -2.345, sent as -2.34500.
    QCOMPARE(f.sim.frames(), framesTo("01", {"71+0.00000FF", "2101FF", "71-2.34500FF"}));
    QCOMPARE(f.prompter.messages(),
             QStringList{"Set OK!The current value is +012.345, the Internal Offset Value is "
                         "-2.34500."});
}

void TestForm52::queryX()
{
    DialogFixture<Form52> f({1});
    f.readout(1)->setOffset(sim::Axis::X, 1.5);
    // With 1.5 stored, a reading of 11.500 means 11.5 - 1.5 = 10 without the reference.
    fixedReading(f, 1, ":012101+011.500+020.00000FF\r\n");
    // The query writes over this text; it is not used as an input.
    f.window.Text2->setText("10");
    f.window.Command3->click();
    QCOMPARE(f.window.Text2->text(), QStringLiteral("+1.50000"));
    QCOMPARE(f.prompter.results(),
             (QList<QStringList>{{"The reference of X-Direction is +1.50000!",
                                  "The current value without reference is 10!"}}));
}

// The stored offset goes into the box as soon as it is read: it stands there while the result
// box shows, and also when the reading that follows fails ("Comm Error", no result box).
void TestForm52::queryFillsBoxBeforeReading_data()
{
    QTest::addColumn<bool>("readingFails");
    QTest::newRow("reading arrives") << false;
    QTest::newRow("reading silent") << true;
}

void TestForm52::queryFillsBoxBeforeReading()
{
    QFETCH(bool, readingFails);
    BusFixture bus({1});
    bus.readout(1)->setOffset(sim::Axis::X, 1.5);
    // Reply 0 brings the offset and reply 1 would be the reading, so just the second step fails.
    if (readingFails)
        bus.setFaults(silentReply(1, 1));
    // The watcher is declared ahead of the tracker, the context and the window, which refer to it
    // and must be gone before it is.
    BoxWatcher watcher;
    OperationTracker operations(bus.sim.link, &watcher);
    WindowContext context{bus.sim.link, bus.sim.instrument, watcher, operations,
                          [] { return QStringLiteral("1"); }};
    Form52 window(context);
    watcher.box = window.Text2;
    // Text that differs from the stored offset, so a box left alone would be noticed.
    window.Text2->setText("10");
    QTest::mouseClick(window.Command3, Qt::LeftButton);
    QCOMPARE(window.Text2->text(), QStringLiteral("+1.50000"));
    // The watcher is called once in both rows, for the result or for the error, and the offset is
    // in the box by then.
    QCOMPARE(watcher.seen, QStringList{"+1.50000"});
    if (readingFails) {
        QCOMPARE(watcher.messages(), QStringList{"Comm Error"});
        QVERIFY(watcher.results().isEmpty());
    } else {
        QCOMPARE(watcher.results().size(), 1);
        QCOMPARE(watcher.results().first().first(),
                 QStringLiteral("The reference of X-Direction is +1.50000!"));
    }
}

void TestForm52::failedReadingWritesNothing()
{
    DialogFixture<Form52> f({1});
    // An offset other than zero, so that the effect of the clear can be seen at the end.
    f.readout(1)->setOffset(sim::Axis::Y, 4.0);
    f.setFaults(silentReply(1, 1));
    f.window.Text3->setText("10");
    f.window.Command6->click();
    QCOMPARE(f.sim.frames(), framesTo("01", {"73+0.00000FF", "2101FF"}));
    QCOMPARE(f.prompter.messages(), QStringList{"Comm Error"});
    // The clear had gone through before the reading failed, and nothing puts the old value back:
    // the 4.0 is lost and the offset stays at zero.
    QCOMPARE(f.readout(1)->offset(sim::Axis::Y), 0.0);
}

void TestForm52::referenceInputError()
{
    DialogFixture<Form52> f({1});
    // This is a proper number as a whole, so it is its size that gets it refused, before the
    // clear.
    f.window.Text2->setText("1e40");
    f.window.Command4->click();
    QVERIFY(f.sim.frames().isEmpty());
    QCOMPARE(f.prompter.messages(), QStringList{kReferenceInputErrorText});
}

void TestForm52::typedReferenceRefused_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("decimal comma") << "1,5";
    QTest::newRow("text after") << "12abc";
    QTest::newRow("letters") << "abc";
}

// Typed key by key and set with a mouse click: refused before the offset is cleared.
void TestForm52::typedReferenceRefused()
{
    QFETCH(QString, typed);
    DialogFixture<Form52> f({1});
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QTest::keyClicks(f.window.Text2, typed);
    QTest::mouseClick(f.window.Command4, Qt::LeftButton);
    QCOMPARE(f.prompter.messages(), QStringList{kReferenceInputErrorText});
    // An empty list matters more here than for a plain set: the first frame of the sequence would
    // already have wiped the stored offset.
    QVERIFY(f.sim.frames().isEmpty());
}

QTEST_MAIN(TestForm52)
#include "tst_form52.moc"
