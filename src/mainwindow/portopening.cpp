// Making the port for a chosen name and opening it with the main window's failure message.
#include "mainwindow/portopening.h"

#include "link/link.h"
#include "link/prompter.h"
#include "link/serialdeviceport.h"
#include "sim/bus.h"
#include "sim/simulatedport.h"

#include <QSerialPortInfo>

namespace velmora {

// Turns a port name into an open port, or into a message and no port. openPort() has makePort()
// choose between simulated and serial port, opens the result and reports a failure through
// portErrorMessage().
bool requireOpenPort(const Link &link, Prompter &prompter)
{
    if (link.isOpen())
        return true;
    prompter.message(kPortNotOpenedText);
    return false;
}

QString portErrorMessage(const QString &reason)
{
    // A reason of blanks only counts as none, so the message gets no empty second line.
    if (reason.trimmed().isEmpty())
        return kPortErrorText;
    return kPortErrorText + QStringLiteral("\r\n") + reason;
}

QList<SerialPortEntry> serialPorts()
{
    QList<SerialPortEntry> ports;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        ports.append({info.portName(), info.systemLocation()});
    return ports;
}

std::unique_ptr<Port> makePort(const QString &name, int simInstrumentType)
{
    if (name == kSimulatedPortName) {
        sim::BusOptions options;
        options.instrumentType = simInstrumentType;
        // The port makes and owns its bus.
        auto port = std::make_unique<sim::SimulatedPort>(options);
        return port;
    }
    // The name is not checked here; one that fits no device shows up when open() fails.
    return std::make_unique<SerialDevicePort>(name);
}

std::unique_ptr<Port> openPort(const QString &name, Prompter &prompter, int simInstrumentType)
{
    std::unique_ptr<Port> port = makePort(name, simInstrumentType);
    QString reason;
    // On failure the port made here is destroyed on return, so the caller never holds a closed
    // one.
    if (!port->open(&reason)) {
        prompter.message(portErrorMessage(reason));
        return nullptr;
    }
    return port;
}

} // namespace velmora
