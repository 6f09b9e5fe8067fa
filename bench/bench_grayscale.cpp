// The 20000-pixel grayscale line from its last character to the chart drawn: the parse of the
// line, the store with its event yield, and the chart's drawing and replot, each timed apart.
// Goal: under 20 ms together. With --wire [path of velmora-sim] it opens the window on a
// 20000-pixel X line that comes from velmora-sim's pseudo-terminal at 9600-baud line time (about 42
// s), the window repainting its progress as the line arrives: wall time against the line's floor,
// and the processor share (goal under 2 % of one core).
#include "cputime.h"
#include "grayscalewindow/grayscalechart.h"
#include "link/link.h"
#include "link/prompter.h"
#include "ops/commands.h"
#include "pictures/grayplot.h"
#include "simport.h"
#include "windowkit/operationscope.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

QString fullLine(int count)
{
    QString line =
        QStringLiteral(":0565") + QString::number(count, 16).toUpper().rightJustified(4, '0');
    for (int i = 0; i < count; ++i)
        line += QString::number((i * 37 + 90) % 200 + 20, 16).toUpper().rightJustified(2, '0');
    return line + QStringLiteral("FF\r\n");
}

template <typename Work> double bestMs(int runs, Work work)
{
    double best = 1e9;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}

class QuietPrompter : public velmora::Prompter
{
public:
    void message(const QString &text, const QString &) override
    {
        std::fprintf(stderr, "%s\n", qPrintable(text));
    }
    bool ask(const QString &, const QString &) override { return false; }
};

// The grayscale window on the X line of readout 5, type 2, over `port`, and what it needs.
struct XChartOn
{
    explicit XChartOn(velmora::Port *port) : link(port) {}
    velmora::Link link;
    QuietPrompter prompter;
    velmora::OperationTracker tracker{link, &prompter};
    velmora::WindowContext context{
        link, velmora::Instrument{2}, prompter, tracker, [] { return QStringLiteral("5"); },
        {},   QStringLiteral("X")};
    velmora::GrayScaleChart window{context};
};

int wire(const QString &simPath)
{
    constexpr int kPixels = velmora::commands::kGrayCapacity;
    SimOnPty sim;
    if (!sim.start(simPath,
                   {QStringLiteral("--addresses"), QStringLiteral("5"), QStringLiteral("--type"),
                    QStringLiteral("2"), QStringLiteral("--pixels"), QString::number(kPixels)}))
        return 1;
    XChartOn chart(sim.port());
    velmora::GrayScaleChart &window = chart.window;

    // Shown, the window reads its line at once, as it does for the technician.
    CpuShare share;
    window.show();
    window.Form_Activate();
    const double wallMs = share.wallSeconds() * 1000.0;
    // Lead-in, 5 ms after each character of the frame, then the line at 1.04 ms a character.
    // The line stored is the whole line that came.
    const velmora::commands::GrayReader &reader = *velmora::commands::grayReader("X");
    const int received = reader.requiredLength(window.grayData().count());
    const double floor =
        30.0 + velmora::Frame::lengthWithBody(int(reader.body.size())) * 5.0 + received * 1.04;
    std::printf("%d-pixel X line on the wire: %d characters, %.1f s wall against a floor of "
                "%.1f s: %+.2f %%; %.2f s processor: %.2f %% of one core (goal < 2 %%)\n",
                kPixels, received, wallMs / 1000.0, floor / 1000.0,
                100.0 * (wallMs - floor) / floor, share.cpuSeconds(), share.percentOfOneCore());
    return received == 2 * kPixels + 13 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 2 && args.at(1) == QLatin1String("--wire"))
        return wire(args.size() >= 3 ? args.at(2) : SimOnPty::defaultPath());

    const velmora::commands::GrayReader &reader = *velmora::commands::grayReader("X");
    const QString line = fullLine(velmora::commands::kGrayCapacity);
    constexpr int kRuns = 20;

    velmora::commands::GrayLine parsed;
    const double parseMs =
        bestMs(kRuns, [&] { parsed = velmora::commands::readGrayLine(line, reader); });
    velmora::GrayData data;
    const double storeMs = bestMs(kRuns, [&] {
        data.store(parsed.pixels);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });

    velmora::GrayPlot plot;
    plot.resize(900, 540);
    plot.show();
    QCoreApplication::processEvents();
    const double drawMs = bestMs(kRuns, [&] { plot.plotLine(data, QStringLiteral("X"), 2); });
    const double replotMs = bestMs(kRuns, [&] { plot.replot(); });

    std::printf("20000 pixels (%lld characters): parse %.2f ms, store with yield %.2f ms, "
                "draw with replot %.2f ms (replot alone %.2f ms); total %.2f ms (goal < 20 ms)\n",
                static_cast<long long>(line.size()), parseMs, storeMs, drawMs, replotMs,
                parseMs + storeMs + drawMs);
    return parsed.ok() && data.count() == velmora::commands::kGrayCapacity ? 0 : 1;
}
