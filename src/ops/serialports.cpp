// Listing the system's serial ports and saying what each one is.
#include "ops/serialports.h"

#include <QSerialPortInfo>

namespace velmora {

QList<SerialPortEntry> serialPorts()
{
    QList<SerialPortEntry> ports;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        ports.append({info.portName(), info.systemLocation(), info.description(),
                      info.manufacturer(), info.serialNumber()});
    return ports;
}

QString portDescription(const SerialPortEntry &port)
{
    // The system's texts may carry padding from the device's descriptors.
    const QString description = port.description.simplified();
    // Without a description the maker and serial number are dropped too; portListEntry() and
    // portListLine() rely on the empty result to show the name alone.
    if (description.isEmpty())
        return {};
    QString text = description;
    const QString maker = port.manufacturer.simplified();
    // A maker already named in the description, in whatever case, is not repeated: "ACME UART"
    // with maker "Acme" stays "ACME UART", while "UART" becomes "UART (Acme)".
    if (!maker.isEmpty() && !description.contains(maker, Qt::CaseInsensitive))
        text += QStringLiteral(" (") + maker + QStringLiteral(")");
    const QString serial = port.serialNumber.simplified();
    if (!serial.isEmpty())
        text += QStringLiteral(", serial ") + serial;
    return text;
}

QString portListEntry(const SerialPortEntry &port)
{
    const QString description = portDescription(port);
    return description.isEmpty() ? port.name : port.name + QStringLiteral(" \u2014 ") + description;
}

QString portListLine(const SerialPortEntry &port)
{
    const QString description = portDescription(port);
    // simplified() has turned tabs inside the description's parts into blanks, so the tab added
    // here stays the separator between name and description.
    return description.isEmpty() ? port.name : port.name + QLatin1Char('\t') + description;
}

} // namespace velmora
