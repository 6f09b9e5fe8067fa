#pragma once

// Keeps the bytes a link takes from its port while it is in place, so a caller that runs an
// existing operation learns the replies as they were received. It stands between the link and
// the port and passes everything through; dropped input is not kept, as it was no reply.
#include "link/port.h"

#include <QPointer>

namespace velmora {

class Link;

class ReplyTap : public Port
{
    Q_OBJECT
public:
    explicit ReplyTap(Port *inner);

    bool open(QString *reason) override;
    void close() override;
    bool isOpen() const override;
    void write(const QByteArray &bytes) override;
    qint64 bytesWaiting() const override;
    QByteArray take(qint64 count) override;
    void discardInput() override;
    QString name() const override;
    void pauseReading() override;
    void resumeReading() override;

    // What was taken since the last clear, one character per byte.
    QString taken() const { return QString::fromLatin1(m_taken); }
    void clear() { m_taken.clear(); }

private:
    QPointer<Port> m_inner;
    QByteArray m_taken;
};

// Puts a tap between a link and its port for the scope's life (when the link has a port).
class TappedLink
{
public:
    explicit TappedLink(Link &link);
    ~TappedLink();
    TappedLink(const TappedLink &) = delete;
    TappedLink &operator=(const TappedLink &) = delete;

    // The replies taken since the last call, and a fresh start.
    QString takeReplies();

private:
    Link &m_link;
    // The port may go while the tap stands (a pulled adapter whose owner deletes it).
    QPointer<Port> m_port;
    bool m_tapped;
    ReplyTap m_tap;
};

} // namespace velmora
