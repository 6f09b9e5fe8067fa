// velmora-cli's application object, console or drawing off screen.
#include "cli/application.h"

#include <QApplication>

#include <cstdio>

namespace velmora::cli {

namespace {

// The platform's start-up notes (no runtime folder in a cron job or an ssh session, say) say
// nothing about a picture drawn off screen, and standard error is the script's to read: they
// are held back. What keeps the application from starting still goes to standard error, as
// the toolkit's own handler writes it on a terminal (written here: the hook takes no value to
// reach the handler it replaced by, so nothing needs to be kept for it).
void startUpMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtCriticalMsg && type != QtFatalMsg)
        return;
    std::fputs(qPrintable(qFormatLogMessage(type, context, text) + QLatin1Char('\n')), stderr);
    std::fflush(stderr);
}

} // namespace

std::unique_ptr<QCoreApplication> makeApplication(bool drawing, ApplicationArguments &arguments)
{
    int &argc = arguments.argc;
    char **argv = arguments.argv;
    // A console application never looks for a display.
    if (!drawing)
        return std::make_unique<QCoreApplication>(argc, argv);
    // The grayscale chart is the window's chart widget, and the report's text needs the fonts
    // only a GUI application has: a widget application. It never shows a window, so it draws
    // on the offscreen platform whatever platform the desktop names, and works where no
    // display can be reached.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QtMessageHandler previous = qInstallMessageHandler(startUpMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    return application;
}

} // namespace velmora::cli
