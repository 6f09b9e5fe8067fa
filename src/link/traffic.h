#pragma once

// The one observer of the bus traffic: the link reports every step of its work to it (a frame
// sent, characters received, input discarded, a wait ended, the port opened, closed or lost) and
// the operation that owns an exchange adds its verdict. A link without an observer reports
// nothing and builds nothing for it.
#include <QList>
#include <QString>
#include <QtGlobal>

namespace velmora {

// How a wait for input ended. With the echo taken off a wait also ends when a character of the
// echo came back different (Disturbed) or when a reply came where the echo was due (NoEcho).
enum class WaitEnd { Complete, TimedOut, PortLost, Disturbed, NoEcho };

// The fixed line settings of every port, as the traffic shows them.
inline const QString kLineSettingsText = QStringLiteral("9600,N,8,1");

class TrafficObserver
{
public:
    virtual ~TrafficObserver() = default;

    virtual void portOpened(const QString &name, const QString &settings) = 0;
    // `lost` when the port failed (a pulled adapter); otherwise it was closed on purpose.
    virtual void portClosed(const QString &reason, bool lost) = 0;
    // A frame as it went out, with the times (milliseconds since the epoch) of its first and
    // last character.
    virtual void frameSent(const QString &text, qint64 firstMs, qint64 lastMs) = 0;
    // Characters taken from the port, as they come.
    virtual void received(const QString &characters) = 0;
    // Input that was waiting and was dropped before a frame.
    virtual void discarded(const QString &characters) = 0;
    // A wait for input ended, after `waitedMs`.
    virtual void waitEnded(WaitEnd end, qint64 waitedMs) = 0;
    // The owner's judgement of the exchange in flight ("echo as expected", "short reply: 18 of
    // 29 characters"); `failure` when it did not pass.
    virtual void verdict(const QString &text, bool failure) = 0;
    // The owner hoped for no reply and got none (a look whether an address is free): the wait
    // that timed out is what it wanted, no failure.
    virtual void silenceExpected(const QString &text) { verdict(text, false); }
};

// The verdict texts, one place for each.
namespace verdicts {
// Every verdict text here as its source, with %1, %2 where its numbers go ("TrafficVerdict").
QList<const char *> sources();
QString echoAsExpected();
QString replyComplete(int length);
QString wrongEchoAt(int character);
QString shortReply(int received, int expected);
QString noReply();
// No readout answered at an address that was to be free.
QString addressFree();
QString refusedInput();
// A reply of the value reply's length that is not one.
QString notAValueReply();
// The verdict on a reply that must have `expected` characters: complete, none, short or long.
QString lengthVerdict(int received, int expected);
// The first character (counted from 1) where `reply` differs from `expected` within the first
// `n`; n + 1 when they agree (a reply shorter than n differs where it ends).
int firstDifference(const QString &reply, const QString &expected, int n);
} // namespace verdicts

} // namespace velmora
