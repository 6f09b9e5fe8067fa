#pragma once

// Opening the port the technician chose by name: "sim" is the in-process simulated bus, any
// other name a serial port as the system lists it or a device path.
#include "link/port.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace velmora {

class Link;
class Prompter;

inline const QString kSimulatedPortName = QStringLiteral("sim");
inline const QString kPortNotOpenedText = QStringLiteral("CommPort not Opened");
inline const QString kPortErrorText = QStringLiteral("The Commport is error,please change!");

// The check every exchange and menu entry makes first: true when the port is open, otherwise
// shows "CommPort not Opened".
bool requireOpenPort(const Link &link, Prompter &prompter);

// The main window's port message: the fixed text, then on a second line the system's reason.
QString portErrorMessage(const QString &reason);

// A serial port as the system lists it: its name ("ttyUSB0", "COM3") and the device it opens
// ("/dev/ttyUSB0").
struct SerialPortEntry
{
    QString name;
    QString location;
};

// The serial ports the system lists, in the system's order.
QList<SerialPortEntry> serialPorts();

// A port for the name, not yet open. For "sim" the port owns a bus of readouts 5, 18 and 200
// of the given instrument type, with 9600-baud line timing.
std::unique_ptr<Port> makePort(const QString &name, int simInstrumentType = 1);

// Makes and opens the port; on failure shows portErrorMessage through the prompter and returns
// nullptr.
std::unique_ptr<Port> openPort(const QString &name, Prompter &prompter, int simInstrumentType = 1);

} // namespace velmora
