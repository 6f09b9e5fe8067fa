#pragma once

// The ports a program offers by name and the opening of the one the technician chose. Each
// program keeps its registry of the extra ports it offers (the simulated bus "sim"); any other
// name is a serial port as the system lists it, or a device path.
#include "link/port.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace velmora {

class Prompter;

using PortFactory = std::function<std::unique_ptr<Port>()>;

class PortRegistry
{
public:
    // Offers `name` beside the system's serial ports; opening that name makes its port with
    // the factory. A later registration of the same name replaces the earlier one.
    void add(const QString &name, PortFactory factory);
    // The registered names, in the order registered.
    QStringList names() const;

    // A port for the name, not yet open: a registered one, else a serial device.
    std::unique_ptr<Port> make(const QString &name) const;
    // Makes and opens the port; on failure shows portErrorMessage through the prompter and
    // returns nullptr.
    std::unique_ptr<Port> open(const QString &name, Prompter &prompter) const;

private:
    struct Registered
    {
        QString name;
        PortFactory factory;
    };
    QList<Registered> m_ports;
};

} // namespace velmora
