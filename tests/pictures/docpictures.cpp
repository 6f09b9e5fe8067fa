// The pictures of the documentation: each window drawn over the in-process simulated bus and
// saved as PNG in OUTPUT_DIR (docs/ by scripts/pictures.sh). With --edition-only it makes only
// the pictures that differ between the editions (the wire window).
// The main window and the calibration window are drawn once more in each language
// (mainwindow-en.png, calibration-window-zh_CN.png, ...).
// Usage: docs-pictures OUTPUT_DIR [--edition-only] [--readings-seconds S]
#include "autoreadwindow/setauto.h"
#include "calibrationwindow/celebration1.h"
#include "grayscalewindow/grayscalechart.h"
#include "link/link.h"
#include "link/prompter.h"
#include "link/readvalues.h"
#include "mainwindow/bustraffic.h"
#include "mainwindow/form1.h"
#include "mainwindow/trendwindow.h"
#include "ops/commands.h"
#include "ops/exchange.h"
#include "ops/language.h"
#include "ops/livereading.h"
#include "pictures/servicereportwriter.h"
#include "readings/trenddata.h"
#include "report/servicereport.h"
#include "reportwindow/servicereportwindow.h"
#include "settingswindow/form2.h"
#include "settingswindow/form4.h"
#include "settingswindow/form51.h"
#include "settingswindow/form52.h"
#include "settingswindow/form6.h"
#include "settingswindow/msgboxnew.h"
#include "settingswindow/settime.h"
#include "settingswindow/setwire.h"
#include "sim/bus.h"
#include "sim/readout.h"
#include "sim/simulatedport.h"
#include "snapshot/snapshotfile.h"
#include "snapshotwindow/comparerestore.h"
#include "windowkit/operationscope.h"

#include "borrowedport.h"
#include "recordingprompter.h"
#include "trendreadings.h"
#include "windowfixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <cmath>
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
    // The one file a picture's window asks for, when it asks.
    FileReply askFile(const FileQuestion &) override { return {file, {}, true}; }

    QString file;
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
    QuietPrompter prompter;
    OperationTracker tracker(link, &prompter);
    WindowContext context{
        link, Instrument{2},      prompter, tracker, [] { return QStringLiteral("5"); },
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
    QuietPrompter prompter;
    prompter.file = file;
    OperationTracker tracker(link, &prompter);
    WindowContext context{link, Instrument{3}, prompter, tracker,
                          [] { return QStringLiteral("5"); }};
    SetAuto window(context);
    window.show();
    bool ok = false;
    QTimer::singleShot(1000, &window, [&] {
        ok = written(window, path);
        window.Command4->click();
    });
    window.Command2->click();
    return ok;
}

// The trend window with six hours of the settling wire's readings.
bool trendWindow(const QString &path)
{
    TrendData data;
    const QDateTime start(QDate(2024, 3, 15), QTime(8, 0, 0));
    for (int i = 0; i < 8640 / 4; ++i)
        data.add(settlingWireReading(start, i));
    QuietPrompter prompter;
    TrendWindow window(data, prompter);
    window.resize(900, 640);
    window.show();
    window.refresh();
    runFor(300);
    return written(window, path);
}

// The service report window, and the pages of a report of readout 5 (type 3): a settings file
// of the visit's start with two settings changed since, two hours of a wire settling, the
// sensors' lines. The pages are rendered by pdftoppm (poppler-utils).
bool serviceReport(const QDir &out)
{
    TrendData readings;
    const QDateTime start = QDateTime::currentDateTime().addSecs(-7200);
    for (int i = 0; i < 720; ++i)
        readings.add(settlingWireReading(start, i));
    WindowFixture f({5}, 3, QStringLiteral("5"));
    f.readout(5)->setPixelCount(2000);
    const std::optional<Snapshot> before =
        readSnapshot(f.sim.link, f.sim.instrument, "5", f.prompter);
    f.readout(5)->setOffset(sim::Axis::X, 1.5);
    f.readout(5)->setInverted(sim::Axis::Y, true);
    f.readout(5)->setClock(QDateTime::currentDateTime().addSecs(-47));

    ServiceReportWindow window(f.context, {[&readings] { return readings; }, {}});
    window.Text1->setText(QStringLiteral("A. Technician"));
    window.Text2->setText(QStringLiteral("Dam 2, gallery 3, PL-3 upper"));
    window.Text3->setText(QStringLiteral("/home/tech/visits/pl3-arrival.json"));
    window.Text4->setPlainText(QStringLiteral("Wire cleaned; X offset set to +1.5 mm after the "
                                              "survey; Y inverted to match the new mounting."));
    window.show();
    runFor(300);
    bool ok = written(window, out.filePath(QStringLiteral("report-window.png")));

    ServiceReportRequest request;
    request.addressText = QStringLiteral("5");
    request.instrument = f.sim.instrument;
    request.technician = window.Text1->text();
    request.site = window.Text2->text();
    request.notes = window.Text4->toPlainText();
    request.before = before;
    request.beforeName = QStringLiteral("pl3-arrival.json");
    request.readings = readings;
    request.readingsSource = QStringLiteral("This session's live readings");
    const std::optional<ServiceReport> report =
        gatherServiceReport(f.sim.link, request, f.prompter);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    if (!report || !writeServiceReportPdf(*report, pdf).isEmpty()) {
        std::printf("FAILED the service report\n");
        return false;
    }
    QProcess render;
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"), pdf,
                  out.filePath(QStringLiteral("report-page"))});
    ok &= render.waitForFinished(60000) && render.exitCode() == 0;
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(out.filePath("report-page-*.png")));
    return ok;
}

// The compare and restore window: a file saved from readout 5, two of its settings and its
// clock changed since, opened beside it.
bool compareWindow(const QString &path)
{
    DialogFixture<CompareRestore> f({5}, 1, QStringLiteral("5"));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("readout-5.json"));
    QString reason;
    const std::optional<Snapshot> saved =
        readSnapshot(f.sim.link, f.sim.instrument, "5", f.prompter);
    if (!saved || !writeSnapshotFile(file, *saved, &reason)) {
        std::printf("FAILED %s: %s\n", qPrintable(path), qPrintable(reason));
        return false;
    }
    f.readout(5)->setOffset(sim::Axis::X, 1.5);
    f.readout(5)->setInverted(sim::Axis::Y, true);
    f.readout(5)->setClock(QDateTime::currentDateTime().addSecs(-12));
    f.window.openFile(file);
    return save(f.window, path);
}

// The Bus Traffic window: the main window searches and reads the simulated bus, then an offset
// is set on a readout whose echo is wrong.
bool trafficWindow(const QDir &out)
{
    sim::BusOptions options;
    options.addresses = {5, 18, 200};
    sim::Bus bus(options);
    bus.setSearchOrder({18, 200, 5});
    sim::SimulatedPort port(&bus);
    RecordingPrompter prompter;
    Form1 form;
    form.setPrompter(&prompter);
    form.addPort(sim::kSimulatedPortName, borrowing(&port));
    form.show();
    form.Command1->click();
    form.findChild<QAction *>(QStringLiteral("BusTraffic"))->trigger();
    BusTrafficWindow *window = form.busTrafficWindow();
    window->resize(1100, 300);
    form.Command4->click();
    ReadValues(form.link(), form.instrument(), 5);
    ReadValues(form.link(), form.instrument(), 18);
    window->showArrived();
    runFor(300);
    bool ok = written(*window, out.filePath(QStringLiteral("traffic.png")));

    window->model().clear();
    sim::Faults wrongEcho;
    wrongEcho.wrongEchoAt = 6;
    bus.readout(5)->setFaults(wrongEcho);
    bus.injectToHost("\x1b[2J42\r\n");
    runFor(100);
    reportSet(runFrame(form.link(), QStringLiteral("5"),
                       commands::setOffset(Axis::X, QStringLiteral("+0.50000"))),
              prompter);
    bus.readout(5)->setFaults({});
    reportSet(runFrame(form.link(), QStringLiteral("5"),
                       commands::setOffset(Axis::X, QStringLiteral("+0.50000"))),
              prompter);
    window->showArrived();
    runFor(300);
    ok &= written(*window, out.filePath(QStringLiteral("traffic-wrong-echo.png")));
    form.close();
    return ok;
}

// The main window on the simulated bus: the port opened, the bus searched and live readings
// taken for `seconds` (one every ten seconds, after a 3-second search).
bool mainWindow(const QString &path, int seconds)
{
    Form1 form;
    form.addPort(sim::kSimulatedPortName,
                 [&form] { return sim::makeSimulatedBusPort(form.instrument().type); });
    bool ok = false;
    // The port list comes after the first paint; the work starts once it is there.
    QObject::connect(&form, &Form1::firstShown, &form, [&form] {
        form.Command1_Click();
        form.Command4_Click();
        form.Command2_Click();
    });
    form.show();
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

// The calibration window of the Z direction on a fresh table, as the menu entry opens it.
bool calibrationWindow(const QString &path)
{
    QTemporaryDir folder;
    WindowFixture f({5}, 1, QStringLiteral("5"));
    f.context.direction = QStringLiteral("Z");
    Celebration1 window(f.context, folder.path());
    return save(window, path);
}

// The main window and the calibration window in each language but the original texts, whose
// pictures are mainwindow.png and calibration-window.png.
bool languagePictures(const QDir &out, int seconds)
{
    bool ok = true;
    for (Language language : {Language::English, Language::Chinese}) {
        applyLanguage(language);
        const QString suffix = QLatin1Char('-') + languageName(language) + QStringLiteral(".png");
        ok &= calibrationWindow(out.filePath(QStringLiteral("calibration-window") + suffix));
        ok &= mainWindow(out.filePath(QStringLiteral("mainwindow") + suffix), seconds);
    }
    applyLanguage(Language::Original);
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
        ok &= trendWindow(out.filePath(QStringLiteral("trend.png")));
        ok &= compareWindow(out.filePath(QStringLiteral("snapshot-compare.png")));
        ok &= serviceReport(out);
        ok &= trafficWindow(out);
        ok &= mainWindow(out.filePath(QStringLiteral("mainwindow.png")), seconds);
        ok &= languagePictures(out, seconds);
    }
    return ok ? 0 : 1;
}
