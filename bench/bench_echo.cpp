// Value readings through the real serial path against two velmora-sims on pseudo-terminals,
// one a line without an echo, the other behind a converter that echoes with the link taking
// the echo off: the echo must cost no time (goal: ratio of the wall times at most 1.01).
//
//   bench_echo [path of velmora-sim] [count]
#include "link/link.h"
#include "link/readvalues.h"
#include "simport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString simPath = argc > 1 ? QString::fromLocal8Bit(argv[1]) : SimOnPty::defaultPath();
    const int count = argc > 2 ? QString::fromLatin1(argv[2]).toInt() : 20;

    const QStringList arguments{QStringLiteral("--addresses"), QStringLiteral("5")};
    SimOnPty plainSim;
    SimOnPty echoSim;
    if (!plainSim.start(simPath, arguments) ||
        !echoSim.start(simPath, arguments + QStringList{QStringLiteral("--echo")}))
        return 1;
    velmora::Link plain(plainSim.port());
    velmora::Link echoed(echoSim.port());
    echoed.setEchoTakenOff(true);

    // The readings alternate between the two lines, so a machine that gets busier or quieter
    // meanwhile weighs on both alike.
    double plainSeconds = 0;
    double echoSeconds = 0;
    int plainGood = 0;
    int echoGood = 0;
    QElapsedTimer wall;
    for (int i = 0; i < count; ++i) {
        wall.start();
        plainGood += velmora::ReadValues(plain, velmora::Instrument{}, 5).ok;
        plainSeconds += static_cast<double>(wall.nsecsElapsed()) / 1e9;
        wall.start();
        echoGood += velmora::ReadValues(echoed, velmora::Instrument{}, 5).ok;
        echoSeconds += static_cast<double>(wall.nsecsElapsed()) / 1e9;
    }
    std::printf("%d readings without an echo: %.3f s (%d good)\n", count, plainSeconds, plainGood);
    std::printf("%d readings, echo taken off: %.3f s (%d good)\n", count, echoSeconds, echoGood);
    std::printf("ratio %.4f (goal <= 1.01)\n", echoSeconds / plainSeconds);
    return plainGood == count && echoGood == count ? 0 : 1;
}
