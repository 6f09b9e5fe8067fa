// The tool's side of the comparison with the pyserial script (bench/versus_pyserial.py): the
// same work through the tool's own operations on a device that is already there (one
// velmora-sim serves both), printed as one line the driver reads.
//
//   bench_versus readings DEVICE COUNT    value readings of readout 5 back to back
//   bench_versus records DEVICE FILE      its stored records (type 3) into the database FILE
//
// Prints "wall SECONDS cpu SECONDS ok COUNT".
#include "autoread/recorddownload.h"
#include "cputime.h"
#include "link/link.h"
#include "link/prompter.h"
#include "link/readvalues.h"
#include "link/serialdeviceport.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

namespace {

class SilentPrompter : public velmora::Prompter
{
public:
    void message(const QString &text, const QString &) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    }
    bool ask(const QString &, const QString &) override { return true; }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: bench_versus readings|records DEVICE COUNT|FILE\n");
        return 2;
    }
    velmora::SerialDevicePort port(args.at(2));
    QString reason;
    if (!port.open(&reason)) {
        std::fprintf(stderr, "cannot open %s: %s\n", qPrintable(args.at(2)), qPrintable(reason));
        return 1;
    }
    velmora::Link link(&port);
    int good = 0;
    CpuShare share;
    if (args.at(1) == QLatin1String("readings")) {
        const int count = args.at(3).toInt();
        for (int i = 0; i < count; ++i)
            good += velmora::ReadValues(link, velmora::Instrument{}, 5).ok;
    } else {
        SilentPrompter prompter;
        velmora::DownloadHooks hooks;
        const QString file = args.at(3);
        hooks.fileName = [&file] { return file; };
        good = velmora::downloadRecords(link, velmora::Instrument{3}, QStringLiteral("5"), prompter,
                                        hooks)
                   .received;
    }
    std::printf("wall %.6f cpu %.6f ok %d\n", share.wallSeconds(), share.cpuSeconds(), good);
    return 0;
}
