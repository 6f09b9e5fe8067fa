// Listing the system's serial ports.
#include "ops/serialports.h"

#include <QSerialPortInfo>

namespace velmora {

QList<SerialPortEntry> serialPorts()
{
    QList<SerialPortEntry> ports;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        ports.append({info.portName(), info.systemLocation()});
    return ports;
}

} // namespace velmora
