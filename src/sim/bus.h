#pragma once

#include "sim/faults.h"
#include "sim/simclock.h"

#include <QByteArray>
#include <QList>
#include <QObject>

namespace sim {

struct BusOptions
{
    QList<int> addresses{5, 18, 200};
    int instrumentType = 1;
    // 9600-baud line time and a small turnaround; off for fast tests.
    bool lineTiming = true;
    // The PC's converter hears its own transmitter: every byte the PC sends comes back to it at
    // once, ahead of any reply.
    bool echo = false;
    // 1-based character of every echoed line that comes back changed (0: none), as two senders
    // on the line at once or noise would leave it.
    int echoCorruptAt = 0;
};

class Readout;
class Transmitter;

// A bus of simulated readouts as the PC's serial port sees it: command lines go in through
// fromHost(), replies come out through toHost() at the line's pace, always from the event loop.
class Bus : public QObject
{
    Q_OBJECT
public:
    // Time a readout takes between the end of a command line and the start of its reply.
    static constexpr int kTurnaroundMs = 3;

    explicit Bus(const BusOptions &options = {}, QObject *parent = nullptr);
    ~Bus() override;

    const BusOptions &options() const { return m_options; }

    // Bytes the PC sent.
    void fromHost(const QByteArray &bytes);
    // The readout at an address, or nullptr.
    Readout *readout(int address) const;
    // Every readout, in the order of the addresses they were made with.
    QList<Readout *> readouts() const { return m_readouts; }

    // The complete lines the bus received (CR LF included), oldest first: the latest
    // kKeptFrames of them, at most kKeptFrameBytes in all, so a line flooded with noise for
    // hours keeps the simulator's memory bounded.
    static constexpr int kKeptFrames = 1000;
    static constexpr qsizetype kKeptFrameBytes = 1024 * 1024;
    QList<QByteArray> receivedFrames() const { return m_frames; }
    void clearReceivedFrames()
    {
        m_frames.clear();
        m_frameBytes = 0;
    }

    // Sends bytes to the PC now, as noise or a late answer left on the line would.
    void injectToHost(const QByteArray &bytes);
    // The same faults for every readout (Faults{} switches them off).
    void setFaultsForAll(const Faults &faults);
    // Order in which readouts answer the search; those not listed follow in ascending order.
    // Empty (the default) is ascending order of address, as a real bus answers.
    void setSearchOrder(const QList<int> &addresses) { m_searchOrder = addresses; }
    // Moves the bus's time forward: the wire drifts, clocks run on, automatic readings fall due.
    void advanceTime(qint64 ms) { m_clock.advance(ms); }
    // True when no reply is waiting to go out.
    bool isIdle() const;

signals:
    // Bytes the readouts send to the PC.
    void toHost(const QByteArray &bytes);
    // The connection vanished (fault switch).
    void vanished();
    // A complete line arrived from the PC.
    void frameReceived(const QByteArray &frame);

private:
    void handleLine(const QByteArray &line);
    void keepFrame(const QByteArray &line);
    void sendReply(Readout *readout, const QByteArray &reply);
    void echoToHost(const QByteArray &bytes);

    BusOptions m_options;
    SimClock m_clock;
    QList<Readout *> m_readouts;
    Transmitter *m_transmitter;
    QByteArray m_input;
    qsizetype m_frameBytes = 0;
    // Characters echoed since the last line feed.
    int m_echoColumn = 0;
    QList<QByteArray> m_frames;
    QList<int> m_searchOrder;
};

} // namespace sim
