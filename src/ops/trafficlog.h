#pragma once

// The decoder of the bus traffic: listens to the link and makes one line per frame sent and per
// reply (its address and command, its characters, its length, how its wait ended and the
// owner's verdict), one per discard and one per port event, handing each to a sink as soon as
// it is complete. A reply stays open until its verdict, the next frame, a discard, a port event
// or flush(); the answers to a frame for every readout close one by one at their line feeds.
#include "link/traffic.h"
#include "ops/trafficline.h"

#include <QList>

#include <functional>

namespace velmora {

class TrafficLog : public TrafficObserver
{
public:
    using Sink = std::function<void(const TrafficLine &)>;
    using Clock = std::function<qint64()>;

    explicit TrafficLog(Sink sink, Clock clock = {});

    // Hands over the reply still open, if any.
    void flush();

    void portOpened(const QString &name, const QString &settings) override;
    void portClosed(const QString &reason, bool lost) override;
    void frameSent(const QString &text, qint64 firstMs, qint64 lastMs) override;
    void received(const QString &characters) override;
    void discarded(const QString &characters) override;
    void waitEnded(WaitEnd end, qint64 waitedMs) override;
    void verdict(const QString &text, bool failure) override;
    void silenceExpected(const QString &text) override;

private:
    qint64 now() const;
    void emitLine(const TrafficLine &line);
    void openReply();
    // Hands over the open reply: one with no characters only when a reply was awaited.
    void closeReply();
    void append(const QString &characters);
    void emitAfterReply();

    Sink m_sink;
    Clock m_clock;
    // The frame the replies answer.
    int m_frameAddress = -1;
    QString m_frameCommand;
    bool m_open = false;
    TrafficLine m_reply;
    // How the reply's wait ended: the most telling end so far.
    bool m_waited = false;
    // The reply's owner wanted none: its wait timing out is no failure.
    bool m_silenceExpected = false;
    WaitEnd m_waitEnd = WaitEnd::Complete;
    qint64 m_waitedMs = 0;
    // The loss of the port while a reply was open, handed over after that reply.
    TrafficLine m_afterReply;
    bool m_hasAfterReply = false;
};

// The decoder's own verdicts and port lines as their sources, with %1, %2 where their values go
// ("TrafficVerdict").
QList<const char *> trafficLogSources();

} // namespace velmora
