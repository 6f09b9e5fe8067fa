#pragma once

// The USB serial number of one serial device, read from that device alone: the port keeps it
// to find its converter again should it come back under another name. Opening a port must not
// walk every serial device of the system for it.
#include <QString>

namespace velmora {

// The serial number of the USB device behind the tty `location` ("/dev/ttyUSB0" or "ttyUSB0")
// as the kernel's device tree under `sysfsRoot` names it: the tty's device entry links into
// the USB device tree, and the USB device holding it carries "idVendor" and "serial". "" for a
// tty that is no USB device (a built-in port, a pseudo-terminal) or one without a number.
QString usbSerialNumberInDeviceTree(const QString &sysfsRoot, const QString &location);

// Whether this system describes its ttys in a device tree under `sysfsRoot` ("/sys" on Linux).
bool hasTtyDeviceTree(const QString &sysfsRoot);

} // namespace velmora
