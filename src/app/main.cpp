// The desktop tool: the main window, optionally with the simulated bus on offer.
#include "app/windowregistration.h"
#include "mainwindow/form1.h"
#include "sim/simulatedport.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QTimer>

#include <cstdio>

namespace {

// Opens the simulated bus, searches it and starts live readings, so the window can be seen at
// work without hardware; with a file name, the window is saved as a picture after a while.
void startDemo(velmora::Form1 &form, const QString &screenshot, int delaySeconds)
{
    QTimer::singleShot(0, &form, [&form] {
        form.Command1_Click();
        form.Command4_Click();
        form.Command2_Click();
    });
    if (screenshot.isEmpty())
        return;
    QTimer::singleShot(delaySeconds * 1000, &form, [&form, screenshot] {
        const bool saved = form.grab().save(screenshot, "PNG");
        if (!saved)
            qWarning("velmora: cannot write %s", qPrintable(screenshot));
        // What the picture shows, for whoever runs the demo without looking at it.
        std::fprintf(stderr, "CCD List: %s\n", qPrintable(form.NoList->text()));
        for (int i = 0; i < form.List1->count(); ++i)
            std::fprintf(stderr, "%s\n", qPrintable(form.List1->item(i)->text()));
        // Closing the window ends the readings; the application ends with its last window.
        form.close();
    });
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VELMORA"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/velmora.png")));
    // Lets the desktop match the windows to the menu's entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral("velmora"));

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption simulate(QStringLiteral("simulate"),
                                      QStringLiteral("Offer the simulated readout bus \"sim\"."));
    QCommandLineOption demo(QStringLiteral("demo"),
                            QStringLiteral("Open \"sim\", search and start readings."));
    demo.setFlags(QCommandLineOption::HiddenFromHelp);
    QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                  QStringLiteral("With --demo: save the window to a PNG file."),
                                  QStringLiteral("file"));
    screenshot.setFlags(QCommandLineOption::HiddenFromHelp);
    QCommandLineOption delay(QStringLiteral("screenshot-delay"),
                             QStringLiteral("Seconds before the picture is taken."),
                             QStringLiteral("seconds"), QStringLiteral("35"));
    delay.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOptions({simulate, demo, screenshot, delay});
    parser.process(app);

    velmora::Form1 form;
    velmora::registerMenuWindows(form);
    if (parser.isSet(simulate) || parser.isSet(demo)) {
        // The simulated bus takes the instrument type selected when the port is opened.
        form.addPort(sim::kSimulatedPortName,
                     [&form] { return sim::makeSimulatedBusPort(form.link().InstrumentType); });
    }
    form.show();
    if (parser.isSet(demo))
        startDemo(form, parser.value(screenshot), parser.value(delay).toInt());
    return app.exec();
}
