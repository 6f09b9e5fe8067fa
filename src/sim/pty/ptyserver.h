#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;

namespace sim {

class Bus;

// Serves a simulated bus on the master side of a pseudo-terminal: what the PC writes to the
// slave device goes to the bus, and the bus's replies are written back. It keeps a slave
// descriptor of its own open, so a client that closes and reopens the device causes no hang-up
// on the master.
class PtyServer : public QObject
{
    Q_OBJECT
public:
    explicit PtyServer(Bus *bus, QObject *parent = nullptr);
    ~PtyServer() override;

    // Makes the pseudo-terminal pair; false with the system's reason on failure.
    bool open(QString *error);
    // Path of the slave device, for the PC side to open.
    QString devicePath() const { return m_devicePath; }
    // Closes the master, which the PC side sees as a hang-up.
    void hangUp();

signals:
    void hungUp();

private:
    void readFromHost();
    void writeToHost(const QByteArray &bytes);
    void flush();

    Bus *m_bus;
    int m_master = -1;
    int m_slave = -1;
    QString m_devicePath;
    QSocketNotifier *m_readNotifier = nullptr;
    QSocketNotifier *m_writeNotifier = nullptr;
    QByteArray m_pending;
};

} // namespace sim
