#pragma once

// What stands at a path the tool reads or writes. Only a regular file is read, and never more
// of it than a bound; only a regular file or a new name is written or replaced. A folder, a
// device node (a link to /dev/zero reads for ever), a FIFO (its open waits for a writer that
// never comes) or a socket is looked at without being opened, and refused with a reason that
// says what it is.
#include <QByteArray>
#include <QString>

namespace velmora {

// "" when `path` is a regular file (a link to one counts); otherwise why it cannot be read:
// "It does not exist.", "It is a folder, not a regular file.", "It is a device, not a regular
// file." and so on.
QString readableFileProblem(const QString &path);

// "" when `path` may be written: a new name (a dangling link included) or a regular file.
// Otherwise why not: a name that ends in a separator names a folder; a folder, a device, a FIFO
// or a socket at the name is not a regular file.
QString writableTargetProblem(const QString &path);

// Reads a regular file whole, at most `bound` bytes. False with the reason for a file that is
// not regular, cannot be opened or read, or is larger than the bound (it is then not read past
// the bound, whatever came in its place since the check).
bool readBoundedFile(const QString &path, qint64 bound, QByteArray *bytes, QString *reason);

// "1 MB", "64 KB", "512 bytes": a bound as the reasons name it.
QString boundText(qint64 bound);

} // namespace velmora
