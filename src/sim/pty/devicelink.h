#pragma once

#include <QString>

namespace sim {

// A symbolic link kept at a fixed path to the pseudo-terminal while the simulator serves, so a
// client can open the same path across restarts as it would a converter that is unplugged and
// plugged in again. The link goes when this object does (or the line hangs up).
class DeviceLink
{
public:
    DeviceLink() = default;
    ~DeviceLink() { remove(); }
    DeviceLink(const DeviceLink &) = delete;
    DeviceLink &operator=(const DeviceLink &) = delete;

    // Points `path` at `device`, replacing a link left by an earlier run; false with the
    // system's reason on failure.
    bool make(const QString &path, const QString &device, QString *error);
    // Removes the link when it still points at this run's device.
    void remove();

private:
    QString m_path;
    QString m_device;
};

} // namespace sim
