#include "sim/simulatedport.h"

namespace sim {

SimulatedPort::SimulatedPort(Bus *bus, QObject *parent) : velmora::Port(parent), m_bus(bus)
{
    connectBus();
}

SimulatedPort::SimulatedPort(const BusOptions &options, QObject *parent)
    : velmora::Port(parent), m_bus(new Bus(options, this))
{
    connectBus();
}

void SimulatedPort::connectBus()
{
    connect(m_bus, &Bus::toHost, this, [this](const QByteArray &bytes) {
        if (!m_open)
            return;
        m_received += bytes;
        // Bounded like a real port: the oldest bytes go when nobody takes them.
        if (m_received.size() > velmora::kInputBound)
            m_received.remove(0, m_received.size() - velmora::kInputBound);
        emit readyRead();
    });
    connect(m_bus, &Bus::vanished, this, [this] {
        if (!m_open)
            return;
        // What arrived before the bus went stays takeable, as on a real port.
        m_open = false;
        emit broken(QStringLiteral("The simulated bus was disconnected"));
    });
}

bool SimulatedPort::open(QString *reason)
{
    Q_UNUSED(reason);
    m_received.clear();
    m_open = true;
    return true;
}

void SimulatedPort::close()
{
    m_open = false;
    m_received.clear();
}

bool SimulatedPort::isOpen() const
{
    return m_open;
}

void SimulatedPort::write(const QByteArray &bytes)
{
    if (m_open)
        m_bus->fromHost(bytes);
}

qint64 SimulatedPort::bytesWaiting() const
{
    return m_received.size();
}

QByteArray SimulatedPort::take(qint64 count)
{
    // Also after the bus vanished: the bytes that came before stay until the next open.
    if (count <= 0 || count >= m_received.size())
        return std::exchange(m_received, QByteArray());
    const QByteArray taken = m_received.left(count);
    m_received.remove(0, count);
    return taken;
}

std::unique_ptr<velmora::Port> makeSimulatedBusPort(int instrumentType)
{
    BusOptions options;
    options.instrumentType = instrumentType;
    return std::make_unique<SimulatedPort>(options);
}

} // namespace sim
