// The verdict texts the operations add to the bus traffic.
#include "link/traffic.h"

#include <QtGlobal>

namespace velmora::verdicts {

namespace {

// The traffic keeps the verdicts in these words; the Bus Traffic window shows them in the
// language chosen.
constexpr const char *kEchoAsExpected = QT_TRANSLATE_NOOP("TrafficVerdict", "echo as expected");
// The texts are only marked for translation here and stay in these words; %1 and %2 are filled by
// the functions below, so a changed text must keep its markers.
constexpr const char *kReplyComplete =
    QT_TRANSLATE_NOOP("TrafficVerdict", "complete: %1 characters");
constexpr const char *kWrongEchoAt =
    QT_TRANSLATE_NOOP("TrafficVerdict", "wrong echo at character %1");
constexpr const char *kShortReply =
    QT_TRANSLATE_NOOP("TrafficVerdict", "short reply: %1 of %2 characters");
constexpr const char *kShortReplyCut =
    QT_TRANSLATE_NOOP("TrafficVerdict", "short reply: %1 characters");
constexpr const char *kLongReply =
    QT_TRANSLATE_NOOP("TrafficVerdict", "long reply: %1 of %2 characters");
constexpr const char *kNoReply = QT_TRANSLATE_NOOP("TrafficVerdict", "no reply");
constexpr const char *kAddressFree = QT_TRANSLATE_NOOP("TrafficVerdict", "no answer: address free");
constexpr const char *kRefusedInput = QT_TRANSLATE_NOOP("TrafficVerdict", "refused input");
constexpr const char *kNotAValueReply = QT_TRANSLATE_NOOP("TrafficVerdict", "not a value reply");

QString text(const char *source)
{
    // Read as Latin-1, so a source text must stay within those characters.
    return QString::fromLatin1(source);
}

} // namespace

QList<const char *> sources()
{
    // A new verdict constant has to be added here by hand; nothing else ties it to the list.
    return {kEchoAsExpected, kReplyComplete, kWrongEchoAt, kShortReply,   kShortReplyCut,
            kLongReply,      kNoReply,       kAddressFree, kRefusedInput, kNotAValueReply};
}

QString echoAsExpected()
{
    return text(kEchoAsExpected);
}

QString replyComplete(int length)
{
    return text(kReplyComplete).arg(length);
}

QString wrongEchoAt(int character)
{
    return text(kWrongEchoAt).arg(character);
}

QString shortReply(int received, int expected)
{
    // Each arg() fills the lowest marker left, so the order counts: 18 and then 29 gives "short
    // reply: 18 of 29 characters".
    return text(kShortReply).arg(received).arg(expected);
}

QString noReply()
{
    return text(kNoReply);
}

QString addressFree()
{
    return text(kAddressFree);
}

QString refusedInput()
{
    return text(kRefusedInput);
}

QString notAValueReply()
{
    return text(kNotAValueReply);
}

QString lengthVerdict(int received, int expected)
{
    // Tested first, so nothing received is "no reply" even when the expected length is 0 as well.
    if (received == 0)
        return noReply();
    if (received == expected)
        return replyComplete(received);
    // Cut off before its length was known.
    if (expected == 0)
        return text(kShortReplyCut).arg(received);
    // The case of expected 0 must be settled before this: 5 characters would otherwise fall
    // through to "long reply: 5 of 0 characters".
    if (received < expected)
        return shortReply(received, expected);
    return text(kLongReply).arg(received).arg(expected);
}

int firstDifference(const QString &reply, const QString &expected, int n)
{
    for (int i = 0; i < n; ++i) {
        // The length tests stand before at(), which must not be asked past the end. With n = 3,
        // ":2" against ":20" gives 3, the place where the reply ends.
        if (i >= reply.size() || i >= expected.size() || reply.at(i) != expected.at(i))
            return i + 1;
    }
    return n + 1;
}

} // namespace velmora::verdicts
