#pragma once

// The pixel line of a sensor as a reply carries it: its echo, the pixel count, the pixel
// digits and its length, checked and read in one pure function (no link, no widgets), so a
// fuzzer can link it alone.
#include "ops/commands.h"

#include <QStringView>
#include <QVector>

namespace velmora {

enum class GrayLineCheck {
    Ok,
    WrongEcho,   // the echo characters differ from the query's
    BadCount,    // the four count characters are not a hex number
    TooMany,     // more pixels announced than the store holds
    WrongLength, // the line is not 2N plus the frame characters long
    BadPixel,    // a pixel's two characters are not a hex number
};

struct GrayLine
{
    GrayLineCheck check = GrayLineCheck::WrongLength;
    // The announced count, -1 when it cannot be read.
    int count = -1;
    // Pixels 1 to N, 0 to 255 each; filled only when the line passes.
    QVector<qint16> pixels;

    bool ok() const { return check == GrayLineCheck::Ok; }
};

// The count a line announces, once its count characters are there: -1 while they have not
// all arrived or are not a hex number.
int grayLineCount(QStringView line, const commands::GrayReader &reader);

// Checks a whole line (CR LF included) against the reader's layout and reads its pixels.
GrayLine parseGrayLine(QStringView line, const commands::GrayReader &reader);

} // namespace velmora
