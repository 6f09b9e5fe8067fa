// Pictures of the Bus Traffic window for the documentation: the main window searches and reads
// the in-process simulated bus, then an offset is set on a readout whose echo is wrong.
// Usage: traffic-screenshots OUTPUT_DIR
#include "link/readvalues.h"
#include "mainwindow/bustraffic.h"
#include "mainwindow/form1.h"
#include "ops/commands.h"
#include "ops/exchange.h"
#include "recordingprompter.h"
#include "sim/bus.h"
#include "sim/readout.h"
#include "sim/simulatedport.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

using namespace velmora;

namespace {

// Spins a local event loop for `ms` milliseconds, so timers, paint events and port data are
// handled while the caller waits. A plain sleep would leave the window undrawn.
void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool save(QWidget &window, const QString &path)
{
    // The pause lets pending layout and paint work finish, so the picture holds the rows just
    // added.
    settle(300);
    const bool ok = window.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Checked after QApplication is built, because Qt takes the options it knows, such as
    // -platform, out of argc and argv first.
    if (argc != 2) {
        std::fprintf(stderr, "usage: traffic-screenshots OUTPUT_DIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    sim::BusOptions options;
    options.addresses = {5, 18, 200};
    sim::Bus bus(options);
    // Answers come as 18, 200, 5, so the picture shows replies out of numeric order.
    bus.setSearchOrder({18, 200, 5});
    sim::SimulatedPort port(&bus);
    RecordingPrompter prompter;
    Form1 form;
    form.setPrompter(&prompter);
    form.addPort(sim::kSimulatedPortName, &port);
    form.show();
    form.Command1->click();
    auto *window = form.findChild<BusTrafficWindow *>();
    if (!window) {
        form.findChild<QAction *>(QStringLiteral("BusTraffic"))->trigger();
        window = form.findChild<BusTrafficWindow *>();
    }
    window->resize(1100, 300);
    form.Command4->click();
    ReadValues(form.link(), 5);
    ReadValues(form.link(), 18);
    // Moves lines still waiting into the table; the picture must not depend on the window's own
    // refresh.
    window->showArrived();
    bool ok = save(*window, out.filePath(QStringLiteral("traffic.png")));

    window->model().clear();
    sim::Faults wrongEcho;
    wrongEcho.wrongEchoAt = 6;
    bus.readout(5)->setFaults(wrongEcho);
    bus.injectToHost("\x1b[2J42\r\n");
    // The injected bytes answer no request. They need time to arrive before the next command goes
    // out.
    settle(100);
    reportSet(runFrame(form.link(), QStringLiteral("5"),
                       commands::setOffset(Axis::X, QStringLiteral("+0.50000"))),
              prompter);
    // With the fault cleared, the same command runs again, so the second picture has both
    // outcomes.
    bus.readout(5)->setFaults({});
    reportSet(runFrame(form.link(), QStringLiteral("5"),
                       commands::setOffset(Axis::X, QStringLiteral("+0.50000"))),
              prompter);
    window->showArrived();
    ok &= save(*window, out.filePath(QStringLiteral("traffic-wrong-echo.png")));
    return ok ? 0 : 1;
}
