// The USB serial number of one tty, read from its own entry of a device tree laid out as the
// kernel lays it out (a temporary copy with the links the kernel makes).
#include "link/usbserialnumber.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmora;

namespace {

void writeFile(const QString &path, const QByteArray &text)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// class/tty/<name>/device links to `deviceDir` (relative to the root), as in the kernel's tree.
void ttyEntry(const QString &root, const QString &name, const QString &deviceDir)
{
    QVERIFY(QDir().mkpath(root + "/" + deviceDir));
    QVERIFY(QDir().mkpath(root + "/class/tty/" + name));
    QVERIFY(QFile::link(root + "/" + deviceDir, root + "/class/tty/" + name + "/device"));
}

} // namespace

class TestUsbSerialNumber : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
#ifndef Q_OS_UNIX
        QSKIP("the device tree's links are made as symbolic links");
#endif
        QVERIFY(m_dir.isValid());
        const QString root = m_dir.path();
        const QString usb = "devices/pci0000:00/0000:00:14.0/usb1";
        // An FTDI converter: the tty's device is the usb-serial port under the interface.
        writeFile(root + "/" + usb + "/1-1/idVendor", "0403\n");
        writeFile(root + "/" + usb + "/1-1/serial", "A10K3Z\n");
        ttyEntry(root, "ttyUSB0", usb + "/1-1/1-1:1.0/ttyUSB0");
        // A CDC converter: the tty's device is the interface itself.
        writeFile(root + "/" + usb + "/1-2/idVendor", "2341\n");
        writeFile(root + "/" + usb + "/1-2/serial", "85736323\n");
        ttyEntry(root, "ttyACM0", usb + "/1-2/1-2:1.0");
        // A USB device without a serial number.
        writeFile(root + "/" + usb + "/1-3/idVendor", "1a86\n");
        ttyEntry(root, "ttyUSB1", usb + "/1-3/1-3:1.0/ttyUSB1");
        // A built-in port: no USB device above it.
        ttyEntry(root, "ttyS0", "devices/pnp0/00:00/00:00:0/00:00:0.0");
        // A console with no device at all.
        QVERIFY(QDir().mkpath(root + "/class/tty/console"));
    }

    void serialNumber_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("serial");
        QTest::newRow("usb-serial port, by path") << "/dev/ttyUSB0"
                                                  << "A10K3Z";
        QTest::newRow("usb-serial port, by name") << "ttyUSB0"
                                                  << "A10K3Z";
        QTest::newRow("CDC port") << "/dev/ttyACM0"
                                  << "85736323";
        QTest::newRow("USB device without a number") << "/dev/ttyUSB1"
                                                     << "";
        QTest::newRow("built-in port") << "/dev/ttyS0"
                                       << "";
        QTest::newRow("no device") << "/dev/console"
                                   << "";
        QTest::newRow("pseudo-terminal") << "/dev/pts/4"
                                         << "";
        QTest::newRow("nothing") << ""
                                 << "";
    }
    void serialNumber()
    {
        QFETCH(QString, location);
        QFETCH(QString, serial);
        QCOMPARE(usbSerialNumberInDeviceTree(m_dir.path(), location), serial);
    }

    // A link to the tty (as /dev/serial/by-id has them) names the tty it points to.
    void linkToTheDevice()
    {
        QTemporaryDir dev;
        QVERIFY(dev.isValid());
        writeFile(dev.filePath("ttyUSB0"), "");
        const QString byId = dev.filePath("usb-FTDI_FT232R_USB_UART_A10K3Z-if00-port0");
        QVERIFY(QFile::link(dev.filePath("ttyUSB0"), byId));
        QCOMPARE(usbSerialNumberInDeviceTree(m_dir.path(), byId), QStringLiteral("A10K3Z"));
    }

    void treeOfThisKind()
    {
        QVERIFY(hasTtyDeviceTree(m_dir.path()));
        QTemporaryDir empty;
        QVERIFY(!hasTtyDeviceTree(empty.path()));
    }

private:
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestUsbSerialNumber)
#include "tst_usbserialnumber.moc"
