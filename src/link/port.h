#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

namespace velmora {

// The one serial port as the rest of the tool sees it: 9600 baud, no parity, 8 data bits,
// 1 stop bit, no flow control. Bytes map to characters one to one (Latin-1). What waits to be
// taken is bounded (kInputBound): a line that never pauses cannot fill the memory.
// The most received bytes a port holds for taking: well above the longest reply (a grayscale
// line of 20000 pixels is 40015 characters).
inline constexpr qint64 kInputBound = 64 * 1024;
// One character on the line at 9600 baud: ten bits with the start and the stop bit.
inline constexpr double kCharacterSeconds = 10.0 / 9600;

class Port : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~Port() override = default;

    // Opens with the fixed line settings; on failure returns false and gives the system's reason.
    virtual bool open(QString *reason) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Queues bytes for transmission.
    virtual void write(const QByteArray &bytes) = 0;
    // Number of received bytes waiting to be taken.
    virtual qint64 bytesWaiting() const = 0;
    // Takes up to `count` waiting bytes, all of them when `count` is 0. After a failure the
    // bytes that arrived before it stay takeable until the port is opened again.
    virtual QByteArray take(qint64 count) = 0;
    // Up to `count` of the waiting bytes, left waiting.
    virtual QByteArray peek(qint64 count) const
    {
        Q_UNUSED(count);
        return {};
    }
    // Drops every waiting byte, also those the driver still holds for the port.
    virtual void discardInput() { take(0); }
    // The name the port was chosen by ("sim", "ttyUSB0", a device path).
    virtual QString name() const = 0;
    // Around a wait for the rest of a reply that is on its way: between the two the port may
    // leave new bytes with the driver instead of taking each one as it arrives, so a reply
    // streaming in does not wake the tool for every character. Resuming takes what the driver
    // holds at once (and reports a failure that came meanwhile).
    virtual void pauseReading() {}
    virtual void resumeReading() {}

    // After a failure: whether the same device can be looked for again (a converter plugged
    // back in), and the look itself, which opens it with the same settings when it is there
    // again. Ports that cannot come back say no.
    virtual bool canComeBack() const { return false; }
    virtual bool comeBack() { return false; }

signals:
    // New bytes arrived.
    void readyRead();
    // The port failed while open (a pulled adapter, a closed pseudo-terminal); it is closed
    // already when this is emitted.
    void broken(const QString &reason);
};

} // namespace velmora
