// The registry of offered ports and the opening of a chosen one.
#include "ops/ports.h"

#include "link/prompter.h"
#include "link/serialdeviceport.h"
#include "ops/portcheck.h"

#include <utility>

namespace velmora {

void PortRegistry::add(const QString &name, PortFactory factory)
{
    for (Registered &entry : m_ports) {
        if (entry.name == name) {
            // Replacing the factory in place keeps the entry's position, so names() shows neither
            // a duplicate nor a changed order.
            entry.factory = std::move(factory);
            return;
        }
    }
    m_ports.append({name, std::move(factory)});
}

QStringList PortRegistry::names() const
{
    QStringList names;
    for (const Registered &entry : m_ports)
        names.append(entry.name);
    return names;
}

std::unique_ptr<Port> PortRegistry::make(const QString &name) const
{
    for (const Registered &entry : m_ports) {
        // An entry with an empty factory is passed over, because calling an empty std::function
        // throws; its name is then taken for a serial device.
        if (entry.name == name && entry.factory)
            return entry.factory();
    }
    return std::make_unique<SerialDevicePort>(name);
}

std::unique_ptr<Port> PortRegistry::open(const QString &name, Prompter &prompter) const
{
    std::unique_ptr<Port> port = make(name);
    QString reason;
    if (!port->open(&reason)) {
        prompter.message(portErrorMessage(reason));
        // The port that failed to open is destroyed on this return, so a caller that gets a
        // pointer owns a port that is open.
        return nullptr;
    }
    return port;
}

} // namespace velmora
