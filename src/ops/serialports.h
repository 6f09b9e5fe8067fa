#pragma once

// The serial ports the system lists, for the port list and velmora-cli's ports command.
#include <QList>
#include <QString>

namespace velmora {

// A serial port as the system lists it: its name ("ttyUSB0", "COM3"), the device it opens
// ("/dev/ttyUSB0"), and what the system says of it, so a technician with several converters
// plugged in can tell them apart.
struct SerialPortEntry
{
    QString name;
    QString location;
    QString description;
    QString manufacturer;
    QString serialNumber;
};

// The serial ports the system lists, in the system's order.
QList<SerialPortEntry> serialPorts();

// What the system says of a port: "FT232R USB UART, serial A10K3Z"; empty for a port without
// a description.
QString portDescription(const SerialPortEntry &port);
// The port list's entry: "ttyUSB0 — FT232R USB UART, serial A10K3Z", the name alone without
// a description.
QString portListEntry(const SerialPortEntry &port);
// velmora-cli's line for the port: the name, a tab and the description (the name alone
// without one).
QString portListLine(const SerialPortEntry &port);

} // namespace velmora
