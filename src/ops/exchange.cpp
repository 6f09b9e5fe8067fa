// Sending setting frames, taking their replies and testing their echoes.
#include "ops/exchange.h"

#include "link/link.h"
#include "link/printable.h"
#include "link/prompter.h"
#include "ops/messagetext.h"

namespace velmora {

QString instrumentTypeHint(const SettingFrame &frame, const QString &arrived, int chosenType)
{
    for (int type = 1; type <= frame.replyLengthByType.size(); ++type) {
        if (type != chosenType && frame.replyLengthByType.at(type - 1) != frame.replyLength &&
            frame.replyLengthByType.at(type - 1) == arrived.size())
            return QStringLiteral("the reply fits instrument type %1: check the Instrument Type")
                .arg(type);
    }
    return QString();
}

QString commErrorText(const Exchange &exchange)
{
    if (exchange.typeHint.isEmpty())
        return kCommErrorText;
    return joinLines({kCommErrorText, exchange.typeHint});
}
namespace {

// What the exchange's owner concluded, for whoever watches the bus traffic.
void addVerdict(Link &link, const SettingFrame &frame, const Exchange &result)
{
    link.addVerdict(
        [&] {
            if (result.failure == ExchangeFailure::NoReply)
                return verdicts::lengthVerdict(int(result.reply.size()), frame.replyLength);
            if (frame.echoLength <= 0)
                return verdicts::replyComplete(int(result.reply.size()));
            if (result.failure == ExchangeFailure::NoEcho) {
                const QString reply = frame.trimmed ? trimBlanks(result.reply) : result.reply;
                return verdicts::wrongEchoAt(
                    verdicts::firstDifference(reply, result.frame, frame.echoLength));
            }
            return verdicts::echoAsExpected();
        },
        !result.ok());
}

} // namespace

Exchange runFrame(Link &link, const QString &addressText, const SettingFrame &frame)
{
    const QString body = frame.bodyWhenSent ? frame.bodyWhenSent() : frame.body;
    Exchange result;
    const bool arrived = link.exchange(addressText, body, frame.replyLength, frame.discardFirst);
    result.frame = link.FrameText;
    result.reply = link.RxBuffer;
    if (!arrived) {
        result.failure = ExchangeFailure::NoReply;
        result.typeHint = instrumentTypeHint(frame, result.reply, link.instrument().type);
    } else if (frame.echoLength > 0) {
        const QString reply = frame.trimmed ? trimBlanks(result.reply) : result.reply;
        if (!EchoMatches(reply, result.frame, frame.echoLength))
            result.failure = ExchangeFailure::NoEcho;
    }
    addVerdict(link, frame, result);
    return result;
}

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
        prompter.message(kSetFailedText);
        return false;
    case ExchangeFailure::None:
        break;
    }
    prompter.message(kSetOkText);
    return true;
}

bool requireReply(const Exchange &exchange, Prompter &prompter)
{
    if (exchange.replied())
        return true;
    prompter.message(commErrorText(exchange));
    return false;
}

} // namespace velmora
