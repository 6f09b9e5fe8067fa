// The search frame to every readout and the reader of the answers it collects.
#include "ops/commands.h"

#include "link/hextext.h"

#include <bitset>

namespace velmora::commands {

namespace {

constexpr int kHighestSearched = 250;
// An answer begins with ":" and the answering address as two hex digits.
const QChar kAnswerStart = QLatin1Char(':');
constexpr int kAnswerHeadLength = 3;

} // namespace

SettingFrame search(double collectSeconds)
{
    SettingFrame frame{QStringLiteral("01FF"), 0};
    frame.replyWaitSeconds = collectSeconds;
    return frame;
}

QList<int> readSearchAnswers(const QString &collected)
{
    // Answers can arrive in any order (a readout slow to answer, a bus with repeaters); every
    // address that answered is listed once, lowest first.
    std::bitset<kHighestSearched + 1> seen;
    for (qsizetype i = collected.indexOf(kAnswerStart);
         i >= 0 && i + kAnswerHeadLength <= collected.size();
         i = collected.indexOf(kAnswerStart, i + 1)) {
        const int high = hexDigitValue(collected.at(i + 1), true);
        const int low = hexDigitValue(collected.at(i + 2), true);
        if (high < 0 || low < 0)
            continue;
        const int address = high * 16 + low;
        if (address <= kHighestSearched)
            seen.set(static_cast<size_t>(address));
    }
    QList<int> addresses;
    for (int a = 0; a <= kHighestSearched; ++a) {
        if (seen.test(static_cast<size_t>(a)))
            addresses.append(a);
    }
    return addresses;
}

} // namespace velmora::commands
