#pragma once

// The grayscale chart of a read that has ended, as the window shows it and as "Save Graph"
// writes it; velmora-cli writes the same picture without the window.
#include "pictures/twips.h"

#include <QString>

namespace velmora {

class GrayData;
class GrayPlot;

// The chart's size in the grayscale window when the window opens, in twips.
constexpr int kGrayChartWidth = 13500;
constexpr int kGrayChartHeight = 8100;

// Pixels 1 to N of `data` with their axes and boundary lines, then the chart's title.
void drawGrayChart(GrayPlot &plot, const GrayData &data, const QString &direction,
                   int instrumentType);

// "Save Graph" without the window: the chart of `data` as the window draws it when the read
// has ended, at the size the chart has when the window opens, written as "Save Graph" writes
// it, with the read's note in its corner. Needs a QApplication (no screen). "" when written,
// else the reason.
QString saveGrayChartPicture(const GrayData &data, const QString &direction, int instrumentType,
                             const QString &path, const QString &note = {});

} // namespace velmora
