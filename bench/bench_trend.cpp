// The trend window with a week of ten-second readings of a three-direction readout (60,480
// points per direction, a failed reading now and then): the time of one more reading added
// into the full week and the paint that follows, in the span the window opens with (goal under
// 20 ms), the memory the window takes with them over an empty one (goal under
// 50 MB), and the log's cost per flushed line (goal under 2 ms a reading).
#include "link/prompter.h"
#include "mainwindow/trendwindow.h"
#include "pictures/trendplot.h"
#include "readings/readinglog.h"
#include "readings/trenddata.h"
#include "trendreadings.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

class QuietPrompter : public velmora::Prompter
{
public:
    void message(const QString &text, const QString &) override
    {
        std::fprintf(stderr, "%s\n", qPrintable(text));
    }
    bool ask(const QString &, const QString &) override { return false; }
};

long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int week = velmora::TrendData::kKeptReadings;
    const QDateTime start(QDate(2024, 3, 15), QTime(8, 0, 0));
    std::vector<velmora::LiveReading> readings;
    readings.reserve(week);
    for (int i = 0; i < week; ++i)
        readings.push_back(settlingWireReading(start, i));

    QuietPrompter prompter;
    velmora::TrendData empty;
    velmora::TrendWindow window(empty, prompter);
    window.resize(1000, 700);
    window.show();
    QApplication::processEvents();
    const long before = residentKb();

    velmora::TrendData data;
    for (const velmora::LiveReading &r : readings)
        data.add(r);
    velmora::TrendWindow full(data, prompter);
    full.resize(1000, 700);
    full.show();
    QApplication::processEvents();
    full.refresh();
    QApplication::processEvents();
    const long after = residentKb();

    // One more reading into the full week, as the live readings bring it: the reading added
    // (the oldest then goes), the chart told, and the paint that follows, in the span the
    // window opens with.
    const auto oneMoreReading = [&](int i) {
        QElapsedTimer t;
        t.start();
        data.add(settlingWireReading(start, week + i));
        full.refresh();
        full.repaint();
        QApplication::processEvents();
        return t.nsecsElapsed() / 1e6;
    };
    std::vector<double> times;
    for (int i = 0; i < 40; ++i)
        times.push_back(oneMoreReading(i));
    std::sort(times.begin(), times.end());
    std::printf("one more reading into a week (%d per direction), added and painted, default "
                "span: median %.1f ms, worst %.1f ms (goal under 20 ms)\n",
                data.count(), times[times.size() / 2], times.back());
    // The other spans, for comparison.
    for (int span = 1; span < full.spanBox()->count(); ++span) {
        full.spanBox()->setCurrentIndex(span);
        std::vector<double> spanTimes;
        for (int i = 0; i < 20; ++i)
            spanTimes.push_back(oneMoreReading(100 + span * 20 + i));
        std::sort(spanTimes.begin(), spanTimes.end());
        std::printf("  in span \"%s\": median %.1f ms, worst %.1f ms\n",
                    qPrintable(full.spanBox()->itemText(span)), spanTimes[spanTimes.size() / 2],
                    spanTimes.back());
    }
    if (before >= 0 && after >= 0)
        std::printf(
            "memory of the window with them: %.1f MB more than without (goal under 50 MB)\n",
            (after - before) / 1024.0);

    QTemporaryDir dir;
    velmora::ReadingLog log;
    if (!log.open(dir.filePath(QStringLiteral("log.csv")))) {
        std::fprintf(stderr, "%s\n", qPrintable(log.failureMessage()));
        return 1;
    }
    const int lines = 2000;
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < lines; ++i)
        log.append(readings[static_cast<size_t>(i)]);
    std::printf("log: %.3f ms per flushed line (goal under 2 ms a reading)\n",
                t.nsecsElapsed() / 1e6 / lines);
    return 0;
}
