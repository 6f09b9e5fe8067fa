// Passing a port through while keeping what is taken from it.
#include "snapshot/replytap.h"

#include "link/link.h"

namespace velmora {

// Stands in for a link's port and forwards the calls to the real one, copying the bytes that
// take() returns into a buffer on the way. TappedLink installs the tap when it is built and
// removes it when it is destroyed; in between, takeReplies() hands over the buffer and empties it.
// The real port is held by a guarded pointer, so after its deletion calls do nothing or return
// empty values.
ReplyTap::ReplyTap(Port *inner) : m_inner(inner)
{
    if (inner) {
        connect(inner, &Port::readyRead, this, &Port::readyRead);
        connect(inner, &Port::broken, this, &Port::broken);
    }
}

bool ReplyTap::open(QString *reason)
{
    return m_inner && m_inner->open(reason);
}

void ReplyTap::close()
{
    if (m_inner)
        m_inner->close();
}

bool ReplyTap::isOpen() const
{
    return m_inner && m_inner->isOpen();
}

void ReplyTap::write(const QByteArray &bytes)
{
    if (m_inner)
        m_inner->write(bytes);
}

qint64 ReplyTap::bytesWaiting() const
{
    return m_inner ? m_inner->bytesWaiting() : 0;
}

QByteArray ReplyTap::take(qint64 count)
{
    if (!m_inner)
        return {};
    const QByteArray bytes = m_inner->take(count);
    m_taken += bytes;
    return bytes;
}

void ReplyTap::discardInput()
{
    if (m_inner)
        m_inner->discardInput();
}

QString ReplyTap::name() const
{
    return m_inner ? m_inner->name() : QString();
}

void ReplyTap::pauseReading()
{
    if (m_inner)
        m_inner->pauseReading();
}

void ReplyTap::resumeReading()
{
    if (m_inner)
        m_inner->resumeReading();
}

TappedLink::TappedLink(Link &link)
    : m_link(link), m_port(link.port()), m_tapped(link.port() != nullptr), m_tap(link.port())
{
    if (m_tapped)
        m_link.setPort(&m_tap);
}

TappedLink::~TappedLink()
{
    // Puts the port back only while the link still uses this tap, so a port set in the meantime
    // stays. If the old port was deleted, the link gets null.
    if (m_tapped && m_link.port() == &m_tap)
        m_link.setPort(m_port.data());
}

QString TappedLink::takeReplies()
{
    const QString replies = m_tap.taken();
    m_tap.clear();
    return replies;
}

} // namespace velmora
