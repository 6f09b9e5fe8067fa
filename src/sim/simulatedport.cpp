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
        emit readyRead();
    });
    connect(m_bus, &Bus::vanished, this, [this] {
        if (!m_open)
            return;
        close();
        emit broken(QStringLiteral("The simulated bus vanished"));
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
