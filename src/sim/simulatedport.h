#pragma once

#include "link/port.h"

#include "sim/bus.h"

#include <memory>

namespace sim {

// The in-process connection to a simulated bus, offered as the port "sim": what the tool
// writes goes to the bus, what the readouts send waits here until taken. Nothing arrives while
// the port is closed.
class SimulatedPort : public velmora::Port
{
    Q_OBJECT
public:
    explicit SimulatedPort(Bus *bus, QObject *parent = nullptr);
    // A port with a bus of its own, made with these options.
    explicit SimulatedPort(const BusOptions &options, QObject *parent = nullptr);

    bool open(QString *reason) override;
    void close() override;
    bool isOpen() const override;
    void write(const QByteArray &bytes) override;
    qint64 bytesWaiting() const override;
    QByteArray take(qint64 count) override;
    QByteArray peek(qint64 count) const override { return m_received.left(count); }
    QString name() const override { return QStringLiteral("sim"); }

    Bus *bus() const { return m_bus; }

private:
    void connectBus();

    Bus *m_bus;
    bool m_open = false;
    QByteArray m_received;
};

// The name the programs offer the simulated bus under.
inline const QString kSimulatedPortName = QStringLiteral("sim");

// A port with a bus of its own: readouts 5, 18 and 200 of the instrument type, with 9600-baud
// line timing.
std::unique_ptr<velmora::Port> makeSimulatedBusPort(int instrumentType);

} // namespace sim
