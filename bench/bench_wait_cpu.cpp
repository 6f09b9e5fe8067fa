// Processor use of a process that sits in a ten-second wait for a reply that never comes.
// Goal: under 1 % of one core.
#include "cputime.h"
#include "link/link.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

// A port on which nothing ever arrives.
class QuietPort : public velmora::Port
{
public:
    bool open(QString *) override { return true; }
    void close() override {}
    bool isOpen() const override { return true; }
    void write(const QByteArray &) override {}
    qint64 bytesWaiting() const override { return 0; }
    QByteArray take(qint64) override { return {}; }
    QString name() const override { return QStringLiteral("quiet"); }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QuietPort port;
    velmora::Link link(&port);
    const double seconds = argc > 1 ? QString::fromLatin1(argv[1]).toDouble() : 10.0;

    CpuShare share;
    const bool arrived = link.WaitForInput(seconds, 1);
    std::printf("WaitForInput(%.1f, 1): %s after %.3f s wall, %.3f s processor: %.3f %% of one "
                "core (goal < 1 %%)\n",
                seconds, arrived ? "true" : "false", share.wallSeconds(), share.cpuSeconds(),
                share.percentOfOneCore());
    return 0;
}
