// The pixel-line queries of the four sensors.
#include "ops/commands.h"

namespace velmora::commands {

namespace {

const QString kXCheckFailed = QString::fromUtf8("灰度数据位数不准确！");
const QString kGrayDataError = QStringLiteral("The GrayScale data is error!");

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
         kGrayDataError},
        {QStringLiteral("Z2"), QStringLiteral("7804FF"), QStringLiteral("7804"), 8, 12, 15,
         kGrayDataError},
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

} // namespace velmora::commands
