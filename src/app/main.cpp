// The desktop tool: the main window, optionally with the simulated bus on offer.
#include "app/windowregistration.h"
#include "mainwindow/form1.h"
#include "mainwindow/form1additions.h"
#include "mainwindow/windowmemory.h"
#include "sim/simulatedport.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VELMORA"));
    // Lets the desktop match the windows to the menu's entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral("velmora"));

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption simulate(QStringLiteral("simulate"),
                                      QStringLiteral("Offer the simulated readout bus \"sim\"."));
    parser.addOption(simulate);
    parser.process(app);

    velmora::Form1 form;
    velmora::registerMenuWindows(form);
    if (parser.isSet(simulate)) {
        // The simulated bus takes the instrument type selected when the port is opened.
        form.addPort(sim::kSimulatedPortName,
                     [&form] { return sim::makeSimulatedBusPort(form.link().InstrumentType); });
    }
    // Reading the icon scans the image format plugins: the first picture does not wait for it.
    QObject::connect(&form, &velmora::Form1::firstShown, &app, [] {
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/velmora.png")));
    });
    form.additions().rememberIn(velmora::WindowMemory::userSettings());
    form.show();
    return app.exec();
}
