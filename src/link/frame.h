#pragma once

// One frame of the readouts' protocol as it goes on the line: ":", the address as two
// upper-case hex digits, the body, CR LF. A reply has the same layout. The link builds the
// frames it sends here; the traffic log and the command names take apart here what went on
// the line.
#include <QString>

namespace velmora {

class Frame
{
public:
    // The frame to the readout whose address is typed as `addressText` (decimal, as in an
    // address box: "5" goes as "05", "255", every readout, as "FF").
    Frame(const QString &addressText, const QString &body);

    // The characters of a frame, a reply or whatever came in their place, taken apart. The
    // address is read only where ":" and two hex digits lead; the body is what follows the
    // first three characters in any case, so a frame whose colon or address was garbled still
    // shows which command it carried.
    static Frame parse(const QString &characters);

    // 0..255 (255: every readout); -1 when the characters carry no readable address.
    int address() const { return m_address; }
    // What follows ":" and the address, without the closing CR LF.
    const QString &body() const { return m_body; }
    // The characters as they go on the line.
    const QString &text() const { return m_text; }

    // Characters of a frame whose body has `bodyLength` characters.
    static int lengthWithBody(int bodyLength);

private:
    Frame(int address, QString body, QString text);

    int m_address = -1;
    QString m_body;
    QString m_text;
};

} // namespace velmora
