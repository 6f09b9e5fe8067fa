// One downloaded record on any text: the first byte picks x and y or x, y, z1 and z2, and
// whether the rest is taken as it stands or as the digits and value characters of a record laid
// out as the readout sends it. Every reading has its 12-character time field and its two or four
// 8-character value fields, at most; reading the same reply with and without z agrees on x and
// y. A record whose time is accepted is that time digit for digit (year 2000 to 2099, no zone),
// and written out again it reads back to the same time and values. A well-formed record reads
// back to exactly what it was made of, its time accepted exactly when the digits spell a date
// and time that exist.
#include "fuzzcheck.h"
#include "ops/commands.h"

#include <QDate>
#include <QTime>

using namespace velmora;

namespace {

// ":", the address, the record code and the slot in front of the fields; "FF" and CR LF
// behind them.
const QString kHead = QStringLiteral(":05240012");
const QString kTail = QStringLiteral("FF\r\n");
constexpr int kTimeWidth = 12;
constexpr int kValueWidth = 8;
const QString kTimeFormat = QStringLiteral("yyMMddHHmmss");

struct Made
{
    QString reply;
    QString timeField;
    QStringList values;
};

// A record as the readout sends it, its time digits and value characters taken from `data`.
Made wellFormed(const uint8_t *data, size_t size, int valueCount)
{
    Made made;
    size_t at = 0;
    const auto next = [&] { return at < size ? data[at++] : uint8_t(0); };
    for (int i = 0; i < kTimeWidth; ++i)
        made.timeField += QLatin1Char(char('0' + next() % 10));
    for (int v = 0; v < valueCount; ++v) {
        QString field;
        for (int i = 0; i < kValueWidth; ++i)
            field += QLatin1Char(char(' ' + next() % 95));
        made.values << field;
    }
    made.reply = kHead + made.timeField + made.values.join(QString()) + kTail;
    return made;
}

bool spellsTime(const QString &digits)
{
    const auto pair = [&](int i) { return digits.mid(2 * i, 2).toInt(); };
    return QDate::isValid(2000 + pair(0), pair(1), pair(2)) &&
           QTime::isValid(pair(3), pair(4), pair(5));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const bool withZ = data[0] & 1;
    const bool makeWellFormed = data[0] & 2;
    const int valueCount = withZ ? 4 : 2;
    const Made made = makeWellFormed ? wellFormed(data + 1, size - 1, valueCount) : Made{};
    const QString reply = makeWellFormed ? made.reply : fuzzText(data + 1, size - 1);
    const QString what = reply.left(80);

    const commands::RecordReply read = commands::readRecord(reply, withZ);
    FUZZ_CHECK(read.timeField.size() <= kTimeWidth, what);
    FUZZ_CHECK(read.values.size() == valueCount, what);
    for (const QString &value : read.values)
        FUZZ_CHECK(value.size() <= kValueWidth, what);

    const commands::RecordReply other = commands::readRecord(reply, !withZ);
    FUZZ_CHECK(other.timeField == read.timeField && other.time == read.time, what);
    FUZZ_CHECK(other.values.mid(0, 2) == read.values.mid(0, 2), what);

    if (read.time.isValid()) {
        FUZZ_CHECK(read.time.timeSpec() == Qt::UTC, what);
        FUZZ_CHECK(read.time.date().year() >= 2000 && read.time.date().year() <= 2099, what);
        FUZZ_CHECK(read.time.toString(kTimeFormat) == read.timeField, what);
        bool full = true;
        for (const QString &value : read.values)
            full = full && value.size() == kValueWidth;
        if (full) {
            const QString again =
                kHead + read.time.toString(kTimeFormat) + read.values.join(QString()) + kTail;
            const commands::RecordReply reread = commands::readRecord(again, withZ);
            FUZZ_CHECK(reread.time == read.time && reread.values == read.values, what);
        }
    }

    if (makeWellFormed) {
        FUZZ_CHECK(read.timeField == made.timeField, what);
        FUZZ_CHECK(read.values == made.values, what);
        FUZZ_CHECK(read.time.isValid() == spellsTime(made.timeField), what);
    }
    return 0;
}
