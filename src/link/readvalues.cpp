// The value query: X and Y with one command and, on the three-direction instrument, Z with a
// second, turned into the line the reading list shows.
#include "link/readvalues.h"

#include "link/linenote.h"
#include "link/link.h"
#include "link/printable.h"
#include "link/timedreply.h"

#include <QElapsedTimer>

#include <optional>

namespace velmora {

namespace {

// The pauses the reading makes after a reply: before the Z query, and before it returns.
constexpr double kPauseBeforeZ = 0.2;
constexpr double kPauseAtEnd = 0.1;
// A reply is taken at its 29th character; a longer one (bytes in front of it, or after it)
// brings more characters while the pause that follows runs, so the whole pause looks for
// them: on a loaded machine they may come well after the 29th.
// Sends the query and takes the reply as soon as 29 characters are there (or all that came
// when the time ran out). The reply is judged by the caller once the reading knows it whole.
QString queryValues(Link &link, const QString &address, const QString &body)
{
    link.discardInput();
    link.sendFrame(Frame(address, body));
    return takeReplyWithin(link, kValueReplyWaitSeconds, kValueReplyLength);
}

// The traffic's verdict on a value reply as the reading takes it: complete only when the
// reading gets its fields from it.
void judgeValueReply(Link &link, const QString &reply)
{
    const bool ok = readValueReply(reply).has_value();
    link.addVerdict(
        [&] {
            const int length = int(reply.size());
            return ok || length != kValueReplyLength
                       ? verdicts::lengthVerdict(length, kValueReplyLength)
                       : verdicts::notAValueReply();
        },
        !ok);
}

// The pause after a reply of 29 characters: whatever arrives while it runs belongs to a longer
// reply and is added to it, so the reply is judged as long as it came; otherwise it lasts
// `seconds`. True when the reply grew.
bool pauseAfterReply(Link &link, QString &reply, double seconds)
{
    QElapsedTimer paused;
    paused.start();
    bool grew = false;
    for (double left; (left = seconds - double(paused.elapsed()) / 1000.0) > 0;) {
        if (!link.WaitForInput(left, 1))
            break;
        reply += link.Input(0);
        grew = true;
    }
    return grew;
}

// The fields as the list shows them: the readout's bytes, with those a screen or terminal
// cannot show as they are masked.
QString shown(const QString &field)
{
    return printableReplyText(field);
}

QString zPart(const ValueReading &reading)
{
    if (isUserEdition())
        return QStringLiteral("Z: ") + (reading.zFailed ? kValueFieldError : shown(reading.z1));
    if (reading.zFailed)
        return QStringLiteral("Z1: ") + kValueFieldError + QStringLiteral("  Z2: ") +
               kValueFieldError + QStringLiteral("  ");
    return QStringLiteral("Z1: ") + shown(reading.z1) + QStringLiteral("  Z2: ") +
           shown(reading.z2) + QStringLiteral("  ");
}

// Fills `first` and `second` with the fields of a value reply; false when it has none.
bool takeFields(const QString &reply, QString *first, QString *second)
{
    const std::optional<ValueFields> fields = readValueReply(reply);
    if (!fields)
        return false;
    *first = fields->first;
    *second = fields->second;
    return true;
}

// The reading of a failed X/Y reply. A disturbed line is no reply error: the list says what
// happened on the line instead.
ValueReading failedReading(const Link &link, const QString &xy)
{
    ValueReading failed = valueReading(xy, false, QString());
    if (link.lineDisturbed())
        failed.line = QStringLiteral(" ") + withLineNote(link, QString());
    else if (link.sentTextCameBack())
        failed.note = echoSeenText();
    return failed;
}

} // namespace

ValueReading valueReading(const QString &xyReply, bool hasZ, const QString &zReply)
{
    ValueReading reading;
    if (!takeFields(xyReply, &reading.x, &reading.y)) {
        reading.line = kValueCommErrorLine;
        return reading;
    }
    reading.line = QStringLiteral("  X: ") + shown(reading.x) + QStringLiteral("  Y: ") +
                   shown(reading.y) + QStringLiteral("  ");
    reading.ok = true;
    if (hasZ) {
        reading.zFailed = !takeFields(zReply, &reading.z1, &reading.z2);
        reading.ok = !reading.zFailed;
        reading.line += zPart(reading);
    }
    return reading;
}

bool answersValueQuery(Link &link, const QString &addressText)
{
    const QString reply = queryValues(link, addressText, kReadXYBody);
    if (reply.isEmpty()) {
        // What the look hoped for: nobody at the address.
        link.addExpectedSilence(verdicts::addressFree());
        return false;
    }
    judgeValueReply(link, reply);
    return true;
}

double readValuesSeconds(bool hasZ, bool answered)
{
    const double send = Link::sendSeconds(Frame::lengthWithBody(int(kReadXYBody.size())));
    // A reply is taken at its 29th character; the look for a stray 30th is part of the pause.
    const double reply = kValueReplyLength * kCharacterSeconds;
    if (!hasZ)
        return answered ? send + reply + kPauseAtEnd : send + kValueReplyWaitSeconds;
    // X and Y answered, Z not: the longest reading of the three-direction instrument.
    const double zReply = answered ? reply : kValueReplyWaitSeconds;
    return send + reply + kPauseBeforeZ + send + zReply + kPauseAtEnd;
}

ValueReading ReadValues(Link &link, const Instrument &instrument, int address)
{
    const QString addressText = QString::number(address);
    QString xy = queryValues(link, addressText, kReadXYBody);
    // A failed X/Y reply ends the reading at once: nothing more is sent or discarded.
    if (xy.size() != kValueReplyLength) {
        judgeValueReply(link, xy);
        return failedReading(link, xy);
    }
    const bool hasZ = instrument.hasZ();
    const bool grew = pauseAfterReply(link, xy, hasZ ? kPauseBeforeZ : kPauseAtEnd);
    // Judged with what the pause added: a reply that grew is a longer one, and fails.
    judgeValueReply(link, xy);
    if (grew)
        return failedReading(link, xy);
    QString z;
    if (hasZ) {
        z = queryValues(link, addressText, kReadZBody);
        // A Z reply that failed already, or that a character more cut the pause short for,
        // is followed by the whole pause.
        if (z.size() != kValueReplyLength || pauseAfterReply(link, z, kPauseAtEnd))
            link.WaitForInput(kPauseAtEnd, 0);
        judgeValueReply(link, z);
    }
    link.discardInput();
    return valueReading(xy, hasZ, z);
}

} // namespace velmora
