// Telling a regular file from what only looks like one, before it is opened.
#include "link/regularfile.h"

#include <QFile>
#include <QFileInfo>

#include <QCoreApplication>
#include <filesystem>
#include <system_error>

namespace velmora {

namespace {

namespace fs = std::filesystem;

// The type the name leads to, a link followed; not_found for a new name or a dangling link,
// unknown when the system cannot say (a folder on the way that may not be searched: the open
// then gives the system's own reason). Asking never opens the file, so a FIFO cannot hold it.
fs::file_type typeAt(const QString &path)
{
    std::error_code error;
    const fs::file_status status = fs::status(QFileInfo(path).filesystemFilePath(), error);
    if (status.type() == fs::file_type::not_found)
        return fs::file_type::not_found;
    if (error || status.type() == fs::file_type::none)
        return fs::file_type::unknown;
    return status.type();
}

QString notRegularReason(fs::file_type type)
{
    switch (type) {
    case fs::file_type::regular:
    case fs::file_type::unknown:
        return QString();
    case fs::file_type::not_found:
        return QCoreApplication::translate("RegularFile", "It does not exist.");
    case fs::file_type::directory:
        return QCoreApplication::translate("RegularFile", "It is a folder, not a regular file.");
    case fs::file_type::character:
    case fs::file_type::block:
        return QCoreApplication::translate("RegularFile", "It is a device, not a regular file.");
    case fs::file_type::fifo:
        return QCoreApplication::translate("RegularFile",
                                           "It is a FIFO (a named pipe), not a regular file.");
    case fs::file_type::socket:
        return QCoreApplication::translate("RegularFile", "It is a socket, not a regular file.");
    default:
        break;
    }
    return QCoreApplication::translate("RegularFile", "It is not a regular file.");
}

bool endsInSeparator(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\'));
}

} // namespace

QString readableFileProblem(const QString &path)
{
    if (path.isEmpty())
        return notRegularReason(fs::file_type::not_found);
    return notRegularReason(typeAt(path));
}

QString writableTargetProblem(const QString &path)
{
    if (endsInSeparator(path))
        return QCoreApplication::translate(
            "RegularFile", "The name ends in a separator: it names a folder, not a file.");
    const fs::file_type type = typeAt(path);
    if (type == fs::file_type::not_found)
        return QString();
    return notRegularReason(type);
}

QString boundText(qint64 bound)
{
    constexpr qint64 kKilobyte = 1024;
    constexpr qint64 kMegabyte = 1024 * kKilobyte;
    if (bound >= kMegabyte && bound % kMegabyte == 0)
        return QCoreApplication::translate("RegularFile", "%1 MB").arg(bound / kMegabyte);
    if (bound >= kKilobyte && bound % kKilobyte == 0)
        return QCoreApplication::translate("RegularFile", "%1 KB").arg(bound / kKilobyte);
    return QCoreApplication::translate("RegularFile", "%1 bytes").arg(bound);
}

bool readBoundedFile(const QString &path, qint64 bound, QByteArray *bytes, QString *reason)
{
    const QString problem = readableFileProblem(path);
    if (!problem.isEmpty()) {
        *reason = problem;
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = file.errorString();
        return false;
    }
    if (file.size() > bound) {
        *reason = QCoreApplication::translate("RegularFile", "It is larger than %1.")
                      .arg(boundText(bound));
        return false;
    }
    // One byte past the bound tells a file that grew (or was swapped) since the check.
    *bytes = file.read(bound + 1);
    if (file.error() != QFileDevice::NoError) {
        *reason = file.errorString();
        return false;
    }
    if (bytes->size() > bound) {
        bytes->clear();
        *reason = QCoreApplication::translate("RegularFile", "It is larger than %1.")
                      .arg(boundText(bound));
        return false;
    }
    return true;
}

} // namespace velmora
