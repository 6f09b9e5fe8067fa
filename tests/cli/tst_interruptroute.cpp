// The interrupt route of velmora-cli in process: every interrupt reaches the command's stop
// once, through the event loop, also two that come before the loop looks.
#include "cli/interruptroute.h"

#include <QtTest>

#include <csignal>

using velmora::cli::InterruptRoute;

class TestInterruptRoute : public QObject
{
    Q_OBJECT
private slots:
    void eachInterruptStopsOnce_data();
    void eachInterruptStopsOnce();
};

void TestInterruptRoute::eachInterruptStopsOnce_data()
{
    QTest::addColumn<int>("signalRaised");
    QTest::addColumn<bool>("termination");
    QTest::newRow("Ctrl+C") << int(SIGINT) << false;
    QTest::newRow("request to terminate") << int(SIGTERM) << true;
}

void TestInterruptRoute::eachInterruptStopsOnce()
{
    QFETCH(int, signalRaised);
    QFETCH(bool, termination);
    const auto systemHandling = std::signal(signalRaised, SIG_DFL);
    std::signal(signalRaised, systemHandling);
    InterruptRoute route;
    int stops = 0;
    {
        const InterruptRoute::Scope interruptible = route.stopWith(
            [&stops] { ++stops; }, termination ? InterruptRoute::Catches::InterruptAndTermination
                                               : InterruptRoute::Catches::Interrupt);
        // The handler has run when raise returns; the loop has not looked yet.
        std::raise(signalRaised);
        std::raise(signalRaised);
        QCOMPARE(stops, 0);
        QTRY_COMPARE(stops, 2);
        std::raise(signalRaised);
        QTRY_COMPARE(stops, 3);
        QTest::qWait(300);
        QCOMPARE(stops, 3);
    }
    // After the scope the system's own handling is back.
    QVERIFY(std::signal(signalRaised, systemHandling) == systemHandling);
}

QTEST_GUILESS_MAIN(TestInterruptRoute)
#include "tst_interruptroute.moc"
