#include "devicelink.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace sim {

bool DeviceLink::make(const QString &path, const QString &device, QString *error)
{
    const QByteArray target = QFile::encodeName(device);
    const QByteArray final = QFile::encodeName(path);
    // Made beside the path and renamed over it: a client never sees the path missing or
    // pointing nowhere while a link from an earlier run is replaced.
    const QByteArray staged = final + ".new" + QByteArray::number(qint64(::getpid()));
    ::unlink(staged.constData());
    if (::symlink(target.constData(), staged.constData()) != 0 ||
        ::rename(staged.constData(), final.constData()) != 0) {
        *error = QStringLiteral("link %1: %2").arg(path, QString::fromLocal8Bit(strerror(errno)));
        ::unlink(staged.constData());
        return false;
    }
    m_path = path;
    m_device = device;
    return true;
}

void DeviceLink::remove()
{
    if (m_path.isEmpty())
        return;
    const QByteArray final = QFile::encodeName(m_path);
    char target[4096];
    const ssize_t n = ::readlink(final.constData(), target, sizeof target - 1);
    // A later run may have put its own link there meanwhile: that one stays.
    if (n > 0 && QByteArray(target, int(n)) == QFile::encodeName(m_device))
        ::unlink(final.constData());
    m_path.clear();
}

} // namespace sim
