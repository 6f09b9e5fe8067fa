// The calibration window's measuring reply on any text: the first byte picks the direction
// ("X", "Y", "Z", or "x", which is none). A reply that is taken is 27 or 29 characters long and
// gives one value (two for Z, Z1 before Z2), each the reply's eight characters at its place as
// they stand, so printable ASCII, that a table cell stores as a finite single-precision number:
// the one the number rule reads there, whose cell text stores the same number again. A value
// written as the readout writes it ("+024.295") formats back from the number stored. The
// reading of one reply is the same every time.
#include "calibration/calibrationreplies.h"
#include "calibration/calibrationtable.h"
#include "fuzzcheck.h"
#include "link/numbers.h"
#include "link/printable.h"

#include <QRegularExpression>

#include <cfloat>
#include <cmath>

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    static const QString kDirections[] = {QStringLiteral("X"), QStringLiteral("Y"),
                                          QStringLiteral("Z"), QStringLiteral("x")};
    const QString direction = kDirections[data[0] % 4];
    const QString reply = fuzzText(data + 1, size - 1);
    const QStringList values = calibrationReadingValues(reply, direction);
    // Built only for a broken property's message.
    const auto what = [&] {
        return direction + QStringLiteral(": ") + printableReplyText(reply) +
               QStringLiteral(" -> ") + values.join(QLatin1Char('|'));
    };

    FUZZ_CHECK(calibrationReadingValues(reply, direction) == values, what());
    if (values.isEmpty())
        return 0;
    FUZZ_CHECK(reply.size() == 27 || reply.size() == 29, what());
    FUZZ_CHECK(direction != QLatin1String("x"), what());
    const QList<int> places = direction == QLatin1String("X")   ? QList<int>{8}
                              : direction == QLatin1String("Y") ? QList<int>{16}
                                                                : QList<int>{8, 16};
    FUZZ_CHECK(values.size() == places.size(), what());

    static const QRegularExpression readoutText(QStringLiteral("^[+-]\\d{3}\\.\\d{3}$"));
    for (int i = 0; i < values.size(); ++i) {
        const QString &value = values[i];
        FUZZ_CHECK(value == reply.mid(places[i] - 1, 8) && value.size() == 8, what());
        FUZZ_CHECK(printableReplyText(value) == value, what());

        QVariant stored;
        FUZZ_CHECK(calibrationCellValue(value, &stored) && !stored.isNull(), what());
        const double number = stored.toDouble();
        FUZZ_CHECK(std::isfinite(number) && std::fabs(number) <= FLT_MAX, what());
        FUZZ_CHECK(double(float(number)) == number, what());
        FUZZ_CHECK(float(leadingNumber(value)) == float(number),
                   what() + QStringLiteral(" read as %1").arg(leadingNumber(value), 0, 'g', 17));

        QVariant again;
        const QString shown = calibrationCellText(stored);
        FUZZ_CHECK(calibrationCellValue(shown, &again) && again.toDouble() == number,
                   what() + QStringLiteral(" shown as ") + shown);
        // Minus zero is stored as zero and written "+000.000".
        if (readoutText.match(value).hasMatch() && value != QLatin1String("-000.000"))
            FUZZ_CHECK(FormatSigned(number) == value,
                       what() + QStringLiteral(" formats as ") + FormatSigned(number));
    }
    return 0;
}
