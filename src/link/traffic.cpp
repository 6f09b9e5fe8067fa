// The verdict texts the operations add to the bus traffic.
#include "link/traffic.h"

namespace velmora::verdicts {

QString echoAsExpected()
{
    return QStringLiteral("echo as expected");
}

QString replyComplete(int length)
{
    return QStringLiteral("complete: %1 characters").arg(length);
}

QString wrongEchoAt(int character)
{
    return QStringLiteral("wrong echo at character %1").arg(character);
}

QString shortReply(int received, int expected)
{
    return QStringLiteral("short reply: %1 of %2 characters").arg(received).arg(expected);
}

QString noReply()
{
    return QStringLiteral("no reply");
}

QString addressFree()
{
    return QStringLiteral("no answer: address free");
}

QString refusedInput()
{
    return QStringLiteral("refused input");
}

QString lengthVerdict(int received, int expected)
{
    if (received == 0)
        return noReply();
    if (received == expected)
        return replyComplete(received);
    // Cut off before its length was known.
    if (expected == 0)
        return QStringLiteral("short reply: %1 characters").arg(received);
    if (received < expected)
        return shortReply(received, expected);
    return QStringLiteral("long reply: %1 of %2 characters").arg(received).arg(expected);
}

int firstDifference(const QString &reply, const QString &expected, int n)
{
    for (int i = 0; i < n; ++i) {
        if (i >= reply.size() || i >= expected.size() || reply.at(i) != expected.at(i))
            return i + 1;
    }
    return n + 1;
}

} // namespace velmora::verdicts
