// The download of stored records: 1000 type 3 records through QSerialPort from velmora-sim on
// a pseudo-terminal at 9600-baud line time, its wall time against the floor that the pacing
// and the line set (goal within 3 %) and its processor share (goal under 2 % of one core);
// then the database's cost per committed record on its own, apart from the wire (goal under
// 2 ms).
//
//   bench_download [records] [path of velmora-sim | --database-only] [folder of the files]
#include "autoread/recorddownload.h"
#include "autoread/recordfile.h"
#include "cputime.h"
#include "link/link.h"
#include "link/prompter.h"
#include "simport.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

namespace {

class PrintingPrompter : public velmora::Prompter
{
public:
    void message(const QString &text, const QString &) override
    {
        std::printf("message: %s\n", qPrintable(text));
    }
    bool ask(const QString &question, const QString &) override
    {
        std::printf("question: %s (Yes)\n", qPrintable(question));
        return true;
    }
};

// Lead-in, 5 ms after each character sent, 1.04 ms per character received.
double floorMs(int sent, int received)
{
    return 30.0 + sent * 5.0 + received * 1.04;
}

int downloadFromSim(int records, const QString &simPath, const QString &file)
{
    // Counters 0 to `records` in a ring one slot larger: that many records, no wrap.
    SimOnPty sim;
    if (!sim.start(simPath,
                   {QStringLiteral("--addresses"), QStringLiteral("5"), QStringLiteral("--type"),
                    QStringLiteral("3"), QStringLiteral("--ring"),
                    QStringLiteral("%1,0,%2").arg(records + 1).arg(records)}))
        return 1;
    velmora::Link link(sim.port());
    link.InstrumentType = 3;
    PrintingPrompter prompter;
    velmora::DownloadHooks hooks;
    hooks.fileName = [&file] { return file; };

    CpuShare share;
    const velmora::DownloadResult result =
        velmora::downloadRecords(link, QStringLiteral("5"), prompter, hooks);
    const double wallMs = share.wallSeconds() * 1000.0;
    const double floor = floorMs(7, 21) + result.total * floorMs(13, 57);
    std::printf("download of %d type 3 records: %d received, %.1f s wall against a floor of "
                "%.1f s: %+.2f %% (goal within 3 %%); %.2f s processor: %.2f %% of one core "
                "(goal < 2 %%)\n",
                result.total, result.received, wallMs / 1000.0, floor / 1000.0,
                100.0 * (wallMs - floor) / floor, share.cpuSeconds(), share.percentOfOneCore());
    return result.outcome == velmora::DownloadOutcome::Done ? 0 : 1;
}

int databaseCost(int records, const QString &file)
{
    const std::unique_ptr<velmora::RecordFile> out = velmora::makeRecordFile(file);
    if (!out->create(file, true)) {
        std::fprintf(stderr, "cannot create %s: %s\n", qPrintable(file), qPrintable(out->reason()));
        return 1;
    }
    const QDateTime start(QDate(2024, 3, 15), QTime(8, 30), Qt::UTC);
    CpuShare share;
    for (int i = 0; i < records; ++i) {
        if (!out->add(start.addSecs(3600LL * i), {21.5f + i * 0.001f, 26.25f, 15.0f, -18.125f})) {
            std::fprintf(stderr, "write failed: %s\n", qPrintable(out->reason()));
            return 1;
        }
    }
    const double perRecordMs = share.wallSeconds() * 1000.0 / records;
    const double cpuPerRecordMs = share.cpuSeconds() * 1000.0 / records;
    out->close();
    std::printf("database: %d records committed one by one, %.3f ms per record (goal < 2 ms), "
                "%.3f ms of it processor\n",
                records, perRecordMs, cpuPerRecordMs);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int records = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 1000;
    const QString simPath = argc > 2 ? QString::fromLocal8Bit(argv[2]) : SimOnPty::defaultPath();
    // The database's cost is the disk's: a folder on another disk can be named.
    QTemporaryDir dir(argc > 3 ? QString::fromLocal8Bit(argv[3]) + QStringLiteral("/bench-XXXXXX")
                               : QDir::tempPath() + QStringLiteral("/bench_download-XXXXXX"));
    if (!dir.isValid() || records < 1)
        return 1;
    const int database = databaseCost(records, dir.filePath(QStringLiteral("cost.mdb")));
    if (simPath == QLatin1String("--database-only"))
        return database;
    const int wire = downloadFromSim(records, simPath, dir.filePath(QStringLiteral("wire.mdb")));
    return database || wire;
}
