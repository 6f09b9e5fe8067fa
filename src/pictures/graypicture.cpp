// The grayscale chart of an ended read, on screen and in a file.
#include "pictures/graypicture.h"

#include "pictures/grayplot.h"

namespace velmora {

void drawGrayChart(GrayPlot &plot, const GrayData &data, const QString &direction,
                   int instrumentType)
{
    plot.plotLine(data, direction, instrumentType);
    plot.showTitle(direction);
}

QString saveGrayChartPicture(const GrayData &data, const QString &direction, int instrumentType,
                             const QString &path, const QString &note)
{
    GrayPlot plot;
    const Twips twips(&plot);
    plot.resize(twips.x(kGrayChartWidth), twips.y(kGrayChartHeight));
    drawGrayChart(plot, data, direction, instrumentType);
    return plot.savePicture(path, note);
}

} // namespace velmora
