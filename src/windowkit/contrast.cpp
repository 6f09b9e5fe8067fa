// Contrast of the colours the tool chooses against the palette.
#include "windowkit/contrast.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

double linearChannel(double value)
{
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

QColor mixed(const QColor &from, const QColor &to, double share)
{
    auto channel = [share](int a, int b) { return int(std::lround(a + (b - a) * share)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

} // namespace

double relativeLuminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linearChannel(rgb.redF()) + 0.7152 * linearChannel(rgb.greenF()) +
           0.0722 * linearChannel(rgb.blueF());
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor &wanted, const QColor &background, double minimum)
{
    if (contrastRatio(wanted, background) >= minimum)
        return wanted;
    // Towards white on a dark background, towards black on a light one, in small steps so
    // the hue shows as much as it can.
    const QColor end = relativeLuminance(background) < 0.18 ? QColor(Qt::white) : QColor(Qt::black);
    for (int step = 1; step <= 20; ++step) {
        const QColor candidate = mixed(wanted, end, step / 20.0);
        if (contrastRatio(candidate, background) >= minimum)
            return candidate;
    }
    return end;
}

QColor failureTextColour(const QPalette &palette)
{
    return readableOn(QColor(0xB0, 0x00, 0x00), palette.color(QPalette::Base));
}

RowColours differingRowColours(const QPalette &palette)
{
    // On white this is the pink of earlier versions (255, 214, 214).
    const QColor background = mixed(palette.color(QPalette::Base), QColor(255, 0, 0), 0.16);
    return {background, readableOn(palette.color(QPalette::Text), background)};
}

} // namespace velmora
