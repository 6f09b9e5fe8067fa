#pragma once

// The one place that makes velmora-cli's application object: a console application for a run
// that only talks and prints, a widget application drawing off screen for a run that draws.
#include <QCoreApplication>

#include <memory>

namespace velmora::cli {

// The arguments the application object is given: the program's name alone. velmora-cli reads
// its arguments itself, and a widget application would take any that look like its own
// switches ("-style", "-platform"). The application refers to them for its whole life, so
// they must outlive it.
struct ApplicationArguments
{
    explicit ApplicationArguments(char *programName) : argv{programName, nullptr} {}
    int argc = 1;
    char *argv[2];
};

// `drawing`: the run draws a picture (the grayscale chart, the calibration report page). The
// toolkit's own messages below critical are kept off standard error from here on.
std::unique_ptr<QCoreApplication> makeApplication(bool drawing, ApplicationArguments &arguments);

} // namespace velmora::cli
