#pragma once

// The one place that makes velmora-cli's application object: a console application for a run
// that only talks and prints, a widget application drawing off screen for a run that draws.
#include <QCoreApplication>

#include <memory>

namespace velmora::cli {

// `drawing`: the run draws a picture (the grayscale chart, the calibration report page). The
// application gets the program's name alone: velmora-cli reads its arguments itself, and a
// widget application would take any that look like its own switches ("-style", "-platform").
std::unique_ptr<QCoreApplication> makeApplication(bool drawing, char *programName);

} // namespace velmora::cli
