// The main window's reading list after hours of live readings: the cost of one more reading
// (its line listed, the log-and-trend side told, the list laid out and repainted) after 1,000
// readings and after a week of ten-second readings (60,480). Goal: the second at most 1.2 x
// the first.
#include "mainwindow/form1.h"
#include "readings/livereadings.h"
#include "trendreadings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const QDateTime kStart(QDate(2024, 3, 15), QTime(8, 0, 0));

velmora::LiveReading readingAt(int i)
{
    velmora::LiveReading r = settlingWireReading(kStart, i);
    const QString time = r.time.toString(QStringLiteral("HH:mm:ss"));
    if (i % 5000 == 4999) {
        // Now and then a cable pulled: the longest line the list gets.
        r.line = velmora::LiveReadings::line(
            time, QStringLiteral(" ") + velmora::kPortLostLineText +
                      QStringLiteral("The device was removed from the system or is no longer "
                                     "available"));
    } else if (r.ok()) {
        r.line = velmora::LiveReadings::line(
            time, QStringLiteral("  X: %1  Y: %2  Z: %3").arg(r.x, r.y, r.z1));
    } else {
        r.line = velmora::LiveReadings::line(time, QStringLiteral(" CommError"));
    }
    return r;
}

void settle()
{
    // The list lays its items out from a zero timer, then paints.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

void add(velmora::Form1 &form, int i)
{
    const velmora::LiveReading r = readingAt(i);
    form.listLine(r.line);
    emit form.readingTaken(r);
}

// Median milliseconds of one more reading after `lines` readings were listed.
double costAt(int lines)
{
    velmora::Form1 form;
    form.listPortsAtStart();
    form.show();
    settle();
    // Filled as the readings list their lines (the log and the trend have a benchmark of
    // their own).
    for (int i = 0; i < lines; ++i)
        form.listLine(readingAt(i).line);
    settle();
    std::vector<double> times;
    for (int k = 0; k < 40; ++k) {
        QElapsedTimer t;
        t.start();
        add(form, lines + k);
        settle();
        form.List1->viewport()->repaint();
        times.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int week = 7 * 24 * 360;
    // Turn about, so both carry the same load of the machine.
    std::vector<double> small, large;
    for (int round = 0; round < 3; ++round) {
        small.push_back(costAt(1000));
        large.push_back(costAt(week));
    }
    std::sort(small.begin(), small.end());
    std::sort(large.begin(), large.end());
    const double a = small[small.size() / 2];
    const double b = large[large.size() / 2];
    std::printf("one more reading after 1,000 readings: %.3f ms (median of 3 rounds of 40)\n", a);
    std::printf("one more reading after %d readings: %.3f ms (the list keeps %d lines)\n", week, b,
                velmora::Form1::kListedLines);
    std::printf("ratio %.2f (goal at most 1.2)\n", b / a);
    return 0;
}
