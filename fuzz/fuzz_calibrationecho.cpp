// The echo of a calibration download on any reply: the first byte picks the command code (X,
// Y, Z1, Z2) and one of two frames sent. A reply's values are read only when it has the frame's
// length (187 or 189), and an echo that agrees has that length and 22 finite values, each less
// than 0.01 from the one sent and so within the 8-character field. Where every field of the
// reply is written as the frame writes them ("+001.512"), the judgement is the one of exact
// thousandths (a difference of 10 or more fails, 0.010 exactly included) and each value formats
// back to its field; the frame itself always agrees. Reading and judging are the same every
// time.
#include "calibration/calibrationreplies.h"
#include "fuzzcheck.h"
#include "link/numbers.h"
#include "link/printable.h"
#include "ops/commands.h"

#include <cmath>
#include <cstring>

using namespace velmora;

namespace {

constexpr int kValues = commands::kCalibrationFrameValues;
const QString kCodes[] = {QStringLiteral("6111"), QStringLiteral("6311"), QStringLiteral("780111"),
                          QStringLiteral("781111")};

// The values sent, in thousandths: a spread with the field's ends, and the tests' table
// (measured at rule + 0.012, rule at 1.5 per row).
const int kSentA[kValues] = {12,     0, 1512,   1500,    -500,  -1,     999999,  -999999,
                             123456, 5, 10,     -10,     0,     999990, -999990, 42,
                             1000,   7, 250000, -250000, 99999, 100000};
const int kSentB[kValues] = {12,    0,     1512,  1500,  3012,  3000, 4512,  4500,
                             6012,  6000,  7512,  7500,  9012,  9000, 10512, 10500,
                             12012, 12000, 13512, 13500, 15012, 15000};

// The thousandths of a field written "+ddd.ddd" or "-ddd.ddd"; false for any other text.
bool thousandths(const QString &field, int *value)
{
    if (field.size() != 8 || (field[0] != QLatin1Char('+') && field[0] != QLatin1Char('-')) ||
        field[4] != QLatin1Char('.'))
        return false;
    int magnitude = 0;
    for (int i : {1, 2, 3, 5, 6, 7}) {
        if (field[i] < QLatin1Char('0') || field[i] > QLatin1Char('9'))
            return false;
        magnitude = magnitude * 10 + (field[i].unicode() - '0');
    }
    *value = field[0] == QLatin1Char('-') ? -magnitude : magnitude;
    return true;
}

// The frame sent for a code and a table of values, built once.
const QString &frameSent(int code, bool tableB)
{
    static QString frames[4][2];
    QString &frame = frames[code][tableB];
    if (frame.isEmpty()) {
        const int *sent = tableB ? kSentB : kSentA;
        QStringList fields;
        for (int j = 0; j < kValues; ++j)
            fields << FormatSigned(sent[j] / 1000.0);
        frame = QStringLiteral(":05") + commands::calibrationPointsBody(kCodes[code], fields) +
                QStringLiteral("\r\n");
    }
    return frame;
}

bool sameNumbers(const QList<double> &a, const QList<double> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (std::memcmp(&a[i], &b[i], sizeof(double)) != 0)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QString &code = kCodes[data[0] % 4];
    const int *sent = data[0] & 4 ? kSentB : kSentA;
    const QString &frame = frameSent(data[0] % 4, data[0] & 4);
    const int length = code.size() == 4 ? 187 : 189;
    FUZZ_CHECK(frame.size() == length && commands::calibrationFrameLength(code) == length, frame);

    const QString reply = fuzzText(data + 1, size - 1);
    const QList<double> back = commands::calibrationFrameValues(code, reply);
    const bool agrees = calibrationEchoAgrees(code, frame, reply);
    // Built only for a broken property's message.
    const auto what = [&] {
        return code + QStringLiteral(": ") + printableReplyText(reply) +
               (agrees ? QStringLiteral(" -> agrees") : QStringLiteral(" -> does not agree"));
    };

    FUZZ_CHECK(sameNumbers(commands::calibrationFrameValues(code, reply), back), what());
    FUZZ_CHECK(calibrationEchoAgrees(code, frame, reply) == agrees, what());
    FUZZ_CHECK(back.isEmpty() == (reply.size() != length), what());
    if (reply == frame)
        FUZZ_CHECK(agrees, what());
    if (back.isEmpty()) {
        FUZZ_CHECK(!agrees, what());
        return 0;
    }
    FUZZ_CHECK(back.size() == kValues, what());

    bool allWritten = true;
    bool withinThousandths = true;
    for (int j = 0; j < kValues; ++j) {
        const QString field = reply.mid(commands::calibrationValuePosition(code, j + 1) - 1, 8);
        if (agrees)
            FUZZ_CHECK(std::isfinite(back[j]) && std::fabs(back[j] - sent[j] / 1000.0) < 0.01 &&
                           std::fabs(back[j]) < 1000.01,
                       what() + QStringLiteral(" value %1").arg(j + 1));
        int value = 0;
        if (!thousandths(field, &value)) {
            allWritten = false;
            continue;
        }
        withinThousandths = withinThousandths && std::abs(value - sent[j]) < 10;
        // Minus zero reads as zero and is written "+000.000".
        if (field != QLatin1String("-000.000"))
            FUZZ_CHECK(FormatSigned(back[j]) == field,
                       what() + QStringLiteral(" value %1 formats as ").arg(j + 1) +
                           FormatSigned(back[j]));
    }
    if (allWritten)
        FUZZ_CHECK(agrees == withinThousandths, what());
    return 0;
}
