// The pictures of the documentation: each window drawn over the in-process simulated bus and
// saved as PNG in OUTPUT_DIR (docs/ by scripts/pictures.sh). With --edition-only it makes only
// the pictures that differ between the editions (the wire window).
// Usage: docs-pictures OUTPUT_DIR [--edition-only] [--readings-seconds S]
#include "autoread/setauto.h"
#include "grayscale/grayscalechart.h"
#include "link/link.h"
#include "link/prompter.h"
#include "mainwindow/form1.h"
#include "settings/form2.h"
#include "settings/form4.h"
#include "settings/form51.h"
#include "settings/form52.h"
#include "settings/form6.h"
#include "settings/msgboxnew.h"
#include "settings/settime.h"
#include "settings/setwire.h"
#include "sim/readout.h"
#include "sim/simulatedport.h"
#include "windowkit/filequestions.h"
#include "windowkit/operationscope.h"

#include "windowfixture.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <cstdio>

using namespace velmora;

namespace {

// Questions read as No and messages go to standard error, so no box covers a window.
class QuietPrompter : public Prompter
{
public:
    void message(const QString &text, const QString &) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    }
    bool ask(const QString &, const QString &) override { return false; }
};

bool written(QWidget &window, const QString &path)
{
    const bool ok = window.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

// Lets the event loop run for `ms`, so the window is mapped and painted.
void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool save(QWidget &window, const QString &path)
{
    window.show();
    runFor(300);
    const bool ok = written(window, path);
    window.close();
    return ok;
}

template <typename Window> bool settingsWindow(const QString &path, int type)
{
    DialogFixture<Window> f({5}, type, QStringLiteral("5"));
    return save(f.window, path);
}

bool settingsWindows(const QDir &out, bool editionOnly)
{
    const QString edition = isUserEdition() ? QStringLiteral("user") : QStringLiteral("factory");
    bool ok = settingsWindow<SetWire>(out.filePath("settings-setwire-" + edition + ".png"), 1);
    if (editionOnly)
        return ok;
    ok &= settingsWindow<Form2>(out.filePath("settings-form2.png"), 1);
    for (int type : {1, 3, 4}) {
        const QString suffix = QStringLiteral("-type%1.png").arg(type);
        ok &= settingsWindow<Form51>(out.filePath("settings-form51" + suffix), type);
        ok &= settingsWindow<Form52>(out.filePath("settings-form52" + suffix), type);
        ok &= settingsWindow<Form4>(out.filePath("settings-form4" + suffix), type);
    }
    ok &= settingsWindow<SetTime>(out.filePath("settings-settime.png"), 1);
    ok &= settingsWindow<Form6>(out.filePath("settings-form6.png"), 1);
    msgboxnew box;
    box.Line1 = QStringLiteral("The reference of X-Direction is +1.50000!");
    box.Line2 = QStringLiteral("The current value without reference is 10!");
    ok &= save(box, out.filePath("settings-msgboxnew.png"));
    return ok;
}

// The grayscale window with the X line of readout 5 (type 2).
bool grayScaleWindow(const QString &path)
{
    sim::BusOptions options;
    options.addresses = {5};
    options.instrumentType = 2;
    options.lineTiming = false;
    sim::SimulatedPort port(options);
    port.open(nullptr);
    Link link(&port);
    link.InstrumentType = 2;
    QuietPrompter prompter;
    OperationTracker tracker(link, &prompter);
    WindowContext context{link, prompter,           tracker, [] { return QStringLiteral("5"); },
                          {},   QStringLiteral("X")};
    GrayScaleChart window(context);
    window.show();
    window.Form_Activate();
    runFor(500);
    return written(window, path);
}

// The automatic-reading window a second into a download of 30 records from readout 5 (type
// 3) at line time; the download is then cancelled.
bool autoReadWindow(const QString &path)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("pictures.mdb"));
    sim::BusOptions options;
    options.addresses = {5};
    options.instrumentType = 3;
    sim::SimulatedPort port(options);
    port.bus()->readout(5)->setRing(1000, 10, 40);
    port.open(nullptr);
    Link link(&port);
    link.InstrumentType = 3;
    QuietPrompter prompter;
    OperationTracker tracker(link, &prompter);
    WindowContext context{link, prompter, tracker, [] { return QStringLiteral("5"); }};
    setFileNameAnswer([file](const QString &) { return file; });
    SetAuto window(context);
    window.show();
    bool ok = false;
    QTimer::singleShot(1000, &window, [&] {
        ok = written(window, path);
        window.Command4->click();
    });
    window.Command2->click();
    setFileNameAnswer({});
    return ok;
}

// The main window on the simulated bus: the port opened, the bus searched and live readings
// taken for `seconds` (one every ten seconds, after a 3-second search).
bool mainWindow(const QString &path, int seconds)
{
    Form1 form;
    form.addPort(sim::kSimulatedPortName,
                 [&form] { return sim::makeSimulatedBusPort(form.link().InstrumentType); });
    form.show();
    bool ok = false;
    QTimer::singleShot(0, &form, [&form] {
        form.Command1_Click();
        form.Command4_Click();
        form.Command2_Click();
    });
    QTimer::singleShot(seconds * 1000, &form, [&] {
        ok = written(form, path);
        // What the picture shows, for whoever makes it without looking at it.
        std::printf("CCD List: %s\n", qPrintable(form.NoList->text()));
        for (int i = 0; i < form.List1->count(); ++i)
            std::printf("%s\n", qPrintable(form.List1->item(i)->text()));
        // Closing the window ends the readings.
        form.close();
        QApplication::exit(0);
    });
    QApplication::exec();
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStringList args = QApplication::arguments();
    const bool editionOnly = args.removeAll(QStringLiteral("--edition-only")) > 0;
    int seconds = 35;
    const int at = args.indexOf(QStringLiteral("--readings-seconds"));
    if (at > 0 && at + 1 < args.size()) {
        seconds = args.at(at + 1).toInt();
        args.remove(at, 2);
    }
    if (args.size() != 2 || seconds < 1) {
        std::fprintf(stderr,
                     "usage: docs-pictures OUTPUT_DIR [--edition-only] [--readings-seconds S]\n");
        return 2;
    }
    const QDir out(args.at(1));
    bool ok = settingsWindows(out, editionOnly);
    if (!editionOnly) {
        ok &= grayScaleWindow(out.filePath(QStringLiteral("grayscale.png")));
        ok &= autoReadWindow(out.filePath(QStringLiteral("autoread.png")));
        ok &= mainWindow(out.filePath(QStringLiteral("mainwindow.png")), seconds);
    }
    return ok ? 0 : 1;
}
