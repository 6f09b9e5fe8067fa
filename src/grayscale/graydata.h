#pragma once

// The pixel store of the grayscale window: element 0 the pixel count N of the last successful
// read, elements 1 to N the gray values in pixel order; and where a pixel lies along its
// sensor, in millimetres, for each instrument type.
#include "ops/commands.h"

#include <QVector>

namespace velmora {

class GrayData
{
public:
    GrayData() : m_elements(commands::kGrayCapacity + 1, 0) {}

    int count() const { return m_elements[0]; }
    // Gray value of pixel 1 to count().
    int value(int pixel) const { return m_elements[pixel]; }
    // All 20001 elements, index 0 the count.
    const QVector<qint16> &elements() const { return m_elements; }

    // Replaces the count and pixels 1 to N (N at most the capacity).
    void store(const QVector<qint16> &pixels);
    // Whether a read has stored a line (of no pixels, perhaps) since the store was made.
    bool holdsLine() const { return m_holdsLine; }

private:
    QVector<qint16> m_elements;
    bool m_holdsLine = false;
};

// Position of pixel 1 to N along the sensor in millimetres: 0.007 mm per pixel with pixel 256
// at 0 on type 1, 0.014 mm per pixel with pixel 64 at -0.85 mm on the others.
double grayPixelPosition(int instrumentType, int pixel);
// The pixel nearest to a position, not held to any range.
int grayPixelAt(int instrumentType, double millimetres);

} // namespace velmora
