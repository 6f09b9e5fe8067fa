// A sensor's pixel line on any text: the first byte picks the reader (X, Y, Z1, Z2) and whether
// the rest is taken as it stands or as pixel values laid out as a well-formed line. A line that
// passes has the announced count of pixels, each 0 to 255 and equal to its two hex characters,
// its length is the reader's for that count and its echo the reader's; a line that fails has no
// pixels. A well-formed line passes with exactly the pixels it was made of.
#include "fuzzcheck.h"
#include "ops/commands.h"

using namespace velmora;

namespace {

int hexPair(QChar high, QChar low)
{
    const auto digit = [](QChar c) {
        const ushort u = c.unicode();
        if (u >= '0' && u <= '9')
            return u - '0';
        if (u >= 'A' && u <= 'F')
            return u - 'A' + 10;
        if (u >= 'a' && u <= 'f')
            return u - 'a' + 10;
        return -1;
    };
    return digit(high) * 16 + digit(low);
}

// A line as a readout sends it, announcing the given pixels.
QString wellFormed(const commands::GrayReader &reader, const uint8_t *pixels, int count)
{
    QString line(reader.firstPixelAt - 1, QLatin1Char(':'));
    line.replace(commands::kGrayEchoAt - 1, reader.echo.size(), reader.echo);
    line.replace(reader.countAt - 1, 4,
                 QStringLiteral("%1").arg(count, 4, 16, QLatin1Char('0')).toUpper());
    for (int i = 0; i < count; ++i)
        line += QStringLiteral("%1").arg(pixels[i], 2, 16, QLatin1Char('0')).toUpper();
    const int tail = reader.requiredLength(count) - int(line.size());
    line += QString(qMax(0, tail - 2), QLatin1Char('F')) + QStringLiteral("\r\n");
    return line;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const commands::GrayReader &reader = commands::grayReaders().at(data[0] & 3);
    const bool makeWellFormed = data[0] & 4;
    const int count = int(qMin<size_t>(size - 1, size_t(commands::kGrayCapacity)));
    const QString line =
        makeWellFormed ? wellFormed(reader, data + 1, count) : fuzzText(data + 1, size - 1);
    const commands::GrayLine parsed = commands::readGrayLine(line, reader);
    const QString what = reader.direction + QStringLiteral(": ") + line.left(80);

    if (!parsed.ok()) {
        FUZZ_CHECK(parsed.pixels.isEmpty() && !makeWellFormed, what);
        return 0;
    }
    FUZZ_CHECK(parsed.count == parsed.pixels.size(), what);
    FUZZ_CHECK(parsed.count == commands::grayLineCount(line, reader), what);
    FUZZ_CHECK(line.size() == reader.requiredLength(parsed.count), what);
    FUZZ_CHECK(line.mid(commands::kGrayEchoAt - 1, reader.echo.size()) == reader.echo, what);
    for (int i = 0; i < parsed.count; ++i) {
        const qsizetype at = reader.firstPixelAt - 1 + 2 * i;
        FUZZ_CHECK(parsed.pixels[i] >= 0 && parsed.pixels[i] <= 255, what);
        FUZZ_CHECK(parsed.pixels[i] == hexPair(line.at(at), line.at(at + 1)), what);
        if (makeWellFormed)
            FUZZ_CHECK(parsed.pixels[i] == data[1 + i], what);
    }
    return 0;
}
