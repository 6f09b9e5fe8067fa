// The bus traffic's cost. First, through QSerialPort against one velmora-sim: value readings, a
// download of stored records and a grayscale line, each with nobody listening, with a trace
// file and with the Bus Traffic window open, alternated round by round; the goal is a ratio of
// at most 1.01 of the time with the trace to the time without. Then, with --window, the window
// fed a 40,000-character grayscale line and an endless stream of characters and lines: the
// longest repaint (goal under 20 ms) and the lines it holds (never more than its bound).
//
//   bench_trace [rounds] [path of velmora-sim]
//   bench_trace --window [seconds]
#include "autoread/recorddownload.h"
#include "grayscale/graydata.h"
#include "grayscale/grayread.h"
#include "link/link.h"
#include "link/prompter.h"
#include "link/readvalues.h"
#include "mainwindow/bustraffic.h"
#include "ops/tracefile.h"
#include "simport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

using namespace velmora;

class YesPrompter : public Prompter
{
public:
    void message(const QString &, const QString &) override {}
    bool ask(const QString &, const QString &) override { return true; }
};

constexpr int kRecords = 20;
constexpr int kPixels = 2000;
constexpr int kReadings = 5;

enum class Listener { None, File, Window };
const char *const kListenerNames[] = {"nobody", "trace file", "window"};

struct Workload
{
    const char *name;
    std::function<bool(Link &)> run;
};

int wire(int rounds, const QString &simPath)
{
    SimOnPty sim;
    if (!sim.start(simPath,
                   {QStringLiteral("--addresses"), QStringLiteral("5"), QStringLiteral("--type"),
                    QStringLiteral("3"), QStringLiteral("--ring"),
                    QStringLiteral("%1,0,%2").arg(kRecords + 1).arg(kRecords),
                    QStringLiteral("--pixels"), QString::number(kPixels)}))
        return 1;
    Link link(sim.port());
    const Instrument instrument{3};
    YesPrompter prompter;
    QTemporaryDir dir;
    int files = 0;
    const QList<Workload> workloads{
        {"readings",
         [&](Link &l) {
             bool ok = true;
             for (int i = 0; i < kReadings; ++i)
                 ok &= ReadValues(l, instrument, 5).ok;
             return ok;
         }},
        {"download",
         [&](Link &l) {
             DownloadHooks hooks;
             const QString file = dir.filePath(QStringLiteral("d%1.mdb").arg(++files));
             hooks.fileName = [file] { return file; };
             return downloadRecords(l, instrument, QStringLiteral("5"), prompter, hooks).outcome ==
                    DownloadOutcome::Done;
         }},
        {"grayscale line",
         [&](Link &l) {
             GrayData data;
             return readGrayScale(l, QStringLiteral("X"), QStringLiteral("5"), prompter, data)
                        .end == GrayReadEnd::Stored;
         }},
    };

    TraceFile trace;
    QString reason;
    if (!trace.open(dir.filePath(QStringLiteral("trace.txt")), &reason))
        return 1;
    BusTrafficWindow window(link, prompter);
    // Shown once before the rounds: its first layout and fonts are no cost of listening.
    window.show();
    QCoreApplication::processEvents();
    window.hide();

    const auto listen = [&](Listener listener) {
        window.hide();
        link.setTrafficObserver(nullptr);
        if (listener == Listener::File)
            link.setTrafficObserver(&trace.log());
        else if (listener == Listener::Window)
            window.show();
    };

    int failures = 0;
    double seconds[3][3] = {};
    for (int round = 0; round < rounds; ++round) {
        for (int w = 0; w < workloads.size(); ++w) {
            for (int step = 0; step < 3; ++step) {
                // The order turns every round, so a drift of the machine hits each alike.
                const auto listener = Listener((step + round) % 3);
                listen(listener);
                QElapsedTimer timer;
                timer.start();
                failures += !workloads.at(w).run(link);
                seconds[w][int(listener)] += timer.nsecsElapsed() / 1e9;
            }
        }
    }
    listen(Listener::None);
    for (int w = 0; w < workloads.size(); ++w) {
        for (int l = 1; l < 3; ++l) {
            const double ratio = seconds[w][l] / seconds[w][0];
            std::printf("%-15s %-10s %7.3f s against %7.3f s with nobody listening: ratio %.4f "
                        "(goal <= 1.01)\n",
                        workloads.at(w).name, kListenerNames[l], seconds[w][l], seconds[w][0],
                        ratio);
        }
    }
    std::printf("%d runs failed\n", failures);
    return failures == 0 ? 0 : 1;
}

int windowKeepsUp(double seconds)
{
    Link link;
    YesPrompter prompter;
    BusTrafficWindow window(link, prompter);
    window.resize(1100, 500);
    window.show();
    TrafficLog *log = dynamic_cast<TrafficLog *>(link.traffic());
    if (!log)
        return 1;
    double longest = 0;
    double total = 0;
    int repaints = 0;
    const auto repaint = [&] {
        QElapsedTimer timer;
        timer.start();
        window.showArrived();
        window.Table->viewport()->repaint();
        const double ms = timer.nsecsElapsed() / 1e6;
        longest = std::max(longest, ms);
        total += ms;
        ++repaints;
    };
    // A 20000-pixel line.
    log->frameSent(QStringLiteral(":0565FF\r\n"), 0, 0);
    log->received(QStringLiteral(":0565204E") + QString(40000, QLatin1Char('5')) +
                  QStringLiteral("FF\r\n"));
    log->verdict(QStringLiteral("complete: 40015 characters"), false);
    repaint();
    const double grayMs = longest;
    // An endless stream: what a pseudo-terminal delivers flat out between two repaints of the
    // window (200 ms), as frames with replies and as characters with no line feed.
    QElapsedTimer clock;
    clock.start();
    const QString reply = QStringLiteral(":052101+024.299+023.80500FF\r\n");
    const QString noise(4096, QLatin1Char('#'));
    qint64 lines = 0;
    while (clock.elapsed() < seconds * 1000) {
        for (int i = 0; i < 400; ++i) {
            log->frameSent(QStringLiteral(":052101FF\r\n"), 0, 0);
            log->received(reply);
            log->verdict(QStringLiteral("complete: 29 characters"), false);
            lines += 2;
        }
        for (int i = 0; i < 64; ++i)
            log->received(noise);
        repaint();
    }
    std::printf("40,000-character line: repaint %.2f ms (goal < 20 ms)\n", grayMs);
    std::printf("stream of %lld lines: %d repaints, longest %.2f ms, mean %.2f ms (goal < 20 "
                "ms); the window holds %d lines, %lld dropped (bound %d)\n",
                lines, repaints, longest, total / repaints, window.model().rowCount(),
                window.model().dropped(), kTrafficWindowLines);
    return longest < 20 && window.model().rowCount() <= kTrafficWindowLines ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.value(1) == QLatin1String("--window"))
        return windowKeepsUp(args.size() > 2 ? args.at(2).toDouble() : 5.0);
    const int rounds = args.size() > 1 ? args.at(1).toInt() : 3;
    return wire(rounds, args.size() > 2 ? args.at(2) : SimOnPty::defaultPath());
}
