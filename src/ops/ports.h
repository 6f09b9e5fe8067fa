#pragma once

// The ports a program offers by name and the opening of the one the technician chose. The
// programs register the extra ports they offer (the simulated bus "sim") in their main; any
// other name is a serial port as the system lists it, or a device path.
#include "link/port.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace velmora {

class Prompter;

using PortFactory = std::function<std::unique_ptr<Port>()>;

// Offers `name` beside the system's serial ports; opening that name makes its port with the
// factory. A later registration of the same name replaces the earlier one.
void registerPortFactory(const QString &name, PortFactory factory);
// The registered names, in the order registered.
QStringList registeredPortNames();

// A port for the name, not yet open: a registered one, else a serial device.
std::unique_ptr<Port> makePort(const QString &name);

// Makes and opens the port; on failure shows portErrorMessage through the prompter and returns
// nullptr.
std::unique_ptr<Port> openPort(const QString &name, Prompter &prompter);

} // namespace velmora
