// velmora-cli's application object, console or drawing off screen.
#include "cli/application.h"

#include <QApplication>

#include <cstdio>

namespace velmora::cli {

namespace {

// The toolkit's own notes and warnings (no runtime folder in a cron job or an ssh session, a
// serial port flushed after the line hung up, a seek on a pipe) say nothing the command has not
// said in its own words, and standard error is the script's to read: they are held back for
// the whole run. What keeps the program from going on (critical, fatal) still goes to standard
// error, as the toolkit's own handler writes it on a terminal; with VELMORA_QT_MESSAGES set,
// everything does, for the one who looks into the tool itself. (Written here: the hook takes
// no value to reach the handler it replaced, so nothing needs to be kept for it.)
void toolkitMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtCriticalMsg && type != QtFatalMsg &&
        !qEnvironmentVariableIsSet("VELMORA_QT_MESSAGES"))
        return;
    std::fputs(qPrintable(qFormatLogMessage(type, context, text) + QLatin1Char('\n')), stderr);
    std::fflush(stderr);
}

} // namespace

std::unique_ptr<QCoreApplication> makeApplication(bool drawing, ApplicationArguments &arguments)
{
    int &argc = arguments.argc;
    char **argv = arguments.argv;
    qInstallMessageHandler(toolkitMessage);
    // A console application never looks for a display.
    if (!drawing)
        return std::make_unique<QCoreApplication>(argc, argv);
    // The grayscale chart is the window's chart widget, and the report's text needs the fonts
    // only a GUI application has: a widget application. It never shows a window, so it draws
    // on the offscreen platform whatever platform the desktop names, and works where no
    // display can be reached.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QApplication>(argc, argv);
}

} // namespace velmora::cli
