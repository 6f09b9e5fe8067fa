// Building a frame from its address and body, and taking apart the characters of one.
#include "link/frame.h"

#include "link/hextext.h"

#include <utility>

namespace velmora {

namespace {

const QString kFrameStart = QStringLiteral(":");
const QString kLineEnd = QStringLiteral("\r\n");
// ":" and the two address digits in front of the body.
constexpr int kHeadLength = 3;

} // namespace

Frame::Frame(int address, QString body, QString text)
    : m_address(address), m_body(std::move(body)), m_text(std::move(text))
{
}

Frame::Frame(const QString &addressText, const QString &body) : m_body(body)
{
    const QString address = HexByte(addressText);
    m_address = hexDigitValue(address.at(0)) * 16 + hexDigitValue(address.at(1));
    m_text = kFrameStart + address + body + kLineEnd;
}

Frame Frame::parse(const QString &characters)
{
    int address = -1;
    if (characters.size() >= kHeadLength && characters.startsWith(kFrameStart)) {
        const int high = hexDigitValue(characters.at(1));
        const int low = hexDigitValue(characters.at(2));
        if (high >= 0 && low >= 0)
            address = high * 16 + low;
    }
    QString body = characters.mid(kHeadLength);
    if (body.endsWith(kLineEnd))
        body.chop(kLineEnd.size());
    return Frame(address, body, characters);
}

int Frame::lengthWithBody(int bodyLength)
{
    return kHeadLength + bodyLength + static_cast<int>(kLineEnd.size());
}

} // namespace velmora
