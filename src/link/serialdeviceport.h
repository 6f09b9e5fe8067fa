#pragma once

#include "link/port.h"

#include <QSerialPort>

namespace velmora {

// A real serial device (a USB adapter, a built-in port, a pseudo-terminal) behind the port
// interface. The name is either a port name as the system lists it ("ttyUSB0", "COM3") or a
// device path ("/dev/pts/4").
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
    QString name() const override { return m_name; }

private:
    void onError(QSerialPort::SerialPortError error);

    QString m_name;
    QSerialPort m_serial;
};

} // namespace velmora
