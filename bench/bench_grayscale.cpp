// The 20000-pixel grayscale line from its last character to the chart drawn: the parse of the
// line, the store with its event yield, and the chart's drawing and replot, each timed apart.
// Goal: under 20 ms together. With --screenshot FILE it instead opens the grayscale window on
// the simulated bus's X line and saves the window as a picture (for the documentation).
#include "grayscale/grayline.h"
#include "grayscale/grayplot.h"
#include "grayscale/grayscalechart.h"
#include "link/link.h"
#include "link/prompter.h"
#include "sim/simulatedport.h"
#include "windowkit/operationscope.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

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

int screenshot(const QString &path)
{
    sim::BusOptions options;
    options.addresses = {5};
    options.instrumentType = 2;
    options.lineTiming = false;
    sim::SimulatedPort port(options);
    port.open(nullptr);
    velmora::Link link(&port);
    link.InstrumentType = 2;
    link.GrayDirection = QStringLiteral("X");
    QuietPrompter prompter;
    velmora::OperationTracker tracker(&prompter);
    velmora::WindowContext context{link, prompter, tracker, [] { return QStringLiteral("5"); }};
    velmora::GrayScaleChart window(context);
    window.show();
    window.Form_Activate();
    QTimer::singleShot(500, &window, [&] {
        const bool saved = window.grab().save(path);
        std::printf("%s %s\n", saved ? "Wrote" : "Could not write", qPrintable(path));
        QApplication::exit(saved ? 0 : 1);
    });
    return QApplication::exec();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("--screenshot"))
        return screenshot(args.at(2));

    const velmora::commands::GrayReader &reader = *velmora::commands::grayReader("X");
    const QString line = fullLine(velmora::commands::kGrayCapacity);
    constexpr int kRuns = 20;

    velmora::GrayLine parsed;
    const double parseMs = bestMs(kRuns, [&] { parsed = velmora::parseGrayLine(line, reader); });
    velmora::GrayData data;
    const double storeMs = bestMs(kRuns, [&] {
        data.store(parsed.pixels);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });

    velmora::GrayPlot plot;
    plot.resize(900, 540);
    plot.show();
    QCoreApplication::processEvents();
    const double drawMs = bestMs(kRuns, [&] { plot.draw(data, QStringLiteral("X"), 2); });
    const double replotMs = bestMs(kRuns, [&] { plot.replot(); });

    std::printf("20000 pixels (%lld characters): parse %.2f ms, store with yield %.2f ms, "
                "draw with replot %.2f ms (replot alone %.2f ms); total %.2f ms (goal < 20 ms)\n",
                static_cast<long long>(line.size()), parseMs, storeMs, drawMs, replotMs,
                parseMs + storeMs + drawMs);
    return parsed.ok() && data.count() == velmora::commands::kGrayCapacity ? 0 : 1;
}
