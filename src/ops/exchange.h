#pragma once

// The exchange core of the setting windows: a frame as a value (body, reply length, echo
// length, whether the echo is trimmed) and the functions that send frames to a readout, take
// their replies and test their echoes, with the outcome messages the windows share.
#include "link/translated.h"
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace velmora {

class Link;
class Prompter;

inline const QString kSetOkText = QStringLiteral(QT_TRANSLATE_NOOP("Exchange", "Set OK!"));
// In the language chosen.
inline QString setOkText()
{
    return translated("Exchange", kSetOkText);
}
inline const QString kSetFailedText = QStringLiteral(QT_TRANSLATE_NOOP("Exchange", "Set Failed!"));
// In the language chosen.
inline QString setFailedText()
{
    return translated("Exchange", kSetFailedText);
}
inline const QString kCommErrorText = QStringLiteral(QT_TRANSLATE_NOOP("Exchange", "Comm Error"));
// In the language chosen.
inline QString commErrorText()
{
    return translated("Exchange", kCommErrorText);
}

struct SettingFrame
{
    // What follows ":" and the address, up to the closing "FF" included.
    QString body;
    // Characters the reply must have (CR LF included).
    int replyLength = 0;
    // Characters of the frame the reply must repeat; 0: the reply only has to arrive in full.
    int echoLength = 0;
    // Blanks around the reply are stripped before the echo test.
    bool trimmed = false;
    // Input waiting at the port is dropped before the frame goes out.
    bool discardFirst = true;
    // When set, the body is made at the moment the frame is sent (the clock frame carries the
    // time of sending, not of building).
    std::function<QString()> bodyWhenSent;
    // The reply's length on instrument types 1 to 4, where it differs between them (the frame
    // is built for a type whose length is replyLength); empty when every type answers with
    // replyLength.
    QList<int> replyLengthByType;
    // Above 0: the reply is taken by time. The frame waits this long for replyLength
    // characters (the whole time when replyLength is 0) and takes all that came; a reply of
    // another length than replyLength or shortestReplyLength counts as missing.
    double replyWaitSeconds = 0;
    // With replyWaitSeconds: a shorter length the reply may also have (0: none).
    int shortestReplyLength = 0;

    SettingFrame withoutDiscard() const
    {
        SettingFrame frame = *this;
        frame.discardFirst = false;
        return frame;
    }
};

enum class ExchangeFailure {
    None,
    NoReply, // fewer characters than the reply length arrived in time
    NoEcho   // the reply does not repeat the frame
};

struct Exchange
{
    ExchangeFailure failure = ExchangeFailure::None;
    // The frame sent, CR LF included.
    QString frame;
    // What arrived (all of the reply length when it arrived in full; all that waited when the
    // reply is taken by time).
    QString reply;
    // When a reply fell short with the length another instrument type answers with: the line
    // that says so (instrumentTypeHint()); "" otherwise.
    QString typeHint;

    bool ok() const { return failure == ExchangeFailure::None; }
    bool replied() const { return failure != ExchangeFailure::NoReply; }
};

// "the reply fits instrument type 1: check the Instrument Type" when `arrived` has the length
// the frame's reply has on an instrument type other than the one the frame was built for (the
// frame's own replyLength; the lowest such type is named); "" otherwise.
QString instrumentTypeHint(const SettingFrame &frame, const QString &arrived);

// After a reply of the frame's own length that does not end as a line ends (CR LF), when
// another instrument type answers the frame with a longer reply: waits a short time for the
// characters that reply still has to bring. When they come and end the line, they are taken
// with the reply, and the exchange fails as a reply of the wrong length, with the hint that
// names the type it fits; false then. True otherwise, the exchange left as it was (characters
// taken to look are dropped: the reply was broken already).
bool replyEndsAtItsLength(Link &link, const SettingFrame &frame, Exchange &exchange);

// Sends one frame to the readout at addressText and tests its reply.
Exchange runFrame(Link &link, const QString &addressText, const SettingFrame &frame);

struct FrameRun
{
    // Index of the frame that failed, -1 when every frame passed.
    int failedAt = -1;
    ExchangeFailure failure = ExchangeFailure::None;
    // One per frame sent, the failed one last.
    QList<Exchange> exchanges;

    bool ok() const { return failedAt < 0; }
};

// Sends the frames in order and stops at the first whose reply is missing, short or does not
// echo; nothing after it is sent.
FrameRun runFrames(Link &link, const QString &addressText, const QList<SettingFrame> &frames);

// "Comm Error", and the exchange's instrument type line under it when it has one.
QString commErrorText(const Exchange &exchange);

// How the setting windows report a set: "Comm Error" when the reply is missing or short,
// "Set Failed!" when it does not echo, "Set OK!" when it does. True for "Set OK!".
bool reportSet(const Exchange &exchange, Prompter &prompter);

// A query's first test: true when its reply arrived in full, otherwise shows "Comm Error".
bool requireReply(const Exchange &exchange, Prompter &prompter);

} // namespace velmora
