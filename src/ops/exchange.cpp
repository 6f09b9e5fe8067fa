// Sending setting frames, taking their replies and testing their echoes.
#include "ops/exchange.h"

#include "link/link.h"
#include "link/printable.h"
#include "link/prompter.h"
#include "link/timedreply.h"
#include "ops/messagetext.h"
#include <QCoreApplication>

namespace velmora {

QString instrumentTypeHint(const SettingFrame &frame, const QString &arrived)
{
    for (int type = 1; type <= frame.replyLengthByType.size(); ++type) {
        if (frame.replyLengthByType.at(type - 1) != frame.replyLength &&
            frame.replyLengthByType.at(type - 1) == arrived.size())
            return QCoreApplication::translate(
                       "Exchange", "the reply fits instrument type %1: check the Instrument Type")
                .arg(type);
    }
    return QString();
}

bool replyEndsAtItsLength(Link &link, const SettingFrame &frame, Exchange &exchange)
{
    // Long enough for the next character on a loaded machine or behind a USB adapter's latency;
    // a longer reply's characters follow each other without a gap.
    constexpr double kLookSeconds = 0.1;
    static const QString kLineEnd = QStringLiteral("\r\n");
    // A reply that ends as a line ends is the frame's own: nothing to look for, no pause.
    if (!exchange.ok() || exchange.reply.size() != frame.replyLength ||
        exchange.reply.endsWith(kLineEnd))
        return true;
    for (int type = 1; type <= frame.replyLengthByType.size(); ++type) {
        const int missing = frame.replyLengthByType.at(type - 1) - frame.replyLength;
        if (missing <= 0)
            continue;
        if (!link.WaitForInput(Link::receiveSeconds(missing) + kLookSeconds, missing))
            return true;
        // Only the characters the longer reply still had to bring: a line that streams on keeps
        // the rest.
        const QString longer = exchange.reply + link.Input(missing);
        if (!longer.endsWith(kLineEnd))
            return true;
        exchange.reply = longer;
        exchange.failure = ExchangeFailure::NoReply;
        exchange.typeHint = instrumentTypeHint(frame, exchange.reply);
        judgeReplyLength(link, int(exchange.reply.size()), frame.replyLength);
        return false;
    }
    return true;
}

QString commErrorText(const Exchange &exchange)
{
    if (exchange.typeHint.isEmpty())
        return commErrorText();
    return joinLines({commErrorText(), exchange.typeHint});
}
namespace {

// What the exchange's owner concluded, for whoever watches the bus traffic.
void addVerdict(Link &link, const SettingFrame &frame, const Exchange &result)
{
    // The lambda holds references to the frame and the result, so it must run while both still
    // exist.
    link.addVerdict(
        [&] {
            // A missing reply is judged first, since its echo was never tested.
            if (result.failure == ExchangeFailure::NoReply)
                return verdicts::lengthVerdict(int(result.reply.size()), frame.replyLength);
            if (frame.echoLength <= 0)
                return verdicts::replyComplete(int(result.reply.size()));
            if (result.failure == ExchangeFailure::NoEcho) {
                // Trimmed under the same condition as in runFrame(), so the position reported
                // belongs to the text that failed the test.
                const QString reply = frame.trimmed ? trimBlanks(result.reply) : result.reply;
                return verdicts::wrongEchoAt(
                    verdicts::firstDifference(reply, result.frame, frame.echoLength));
            }
            return verdicts::echoAsExpected();
        },
        !result.ok());
}

} // namespace

namespace {

// Sends the frame and takes its reply by time; true when it has a length the frame accepts.
bool takeTimedReply(Link &link, const Frame &sent, const SettingFrame &frame, QString *reply)
{
    if (frame.discardFirst)
        link.discardInput();
    link.sendFrame(sent);
    *reply =
        takeReplyWithin(link, frame.replyWaitSeconds, frame.replyLength, frame.shortestReplyLength);
    return frame.replyLength == 0 || reply->size() == frame.replyLength ||
           (frame.shortestReplyLength > 0 && reply->size() == frame.shortestReplyLength);
}

} // namespace

Exchange runFrame(Link &link, const QString &addressText, const SettingFrame &frame)
{
    const Frame sent(addressText, frame.bodyWhenSent ? frame.bodyWhenSent() : frame.body);
    Exchange result;
    result.frame = sent.text();
    bool arrived = false;
    if (frame.replyWaitSeconds > 0) {
        arrived = takeTimedReply(link, sent, frame, &result.reply);
    } else {
        Received received = link.exchange(sent, frame.replyLength, frame.discardFirst);
        result.reply = std::move(received.text);
        arrived = received.complete;
    }
    if (!arrived) {
        result.failure = ExchangeFailure::NoReply;
        result.typeHint = instrumentTypeHint(frame, result.reply);
    } else if (frame.echoLength > 0) {
        const QString reply = frame.trimmed ? trimBlanks(result.reply) : result.reply;
        if (!EchoMatches(reply, result.frame, frame.echoLength))
            result.failure = ExchangeFailure::NoEcho;
    }
    // A collecting frame (the search) has no reply of a length to judge: its answers are the
    // verdict, line by line.
    if (frame.replyLength > 0 || frame.echoLength > 0)
        addVerdict(link, frame, result);
    return result;
}

// Sends the frames in order and stops at the first failure; frames already sent are not undone. If
// the second of three fails, the run holds two exchanges and failedAt is 1.
FrameRun runFrames(Link &link, const QString &addressText, const QList<SettingFrame> &frames)
{
    FrameRun run;
    for (int i = 0; i < frames.size(); ++i) {
        run.exchanges.append(runFrame(link, addressText, frames.at(i)));
        if (!run.exchanges.last().ok()) {
            run.failedAt = i;
            run.failure = run.exchanges.last().failure;
            break;
        }
    }
    return run;
}

bool reportSet(const Exchange &exchange, Prompter &prompter)
{
    switch (exchange.failure) {
    case ExchangeFailure::NoReply:
        prompter.message(commErrorText(exchange));
        return false;
    case ExchangeFailure::NoEcho:
        prompter.message(setFailedText());
        return false;
    case ExchangeFailure::None:
        break;
    }
    prompter.message(setOkText());
    return true;
}

// Stays silent when a reply came, so the caller can go on to read it.
bool requireReply(const Exchange &exchange, Prompter &prompter)
{
    if (exchange.replied())
        return true;
    prompter.message(commErrorText(exchange));
    return false;
}

} // namespace velmora
