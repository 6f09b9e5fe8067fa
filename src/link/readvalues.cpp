// The value query: X and Y with one command and, on the three-direction instrument, Z with a
// second, turned into the line the reading list shows.
#include "link/readvalues.h"

#include "link/link.h"

namespace velmora {

namespace {

constexpr int kValueReplyLength = 29;
constexpr double kValueReplyWait = 1.5;
// About three character times at 9600 baud: a reply with bytes in front of it is complete to
// 29 characters before its last ones arrive, so a short look for more tells it from a good one.
constexpr double kLongerReplyLook = 0.003;

// Reply layout of the value query: first value at characters 8 to 15, second at 16 to 23.
QString firstValue(const QString &reply)
{
    return reply.mid(7, 8);
}
QString secondValue(const QString &reply)
{
    return reply.mid(15, 8);
}

QString queryValues(Link &link, const QString &address, const QString &body)
{
    link.discardInput();
    link.sendFrame(address, body);
    if (link.WaitForInput(kValueReplyWait, kValueReplyLength))
        link.WaitForInput(kLongerReplyLook, kValueReplyLength + 1);
    // The reply is left where the frame was, as the calibration grid reads it from there.
    link.FrameText = link.Input(0);
    return link.FrameText;
}

} // namespace

QString ReadValues(Link &link, int address)
{
    const QString addressText = QString::number(address);
    const QString xy = queryValues(link, addressText, QStringLiteral("2101FF"));
    if (xy.size() != kValueReplyLength)
        return QStringLiteral(" CommError");

    QString result = QStringLiteral("  X: ") + firstValue(xy) + QStringLiteral("  Y: ") +
                     secondValue(xy) + QStringLiteral("  ");
    if (link.InstrumentType == 3) {
        link.WaitForInput(0.2, 0);
        const QString z = queryValues(link, addressText, QStringLiteral("2102FF"));
        if (isUserEdition())
            result += QStringLiteral("Z: ") + firstValue(z);
        else
            result += QStringLiteral("Z1: ") + firstValue(z) + QStringLiteral("  Z2: ") +
                      secondValue(z) + QStringLiteral("  ");
    }
    link.WaitForInput(0.1, 0);
    link.discardInput();
    return result;
}

} // namespace velmora
