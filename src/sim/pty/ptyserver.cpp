#include "ptyserver.h"

#include "sim/bus.h"

#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace sim {

namespace {

// Replies not taken by anyone are dropped beyond this, as a line without a listener loses them.
constexpr int kMaxPendingBytes = 1 << 20;
// After a read error the master is watched again only after this pause, so an error that
// repeats cannot make the server spin.
constexpr int kReadRetryMs = 100;
constexpr int kHangUpDelayMs = 50;

QString systemError(const char *what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what),
                                        QString::fromLocal8Bit(strerror(errno)));
}

bool makeRaw(int fd)
{
    termios settings;
    if (tcgetattr(fd, &settings) != 0)
        return false;
    cfmakeraw(&settings);
    cfsetispeed(&settings, B9600);
    cfsetospeed(&settings, B9600);
    return tcsetattr(fd, TCSANOW, &settings) == 0;
}

} // namespace

PtyServer::PtyServer(Bus *bus, QObject *parent) : QObject(parent), m_bus(bus)
{
    connect(m_bus, &Bus::toHost, this, &PtyServer::writeToHost);
    // The hang-up follows the last bytes after a pause, so the PC side can still read them.
    connect(m_bus, &Bus::vanished, this,
            [this] { QTimer::singleShot(kHangUpDelayMs, this, &PtyServer::hangUp); });
}

PtyServer::~PtyServer()
{
    // Closing at the end of a run is no hang-up to report.
    blockSignals(true);
    hangUp();
}

bool PtyServer::open(QString *error)
{
    m_master = posix_openpt(O_RDWR | O_NOCTTY);
    if (m_master < 0) {
        *error = systemError("posix_openpt");
        return false;
    }
    // ptsname rather than the GNU ptsname_r keeps this to plain POSIX; there is one thread.
    const char *name = nullptr;
    if (grantpt(m_master) != 0 || unlockpt(m_master) != 0 ||
        (name = ptsname(m_master)) == nullptr) {
        *error = systemError("pseudo-terminal set-up");
        hangUp();
        return false;
    }
    m_devicePath = QString::fromLocal8Bit(name);
    m_slave = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK);
    // Raw on both sides: no echo of replies back into the bus before a client sets the line.
    if (m_slave < 0 || !makeRaw(m_slave) || !makeRaw(m_master)) {
        *error = systemError("pseudo-terminal slave");
        hangUp();
        return false;
    }
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);

    m_readNotifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_readNotifier, &QSocketNotifier::activated, this, &PtyServer::readFromHost);
    m_writeNotifier = new QSocketNotifier(m_master, QSocketNotifier::Write, this);
    m_writeNotifier->setEnabled(false);
    connect(m_writeNotifier, &QSocketNotifier::activated, this, &PtyServer::flush);
    return true;
}

void PtyServer::hangUp()
{
    const bool wasOpen = m_master >= 0;
    delete m_readNotifier;
    m_readNotifier = nullptr;
    delete m_writeNotifier;
    m_writeNotifier = nullptr;
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
    m_master = m_slave = -1;
    m_pending.clear();
    if (wasOpen)
        emit hungUp();
}

void PtyServer::readFromHost()
{
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n > 0) {
            m_bus->fromHost(QByteArray(buffer, int(n)));
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        m_readNotifier->setEnabled(false);
        QTimer::singleShot(kReadRetryMs, this, [this] {
            if (m_readNotifier)
                m_readNotifier->setEnabled(true);
        });
        return;
    }
}

void PtyServer::writeToHost(const QByteArray &bytes)
{
    if (m_master < 0)
        return;
    m_pending += bytes;
    if (m_pending.size() > kMaxPendingBytes)
        m_pending = m_pending.right(kMaxPendingBytes);
    flush();
}

void PtyServer::flush()
{
    while (!m_pending.isEmpty()) {
        const ssize_t n = ::write(m_master, m_pending.constData(), size_t(m_pending.size()));
        if (n > 0) {
            m_pending.remove(0, int(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // Anything but a full buffer means nobody will take these bytes.
        if (n < 0 && errno != EAGAIN)
            m_pending.clear();
        break;
    }
    if (m_writeNotifier)
        m_writeNotifier->setEnabled(!m_pending.isEmpty());
}

} // namespace sim
