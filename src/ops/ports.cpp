// The registry of offered ports and the opening of a chosen one.
#include "ops/ports.h"

#include "link/prompter.h"
#include "link/serialdeviceport.h"
#include "ops/portcheck.h"

#include <QList>
#include <utility>

namespace velmora {

namespace {

struct Registered
{
    QString name;
    PortFactory factory;
};

QList<Registered> &registry()
{
    static QList<Registered> ports;
    return ports;
}

} // namespace

void registerPortFactory(const QString &name, PortFactory factory)
{
    for (Registered &entry : registry()) {
        if (entry.name == name) {
            entry.factory = std::move(factory);
            return;
        }
    }
    registry().append({name, std::move(factory)});
}

QStringList registeredPortNames()
{
    QStringList names;
    for (const Registered &entry : registry())
        names.append(entry.name);
    return names;
}

std::unique_ptr<Port> makePort(const QString &name)
{
    for (const Registered &entry : registry()) {
        if (entry.name == name && entry.factory)
            return entry.factory();
    }
    return std::make_unique<SerialDevicePort>(name);
}

std::unique_ptr<Port> openPort(const QString &name, Prompter &prompter)
{
    std::unique_ptr<Port> port = makePort(name);
    QString reason;
    if (!port->open(&reason)) {
        prompter.message(portErrorMessage(reason));
        return nullptr;
    }
    return port;
}

} // namespace velmora
