// Twenty value queries through the real serial path against velmora-sim on a pseudo-terminal:
// processor use (goal under 1 % of one core) and wall time against the floor that the pacing
// and the 9600-baud line set (goal within 3 % of it).
//
//   bench_readvalues [path of velmora-sim] [count]
#include "cputime.h"
#include "link/link.h"
#include "link/readvalues.h"
#include "simport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString simPath = argc > 1 ? QString::fromLocal8Bit(argv[1]) : SimOnPty::defaultPath();
    const int count = argc > 2 ? QString::fromLatin1(argv[2]).toInt() : 20;

    SimOnPty sim;
    if (!sim.start(simPath, {QStringLiteral("--addresses"), QStringLiteral("5")}))
        return 1;
    velmora::Link link(sim.port());

    int good = 0;
    CpuShare share;
    for (int i = 0; i < count; ++i)
        good += velmora::ReadValues(link, velmora::Instrument{}, 5).ok;
    const double wall = share.wallSeconds();

    // Per query: 30 ms lead-in, 5 ms after each of 11 characters, 29 reply characters at
    // 1.04 ms each, and the fixed 0.1 s pause after the reply.
    const double floorPerCall = 0.030 + 0.005 * 11 + 0.00104 * 29 + 0.1;
    const double floor = floorPerCall * count;
    std::printf("%d ReadValues (%d answered): %.3f s wall, floor %.3f s: %+.2f %% (goal < 3 %%)\n",
                count, good, wall, floor, 100.0 * (wall - floor) / floor);
    std::printf("processor %.3f s: %.3f %% of one core (goal < 1 %%)\n", share.cpuSeconds(),
                share.percentOfOneCore());
    return good == count ? 0 : 1;
}
