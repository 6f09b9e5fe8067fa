// QSerialPort behind the port interface, with the line settings every readout speaks.
#include "link/serialdeviceport.h"

#include "link/usbserialnumber.h"

#include <QFileInfo>
#include <QSerialPortInfo>

#include <QCoreApplication>
#include <algorithm>
#include <utility>

namespace velmora {

namespace {

QString reasonFor(QSerialPort::SerialPortError error, const QString &systemText,
                  const QString &deviceLocation)
{
    if (error == QSerialPort::PermissionError) {
        // The serial port reports a port that another program holds (its lock) as a
        // permission failure too; only a device the user may not open needs other rights.
        const QFileInfo device(deviceLocation);
        if (device.exists() && device.isReadable() && device.isWritable())
            return QCoreApplication::translate("SerialPort",
                                               "The port is in use by another program");
#ifdef Q_OS_LINUX
        return QCoreApplication::translate(
                   "SerialPort",
                   "%1 (the user must be in the 'dialout' group to open serial ports)")
            .arg(systemText);
#endif
    }
    if (error == QSerialPort::DeviceNotFoundError)
        return systemText.isEmpty() ? QCoreApplication::translate("SerialPort", "No such port")
                                    : systemText;
    return systemText;
}

// The reason for a port that failed while open, in the technician's words: the system's text
// for a hang-up ("Input/output error", "Inappropriate ioctl for device") says nothing to them.
QString lostPortReason(QSerialPort::SerialPortError error, const QString &systemText)
{
    switch (error) {
    case QSerialPort::ResourceError:
    case QSerialPort::ReadError:
    case QSerialPort::WriteError:
    case QSerialPort::DeviceNotFoundError:
        return QCoreApplication::translate("SerialPort",
                                           "The port was disconnected or closed by the other side");
    default:
        return systemText.isEmpty()
                   ? QCoreApplication::translate("SerialPort", "The port stopped working")
                   : systemText;
    }
}

// The device file behind a port name ("ttyUSB0") or a device path ("/dev/pts/4").
QString deviceLocation(const QString &name)
{
    return QFileInfo(name).isAbsolute() ? name : QSerialPortInfo(name).systemLocation();
}

const QString kSysfsRoot = QStringLiteral("/sys");

// The USB serial number of the port just opened. Where the kernel describes its ttys, it is
// read from this device's own entry; elsewhere the system's port list names it (Windows keeps
// that list at hand; on Linux it costs a walk over every serial device).
QString serialNumberOf(const QSerialPort &port, const QString &name)
{
    if (hasTtyDeviceTree(kSysfsRoot))
        return usbSerialNumberInDeviceTree(kSysfsRoot, name);
    return QSerialPortInfo(port).serialNumber();
}

} // namespace

SerialDevicePort::SerialDevicePort(const QString &name, QObject *parent)
    : Port(parent), m_name(name)
{
    connect(&m_serial, &QSerialPort::readyRead, this, &Port::readyRead);
    connect(&m_serial, &QSerialPort::errorOccurred, this, &SerialDevicePort::onError);
    m_serial.setReadBufferSize(kInputBound);
}

bool SerialDevicePort::open(QString *reason)
{
    if (m_serial.isOpen())
        return true;
    m_kept.clear();
    m_serial.setPortName(m_name);
    m_serial.setBaudRate(QSerialPort::Baud9600);
    m_serial.setDataBits(QSerialPort::Data8);
    m_serial.setParity(QSerialPort::NoParity);
    m_serial.setStopBits(QSerialPort::OneStop);
    m_serial.setFlowControl(QSerialPort::NoFlowControl);
    if (m_name.trimmed().isEmpty() || !m_serial.open(QIODevice::ReadWrite)) {
        if (reason)
            *reason =
                m_name.trimmed().isEmpty()
                    ? QCoreApplication::translate("SerialPort", "No port chosen")
                    : reasonFor(m_serial.error(), m_serial.errorString(), deviceLocation(m_name));
        m_serial.clearError();
        return false;
    }
    // Bytes that waited in the driver before the port was opened belong to nobody.
    m_serial.clear();
    m_serialNumber = serialNumberOf(m_serial, m_name);
    return true;
}

bool SerialDevicePort::comeBack()
{
    if (m_serial.isOpen())
        return true;
    if (!m_serialNumber.isEmpty()) {
        const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
        const auto same = std::find_if(ports.begin(), ports.end(), [this](const auto &info) {
            return info.serialNumber() == m_serialNumber;
        });
        if (same == ports.end())
            return false;
        m_name = same->systemLocation();
    } else if (!QFileInfo::exists(deviceLocation(m_name))) {
        return false;
    }
    return open(nullptr);
}

void SerialDevicePort::close()
{
    m_kept.clear();
    if (m_serial.isOpen())
        m_serial.close();
}

bool SerialDevicePort::isOpen() const
{
    return m_serial.isOpen();
}

void SerialDevicePort::write(const QByteArray &bytes)
{
    if (!m_serial.isOpen())
        return;
    // A port that refuses the bytes without reporting an error is as lost as one that does.
    if (m_serial.write(bytes) != bytes.size() && m_serial.isOpen()) {
        lose(QCoreApplication::translate("SerialPort", "The port did not take the bytes to send"));
        return;
    }
    // Handed to the driver now rather than on the event loop's next turn: one character at a
    // time is all the tool sends, and each extra turn is a wake-up. The second flush finds the
    // bytes gone and ends the write there, so the port does not go on watching the driver for
    // room it no longer needs (a wake-up for every character otherwise).
    // The write or the first flush may find the line hung up and close the port (onError):
    // a closed port is not flushed, which the serial port would only warn about.
    for (int turn = 0; turn < 2 && m_serial.isOpen(); ++turn)
        m_serial.flush();
}

qint64 SerialDevicePort::bytesWaiting() const
{
    return m_serial.isOpen() ? m_serial.bytesAvailable() : m_kept.size();
}

QByteArray SerialDevicePort::take(qint64 count)
{
    if (!m_serial.isOpen()) {
        if (count <= 0 || count >= m_kept.size())
            return std::exchange(m_kept, QByteArray());
        const QByteArray taken = m_kept.left(count);
        m_kept.remove(0, count);
        return taken;
    }
    return count > 0 ? m_serial.read(count) : m_serial.readAll();
}

QByteArray SerialDevicePort::peek(qint64 count) const
{
    if (!m_serial.isOpen())
        return m_kept.left(count);
    // Peeking reads nothing from the device: it only looks into what the port holds.
    return const_cast<QSerialPort &>(m_serial).peek(count);
}

void SerialDevicePort::discardInput()
{
    m_kept.clear();
    if (!m_serial.isOpen())
        return;
    // Emptying the buffer lets the port read again; the driver's queue holds what a line that
    // went on sending left there, bytes no exchange asked for.
    m_serial.readAll();
    m_serial.clear(QSerialPort::Input);
}

void SerialDevicePort::pauseReading()
{
    // The serial port stops reading from the driver once its buffer is full: a bound of what
    // it already holds (at least one byte) makes the next arrival its last wake-up until the
    // bound is lifted.
    if (m_serial.isOpen())
        m_serial.setReadBufferSize(qMax<qint64>(1, m_serial.bytesAvailable()));
}

void SerialDevicePort::resumeReading()
{
    if (!m_serial.isOpen())
        return;
    m_serial.setReadBufferSize(kInputBound);
    // Take what arrived meanwhile now, not on the next turn of the event loop, so the caller
    // sees every byte that is there. Nothing there is no error.
    m_serial.waitForReadyRead(0);
    if (m_serial.isOpen() && m_serial.error() == QSerialPort::TimeoutError)
        m_serial.clearError();
}

void SerialDevicePort::onError(QSerialPort::SerialPortError error)
{
    // On a hang-up the serial port reports the same error without end while it stays open:
    // close on the first real error so the wait that runs ends and the operation reports it.
    if (error == QSerialPort::NoError || error == QSerialPort::TimeoutError || !m_serial.isOpen())
        return;
    lose(lostPortReason(error, m_serial.errorString()));
}

void SerialDevicePort::lose(const QString &reason)
{
    // Closing empties the port's buffer: what arrived before the failure is kept first.
    m_kept = m_serial.readAll();
    m_serial.close();
    m_serial.clearError();
    emit broken(reason);
}

} // namespace velmora
