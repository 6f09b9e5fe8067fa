// What the port list and velmora-cli's ports command say of each port.
#include "ops/serialports.h"

#include <QtTest>

using velmora::SerialPortEntry;

// Checks the two texts made from one port entry, the entry of the port list and the tab-separated
// line of the command, against the same rows, so that both follow the same rules for maker, serial
// number and spacing.
class TstSerialPorts : public QObject
{
    Q_OBJECT
private slots:
    void described_data();
    void described();
};

void TstSerialPorts::described_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("manufacturer");
    QTest::addColumn<QString>("serialNumber");
    // The two texts differ only in what follows the port name: a spaced dash in the list entry, a
    // tab in the line.
    QTest::addColumn<QString>("listEntry");
    QTest::addColumn<QString>("line");
    QTest::newRow("converter with a serial number")
        << "FT232R USB UART"
        << ""
        << "A10K3Z" << QStringLiteral("ttyUSB0 \u2014 FT232R USB UART, serial A10K3Z")
        << "ttyUSB0\tFT232R USB UART, serial A10K3Z";
    // A maker that the description does not mention is added in parentheses.
    QTest::newRow("maker not in the description")
        << "USB-Serial Controller"
        << "Prolific"
        << "" << QStringLiteral("ttyUSB0 \u2014 USB-Serial Controller (Prolific)")
        << "ttyUSB0\tUSB-Serial Controller (Prolific)";
    // "Silicon Labs" already stands in the description, so it is not repeated; the serial number
    // is still added.
    QTest::newRow("maker named in the description already")
        << "Silicon Labs CP2102 USB to UART Bridge"
        << "Silicon Labs"
        << "0001"
        << QStringLiteral("ttyUSB0 \u2014 Silicon Labs CP2102 USB to UART Bridge, serial 0001")
        << "ttyUSB0\tSilicon Labs CP2102 USB to UART Bridge, serial 0001";
    // Spaces at the ends are removed and runs inside are reduced to one, in the serial number as
    // well as in the description.
    QTest::newRow("padding from the descriptors")
        << "  FT232R   USB UART "
        << ""
        << " A10K3Z " << QStringLiteral("ttyUSB0 \u2014 FT232R USB UART, serial A10K3Z")
        << "ttyUSB0\tFT232R USB UART, serial A10K3Z";
    // A built-in port or a pseudo-terminal: the system says nothing of it.
    QTest::newRow("no description") << ""
                                    << ""
                                    << ""
                                    << "ttyUSB0"
                                    << "ttyUSB0";
    // Without a description, maker and serial number are left out too, and no dash or tab trails
    // the name.
    QTest::newRow("serial number alone") << ""
                                         << "FTDI"
                                         << "A10K3Z"
                                         << "ttyUSB0"
                                         << "ttyUSB0";
}

void TstSerialPorts::described()
{
    QFETCH(QString, description);
    QFETCH(QString, manufacturer);
    QFETCH(QString, serialNumber);
    QFETCH(QString, listEntry);
    QFETCH(QString, line);
    // The device path is filled in but expected in neither text.
    const SerialPortEntry port{"ttyUSB0", "/dev/ttyUSB0", description, manufacturer, serialNumber};
    QCOMPARE(velmora::portListEntry(port), listEntry);
    QCOMPARE(velmora::portListLine(port), line);
}

QTEST_GUILESS_MAIN(TstSerialPorts)
#include "tst_serialports.moc"
