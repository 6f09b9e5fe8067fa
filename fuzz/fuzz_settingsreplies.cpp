// The settings replies whose fields a message shows, on any reply: the first byte picks the
// clock question or the wire parameters' text (and the edition's form of it). The text is
// printable ASCII but for the CR LF between its lines; the clock shows the reply's date and
// time fields (masked) in their places; the wire text shows diameter and permitted error as
// one-decimal numbers within half a tenth of their two-digit fields read as tenths.
#include "fuzzcheck.h"
#include "link/numbers.h"
#include "link/printable.h"
#include "ops/commands.h"
#include "settings/clocksetting.h"
#include "settings/wireparameters.h"

#include <QRegularExpression>

#include <cmath>

using namespace velmora;

namespace {

bool printableLines(const QString &text)
{
    QString lines = text;
    lines.remove(QStringLiteral("\r\n"));
    return printableReplyText(lines) == lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QString reply = fuzzText(data + 1, size - 1);
    if (data[0] & 1) {
        const QString text = clockQuestion(reply);
        FUZZ_CHECK(printableLines(text), reply);
        const QString shown = QStringLiteral("Current time is 20") +
                              printableReplyText(commands::readClock(reply).at(0)) +
                              QLatin1Char('-');
        FUZZ_CHECK(text.startsWith(shown), reply + QStringLiteral(" -> ") + text);
        FUZZ_CHECK(text.endsWith(QStringLiteral("?")), text);
        return 0;
    }
    const bool userEdition = data[0] & 2;
    const QString text = wireQueryText(reply, userEdition);
    FUZZ_CHECK(printableLines(text), reply);
    static const QRegularExpression numbers(QStringLiteral(
        "^Diameter and permitted Error is set as (-?\\d+\\.\\d)mm, (-?\\d+\\.\\d)mm\\r\\n"));
    const QRegularExpressionMatch match = numbers.match(text);
    FUZZ_CHECK(match.hasMatch(), reply + QStringLiteral(" -> ") + text);
    const commands::WireReply fields = commands::readWire(reply);
    const double diameter = leadingNumber(fields.diameterTenths) / 10.0;
    const double error = leadingNumber(fields.errorTenths) / 10.0;
    FUZZ_CHECK(std::fabs(match.captured(1).toDouble() - diameter) <= 0.05 + 1e-6, text);
    FUZZ_CHECK(std::fabs(match.captured(2).toDouble() - error) <= 0.05 + 1e-6, text);
    if (userEdition)
        FUZZ_CHECK(text.size() == match.capturedLength(0), text);
    return 0;
}
