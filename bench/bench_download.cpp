// The download of stored records: 1000 type 3 records through QSerialPort from velmora-sim on
// a pseudo-terminal at 9600-baud line time, its wall time against the floor that the pacing
// and the line set (goal within 3 %) and its processor share (goal under 2 % of one core);
// then the database's cost per committed record on its own, apart from the wire (goal under
// 2 ms). With --window the same download runs from the automatic-reading window, its
// progress bar, label and time left repainted after every record, as the technician sees it.
//
//   bench_download [records] [path of velmora-sim | --database-only] [folder of the files]
//   bench_download --window [records] [path of velmora-sim]
#include "autoread/recorddownload.h"
#include "autoread/recordfile.h"
#include "autoreadwindow/setauto.h"
#include "cputime.h"
#include "link/database.h"
#include "link/link.h"
#include "link/prompter.h"
#include "simport.h"
#include "windowkit/operationscope.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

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
    velmora::FileReply askFile(const velmora::FileQuestion &question) override
    {
        return {fileAnswer, question.filters.value(0), false};
    }
    // What the file questions are answered with.
    QString fileAnswer;
};

// Lead-in, 5 ms after each character sent, 1.04 ms per character received.
double floorMs(int sent, int received)
{
    return 30.0 + sent * 5.0 + received * 1.04;
}

// Counters 0 to `records` in a ring one slot larger: that many type 3 records, no wrap.
bool startSim(SimOnPty &sim, int records, const QString &simPath)
{
    return sim.start(simPath,
                     {QStringLiteral("--addresses"), QStringLiteral("5"), QStringLiteral("--type"),
                      QStringLiteral("3"), QStringLiteral("--ring"),
                      QStringLiteral("%1,0,%2").arg(records + 1).arg(records)});
}

void report(const CpuShare &share, int total, int received)
{
    const double wallMs = share.wallSeconds() * 1000.0;
    const double floor = floorMs(7, 21) + total * floorMs(13, 57);
    std::printf("download of %d type 3 records: %d received, %.1f s wall against a floor of "
                "%.1f s: %+.2f %% (goal within 3 %%); %.2f s processor: %.2f %% of one core "
                "(goal < 2 %%)\n",
                total, received, wallMs / 1000.0, floor / 1000.0, 100.0 * (wallMs - floor) / floor,
                share.cpuSeconds(), share.percentOfOneCore());
}

int downloadFromSim(int records, const QString &simPath, const QString &file)
{
    SimOnPty sim;
    if (!startSim(sim, records, simPath))
        return 1;
    velmora::Link link(sim.port());
    PrintingPrompter prompter;
    velmora::DownloadHooks hooks;
    hooks.fileName = [&file] { return file; };

    CpuShare share;
    const velmora::DownloadResult result = velmora::downloadRecords(
        link, velmora::Instrument{3}, QStringLiteral("5"), prompter, hooks);
    report(share, result.total, result.received);
    return result.outcome == velmora::DownloadOutcome::Done ? 0 : 1;
}

// The automatic-reading window on readout 5 (type 3) over `port`, and what it needs; the file
// question is answered with `file`, without the dialog.
struct AutoReadWindowOn
{
    AutoReadWindowOn(velmora::Port *port, const QString &file) : link(port)
    {
        prompter.fileAnswer = file;
        window.show();
    }
    velmora::Link link;
    PrintingPrompter prompter;
    velmora::OperationTracker tracker{link, &prompter};
    velmora::WindowContext context{link, velmora::Instrument{3}, prompter, tracker,
                                   [] { return QStringLiteral("5"); }};
    velmora::SetAuto window{context};
};

// The window's download button, from velmora-sim.
int downloadInWindow(int records, const QString &simPath, const QString &file)
{
    SimOnPty sim;
    if (!startSim(sim, records, simPath))
        return 1;
    AutoReadWindowOn on(sim.port(), file);
    QApplication::processEvents();

    CpuShare share;
    on.window.Command2->click();
    velmora::Database written;
    const int received =
        written.open(file) ? int(written.openRecordset(QStringLiteral("data")).rows.size()) : 0;
    report(share, records, received);
    std::printf("window: %s\n", qPrintable(on.window.Label3->text()));
    return received == records ? 0 : 1;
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
    // The download alone runs as velmora-cli runs it, without a widget application.
    const bool inWindow = argc > 1 && QByteArray(argv[1]) == "--window";
    // Without a display the window is drawn offscreen.
    if (inWindow && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QCoreApplication> app(inWindow ? new QApplication(argc, argv)
                                                         : new QCoreApplication(argc, argv));
    QStringList args = QCoreApplication::arguments();
    if (inWindow)
        args.removeAt(1);
    const int records = args.size() > 1 ? args.at(1).toInt() : 1000;
    const QString simPath = args.size() > 2 ? args.at(2) : SimOnPty::defaultPath();
    // The database's cost is the disk's: a folder on another disk can be named.
    QTemporaryDir dir(args.size() > 3
                          ? args.at(3) + QStringLiteral("/bench-XXXXXX")
                          : QDir::tempPath() + QStringLiteral("/bench_download-XXXXXX"));
    if (!dir.isValid() || records < 1)
        return 1;
    if (inWindow)
        return downloadInWindow(records, simPath, dir.filePath(QStringLiteral("window.mdb")));
    const int database = databaseCost(records, dir.filePath(QStringLiteral("cost.mdb")));
    if (simPath == QLatin1String("--database-only"))
        return database;
    const int wire = downloadFromSim(records, simPath, dir.filePath(QStringLiteral("wire.mdb")));
    return database || wire;
}
