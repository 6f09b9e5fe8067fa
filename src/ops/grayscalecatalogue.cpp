// The pixel-line queries of the four sensors and the reader of their line.
#include "ops/commands.h"

#include "link/hextext.h"

#include <algorithm>

namespace velmora::commands {

namespace {

// The readers' failure texts in their original words; the window that shows one translates it
// under "GrayScaleCatalogue".
const QString kXCheckFailed =
    QString::fromUtf8(QT_TRANSLATE_NOOP("GrayScaleCatalogue", "灰度数据位数不准确！"));
const QString kGrayDataError =
    QStringLiteral(QT_TRANSLATE_NOOP("GrayScaleCatalogue", "The GrayScale data is error!"));
constexpr int kCountDigits = 4;
constexpr int kPixelDigits = 2;

// The value of `digits` hex characters from index `at`, -1 when one is not a hex digit.
int hexValue(QStringView text, qsizetype at, int digits)
{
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

const QList<GrayReader> &grayReaders()
{
    // A reply is ":", the address, the echo, four count digits, 2N pixel digits, "FF", CR LF.
    static const QList<GrayReader> readers = {
        {QStringLiteral("X"), QStringLiteral("65FF"), QStringLiteral("65"), 6, 10, 13,
         kXCheckFailed},
        {QStringLiteral("Y"), QStringLiteral("66FF"), QStringLiteral("66"), 6, 10, 13,
         kGrayDataError},
        // The Z sensors' readers say the same as Y's: a reply that fails its check must not
        // pass for a sensor without pixels.
        {QStringLiteral("Z1"), QStringLiteral("7803FF"), QStringLiteral("7803"), 8, 12, 15,
         kGrayDataError, true},
        {QStringLiteral("Z2"), QStringLiteral("7804FF"), QStringLiteral("7804"), 8, 12, 15,
         kGrayDataError, true},
    };
    return readers;
}

const GrayReader *grayReader(const QString &direction)
{
    for (const GrayReader &reader : grayReaders()) {
        if (reader.direction == direction)
            return &reader;
    }
    return nullptr;
}

int longestGrayLine()
{
    static const int longest = [] {
        int most = 0;
        for (const GrayReader &reader : grayReaders())
            most = std::max(most, reader.requiredLength(kGrayCapacity));
        return most;
    }();
    return longest;
}

int grayLineCount(QStringView line, const GrayReader &reader)
{
    const qsizetype at = reader.countAt - 1;
    if (line.size() < at + kCountDigits)
        return -1;
    return hexValue(line, at, kCountDigits);
}

GrayLine readGrayLine(QStringView line, const GrayReader &reader)
{
    GrayLine result;
    if (line.mid(kGrayEchoAt - 1, reader.echo.size()) != reader.echo) {
        result.check = GrayLineCheck::WrongEcho;
        return result;
    }
    result.count = grayLineCount(line, reader);
    if (result.count < 0) {
        result.check = GrayLineCheck::BadCount;
        return result;
    }
    if (result.count > kGrayCapacity) {
        result.check = GrayLineCheck::TooMany;
        return result;
    }
    if (line.size() != reader.requiredLength(result.count)) {
        result.check = GrayLineCheck::WrongLength;
        return result;
    }
    QVector<qint16> pixels(result.count);
    const qsizetype first = reader.firstPixelAt - 1;
    for (int i = 0; i < result.count; ++i) {
        const int value = hexValue(line, first + kPixelDigits * i, kPixelDigits);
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

} // namespace velmora::commands
