// The desktop tool: the main window, optionally with the simulated bus on offer.
#include "app/windowregistration.h"
#include "mainwindow/form1.h"
#include "mainwindow/languagemenu.h"
#include "mainwindow/windowmemory.h"
#include "ops/language.h"
#include "ops/programoptions.h"
#include "sim/simulatedport.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QTextStream>

namespace {

// The toolkit's own switches (written with one dash, "-style Fusion"), which the application
// object takes: accepted here, left out of the help.
void acceptToolkitOptions(QCommandLineParser &parser)
{
    for (const char *name :
         {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
          "qwindowicon", "qwindowtitle", "session", "style", "stylesheet", "display", "geometry",
          "title", "name", "dialogs", "qmljsdebugger"}) {
        QCommandLineOption option(QLatin1String(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : {"reverse", "widgetcount", "nograb", "dograb"}) {
        QCommandLineOption option{QLatin1String(name)};
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // The command line is read before the application object exists: --help, --version and a
    // usage error need no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Service and test tool for CCD pendulum readouts."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const velmora::StandardOptions standard;
    parser.addOptions({standard.help, standard.version});
    const QCommandLineOption simulate(QStringLiteral("simulate"),
                                      QStringLiteral("Offer the simulated readout bus \"sim\"."));
    parser.addOption(simulate);
    const QCommandLineOption language(
        QStringLiteral("language"),
        QStringLiteral("Show the texts in LANGUAGE for this start: original (the texts as "
                       "they always were), en or zh_CN. Without it, the language last chosen "
                       "in the Help menu; the original texts when none was."),
        QStringLiteral("LANGUAGE"));
    parser.addOption(language);
    acceptToolkitOptions(parser);
    if (const std::optional<int> status =
            velmora::answerStandardOptions(parser, standard, arguments, QStringLiteral("velmora")))
        return *status;
    const std::optional<velmora::Language> languageGiven =
        parser.isSet(language) ? velmora::languageNamed(parser.value(language)) : std::nullopt;
    if (parser.isSet(language) && !languageGiven) {
        QTextStream(stderr) << "velmora: --language takes "
                            << velmora::languageNames().join(QStringLiteral(", ")) << '\n'
                            << "Try 'velmora --help' for the options.\n";
        return velmora::kUsageExitStatus;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VELMORA"));
    // Lets the desktop match the windows to the menu's entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral("velmora"));

    // The language is applied before the first window is made, so it starts with its texts.
    velmora::WindowMemory languageMemory(velmora::WindowMemory::userSettings());
    velmora::applyLanguage(languageGiven.value_or(languageMemory.language()));
    velmora::Form1 form;
    form.Languages->setWhenChosen(
        [&languageMemory](velmora::Language chosen) { languageMemory.setLanguage(chosen); });
    velmora::registerMenuWindows(form);
    if (parser.isSet(simulate)) {
        // The simulated bus takes the instrument type selected when the port is opened.
        form.addPort(sim::kSimulatedPortName,
                     [&form] { return sim::makeSimulatedBusPort(form.instrument().type); });
    }
    // Reading the icon scans the image format plugins: the first picture does not wait for it.
    QObject::connect(&form, &velmora::Form1::firstShown, &app, [] {
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/velmora.png")));
    });
    form.rememberIn(velmora::WindowMemory::userSettings());
    form.show();
    return app.exec();
}
