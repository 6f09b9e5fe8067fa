// The pixel store and the pixel positions.
#include "grayscale/graydata.h"

#include <algorithm>
#include <cmath>

namespace velmora {

void GrayData::store(const QVector<qint16> &pixels)
{
    const int count = std::min<int>(pixels.size(), commands::kGrayCapacity);
    m_elements[0] = static_cast<qint16>(count);
    std::copy_n(pixels.cbegin(), count, m_elements.begin() + 1);
    m_holdsLine = true;
}

double grayPixelPosition(int instrumentType, int pixel)
{
    if (instrumentType == 1)
        return (pixel - 256) * 7 / 1000.0;
    return (pixel - 64) * 0.014 - 0.85;
}

int grayPixelAt(int instrumentType, double millimetres)
{
    const double pixel =
        instrumentType == 1 ? millimetres * 1000.0 / 7 + 256 : (millimetres + 0.85) / 0.014 + 64;
    // Far outside any sensor the number does not matter, only that it fits an int.
    return static_cast<int>(std::lround(std::clamp(pixel, -1e6, 1e6)));
}

} // namespace velmora
