#pragma once

#include "link/port.h"

namespace sim {

class Bus;

// The in-process connection to a simulated bus, offered as the port "sim".
class SimulatedPort : public velmora::Port
{
    Q_OBJECT
public:
    explicit SimulatedPort(Bus *bus, QObject *parent = nullptr);

    bool open(QString *reason) override;
    void close() override;
    bool isOpen() const override;
    void write(const QByteArray &bytes) override;
    qint64 bytesWaiting() const override;
    QByteArray take(qint64 count) override;
    QString name() const override { return QStringLiteral("sim"); }

private:
    Bus *m_bus;
    bool m_open = false;
    QByteArray m_received;
};

} // namespace sim
