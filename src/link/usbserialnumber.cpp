// Reading one tty's USB serial number from the kernel's device tree.
#include "link/usbserialnumber.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace velmora {

namespace {

// A tty sits a few levels under its USB device (device, interface, driver, tty): the walk up
// stops well before the tree's root.
constexpr int kMostLevelsUp = 6;

QString firstLineOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readLine()).trimmed();
}

} // namespace

bool hasTtyDeviceTree(const QString &sysfsRoot)
{
    return QFileInfo(sysfsRoot + QStringLiteral("/class/tty")).isDir();
}

QString usbSerialNumberInDeviceTree(const QString &sysfsRoot, const QString &location)
{
    // A link such as /dev/serial/by-id/usb-FTDI_…-port0 names the tty it points to.
    const QFileInfo given(location);
    const QString name = given.isAbsolute() && given.exists()
                             ? QFileInfo(given.canonicalFilePath()).fileName()
                             : given.fileName();
    if (name.isEmpty())
        return {};
    const QString root = QFileInfo(sysfsRoot).canonicalFilePath();
    QString dir =
        QFileInfo(sysfsRoot + QStringLiteral("/class/tty/") + name + QStringLiteral("/device"))
            .canonicalFilePath();
    for (int level = 0; level < kMostLevelsUp && !dir.isEmpty() && dir != root; ++level) {
        if (QFileInfo::exists(dir + QStringLiteral("/idVendor")))
            return firstLineOf(dir + QStringLiteral("/serial"));
        dir = QFileInfo(dir).path();
    }
    return {};
}

} // namespace velmora
