#pragma once

// The one writer of a chart to a picture file, for every chart the tool saves.
#include <QSize>
#include <QString>

class QCustomPlot;

namespace velmora {

enum class PictureFormat { Jpeg, Png, Pdf };

// The format a file name asks for: PNG for a name ending in ".png", PDF for ".pdf" where the
// chart offers PDF, JPEG otherwise.
PictureFormat pictureFormatFor(const QString &path, bool pdfOffered);

// Makes the chart's own axis numbers those of every file the tool writes ("24.5", no group
// separator) whatever the system's locale, since a saved picture shows them as drawn.
void useFileNumbers(QCustomPlot &chart);

// Writes the chart as drawn in that format, at `size` (the chart's own size when empty). `note`,
// when given, goes in small type into the picture's top left corner (the chart on screen is left
// without it). The picture is written beside the file and put in its place only when whole: an
// existing file is replaced, and one that cannot be written is left as it was. "" on success, else
// the system's reason.
QString writeChartPicture(QCustomPlot &chart, const QString &path, PictureFormat format,
                          const QString &note = {}, QSize size = {});

} // namespace velmora
