#pragma once

// The serial ports the system lists, for the port list and velmora-cli's ports command.
#include <QList>
#include <QString>

namespace velmora {

// A serial port as the system lists it: its name ("ttyUSB0", "COM3") and the device it opens
// ("/dev/ttyUSB0").
struct SerialPortEntry
{
    QString name;
    QString location;
};

// The serial ports the system lists, in the system's order.
QList<SerialPortEntry> serialPorts();

} // namespace velmora
