// The link's side of the bus traffic: the port it is given, closes or loses, the end of its
// waits and the frames it sends, reported to the one observer when there is one.
#include "link/link.h"

#include <QDateTime>

namespace velmora {

void Link::setPort(Port *port)
{
    // A port put in place of an open one is the same device seen through another object (a tap
    // that keeps the replies, and the port again once the tap goes): it was opened once.
    const bool wasOpen = isOpen();
    m_port = port;
    watchPortLoss();
    if (m_traffic && isOpen() && !wasOpen)
        m_traffic->portOpened(port->name(), kLineSettingsText);
}

void Link::closePort(const QString &reason)
{
    if (!isOpen())
        return;
    QObject::disconnect(m_lossWatch);
    m_port->close();
    if (m_traffic)
        m_traffic->portClosed(reason, false);
    watchPortLoss();
}

void Link::setTrafficObserver(TrafficObserver *observer)
{
    m_traffic = observer;
    watchPortLoss();
}

void Link::watchPortLoss()
{
    QObject::disconnect(m_lossWatch);
    if (m_traffic && m_port)
        m_lossWatch = QObject::connect(
            m_port, &Port::broken, m_port,
            [observer = m_traffic](const QString &reason) { observer->portClosed(reason, true); });
}

bool Link::waitEnded(bool complete, qint64 waitedMs)
{
    // A reply that came in place of an echo is shown to its end before the wait is judged.
    if (m_sent.noEcho)
        showUnechoed(true);
    if (!m_traffic)
        return complete;
    WaitEnd end = WaitEnd::Complete;
    if (!complete)
        end = !isOpen()          ? WaitEnd::PortLost
              : m_sent.noEcho    ? WaitEnd::NoEcho
              : m_sent.disturbed ? WaitEnd::Disturbed
                                 : WaitEnd::TimedOut;
    m_traffic->waitEnded(end, waitedMs);
    return complete;
}

void Link::reportSent(const QString &text, int written, qint64 &firstMs)
{
    // Reported with its last character, before the pause after it: a reply may begin in it.
    if (written != 0 && written + 1 != text.size())
        return;
    const qint64 nowMs = QDateTime::currentMSecsSinceEpoch();
    if (written == 0)
        firstMs = nowMs;
    if (written + 1 == text.size())
        m_traffic->frameSent(text, firstMs, nowMs);
}

} // namespace velmora
