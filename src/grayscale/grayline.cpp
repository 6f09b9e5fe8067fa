// Checking and reading a sensor's pixel line.
#include "grayscale/grayline.h"

#include "link/hextext.h"

namespace velmora {

namespace {

// The value of `digits` hex characters from index `at`, -1 when one is not a hex digit.
int hexValue(QStringView text, qsizetype at, int digits)
{
    // Each digit shifts the earlier ones up by 16: "01F4" gives 0, 1, 31, 500. The caller must
    // make sure that all the digits lie within the text, as nothing here checks its length.
    int value = 0;
    for (int k = 0; k < digits; ++k) {
        const int digit = hexDigitValue(text[at + k]);
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

} // namespace

int grayLineCount(QStringView line, const commands::GrayReader &reader)
{
    // The reader's positions count from 1, string indexes from 0.
    const qsizetype at = reader.countAt - 1;
    if (line.size() < at + 4)
        return -1;
    return hexValue(line, at, 4);
}

GrayLine parseGrayLine(QStringView line, const commands::GrayReader &reader)
{
    GrayLine result;
    // On a line too short for the echo, mid returns what there is, which then fails the comparison
    // instead of reading past the end.
    if (line.mid(commands::kGrayEchoAt - 1, reader.echo.size()) != reader.echo) {
        result.check = GrayLineCheck::WrongEcho;
        return result;
    }
    result.count = grayLineCount(line, reader);
    if (result.count < 0) {
        result.check = GrayLineCheck::BadCount;
        return result;
    }
    // Tested before the pixels are allocated, so an announced FFFF (65535) cannot size the vector.
    if (result.count > commands::kGrayCapacity) {
        result.check = GrayLineCheck::TooMany;
        return result;
    }
    // The exact length is settled before the loop, which reads two characters for each pixel
    // without a bounds check.
    if (line.size() != reader.requiredLength(result.count)) {
        result.check = GrayLineCheck::WrongLength;
        return result;
    }
    // Filled apart from the result, so a bad pixel halfway leaves the result's pixels empty.
    QVector<qint16> pixels(result.count);
    const qsizetype first = reader.firstPixelAt - 1;
    for (int i = 0; i < result.count; ++i) {
        const int value = hexValue(line, first + 2 * i, 2);
        if (value < 0) {
            result.check = GrayLineCheck::BadPixel;
            return result;
        }
        pixels[i] = static_cast<qint16>(value);
    }
    result.pixels = std::move(pixels);
    result.check = GrayLineCheck::Ok;
    return result;
}

} // namespace velmora
