#pragma once

#include "link/port.h"

#include <QSerialPort>

namespace velmora {

// A real serial device (a USB adapter, a built-in port, a pseudo-terminal) behind the port
// interface. The name is either a port name as the system lists it ("ttyUSB0", "COM3") or a
// device path ("/dev/pts/4"). It holds at most kInputBound received bytes: beyond that it stops
// reading, so a line that never pauses waits in the driver (which drops what overflows there)
// until an exchange discards it.
class SerialDevicePort : public Port
{
    Q_OBJECT
public:
    explicit SerialDevicePort(const QString &name, QObject *parent = nullptr);

    bool open(QString *reason) override;
    void close() override;
    bool isOpen() const override;
    void write(const QByteArray &bytes) override;
    qint64 bytesWaiting() const override;
    QByteArray take(qint64 count) override;
    QByteArray peek(qint64 count) const override;
    void discardInput() override;
    void pauseReading() override;
    void resumeReading() override;
    QString name() const override { return m_name; }
    // The same converter is known by its USB serial number when it has one (it may come back
    // under another name), else by its device path.
    bool canComeBack() const override { return true; }
    bool comeBack() override;

private:
    void onError(QSerialPort::SerialPortError error);
    // Keeps what arrived, closes the port and reports it lost.
    void lose(const QString &reason);

    QString m_name;
    // USB serial number of the device last opened; empty when it has none.
    QString m_serialNumber;
    QSerialPort m_serial;
    // What had arrived when the port failed: the operation that waits for it still takes it.
    QByteArray m_kept;
};

} // namespace velmora
