// The value query: X and Y with one command and, on the three-direction instrument, Z with a
// second, turned into the line the reading list shows.
#include "link/readvalues.h"

#include "link/link.h"
#include "link/printable.h"

namespace velmora {

namespace {

constexpr double kValueReplyWait = 1.5;
// About three character times at 9600 baud: a reply with bytes in front of it is complete to
// 29 characters before its last ones arrive, so a short look for more tells it from a good one.
constexpr double kLongerReplyLook = 0.003;

QString queryValues(Link &link, const QString &address, const QString &body)
{
    link.discardInput();
    link.sendFrame(address, body);
    if (link.WaitForInput(kValueReplyWait, kValueReplyLength))
        link.WaitForInput(kLongerReplyLook, kValueReplyLength + 1);
    const QString reply = link.Input(0);
    judgeReplyLength(link, int(reply.size()), kValueReplyLength);
    return reply;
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

} // namespace

bool parseValueReply(const QString &reply, QString *first, QString *second)
{
    if (reply.size() != kValueReplyLength)
        return false;
    *first = reply.mid(kValueFirstAt - 1, kValueFieldWidth);
    *second = reply.mid(kValueSecondAt - 1, kValueFieldWidth);
    return true;
}

ValueReading valueReading(const QString &xyReply, bool hasZ, const QString &zReply)
{
    ValueReading reading;
    if (!parseValueReply(xyReply, &reading.x, &reading.y)) {
        reading.line = kValueCommErrorLine;
        return reading;
    }
    reading.line = QStringLiteral("  X: ") + shown(reading.x) + QStringLiteral("  Y: ") +
                   shown(reading.y) + QStringLiteral("  ");
    reading.ok = true;
    if (hasZ) {
        reading.zFailed = !parseValueReply(zReply, &reading.z1, &reading.z2);
        reading.ok = !reading.zFailed;
        reading.line += zPart(reading);
    }
    return reading;
}

bool answersValueQuery(Link &link, const QString &addressText)
{
    return !queryValues(link, addressText, kReadXYBody).isEmpty();
}

ValueReading ReadValues(Link &link, int address)
{
    const QString addressText = QString::number(address);
    const QString xy = queryValues(link, addressText, kReadXYBody);
    // A failed X/Y reply ends the reading at once: nothing more is sent or discarded.
    if (xy.size() != kValueReplyLength)
        return valueReading(xy, false, QString());
    const bool hasZ = link.instrument().hasZ();
    QString z;
    if (hasZ) {
        link.WaitForInput(0.2, 0);
        z = queryValues(link, addressText, kReadZBody);
    }
    link.WaitForInput(0.1, 0);
    link.discardInput();
    return valueReading(xy, hasZ, z);
}

} // namespace velmora
