#pragma once

// A port factory for a test's own port: the main window opens, uses and closes the port the
// test holds (and inspects), through the registry as it opens any other.
#include "link/port.h"
#include "ops/ports.h"

#include <QPointer>

#include <memory>

// Passes everything on to the test's port; dropping it leaves that port as it is.
class BorrowedPort : public velmora::Port
{
public:
    explicit BorrowedPort(velmora::Port *port) : m_port(port)
    {
        connect(port, &Port::readyRead, this, &Port::readyRead);
        connect(port, &Port::broken, this, &Port::broken);
    }
    bool open(QString *reason) override { return m_port && m_port->open(reason); }
    void close() override
    {
        if (m_port)
            m_port->close();
    }
    bool isOpen() const override { return m_port && m_port->isOpen(); }
    void write(const QByteArray &bytes) override
    {
        if (m_port)
            m_port->write(bytes);
    }
    qint64 bytesWaiting() const override { return m_port ? m_port->bytesWaiting() : 0; }
    QByteArray take(qint64 count) override { return m_port ? m_port->take(count) : QByteArray(); }
    void discardInput() override
    {
        if (m_port)
            m_port->discardInput();
    }
    QString name() const override { return m_port ? m_port->name() : QString(); }
    void pauseReading() override
    {
        if (m_port)
            m_port->pauseReading();
    }
    void resumeReading() override
    {
        if (m_port)
            m_port->resumeReading();
    }
    bool canComeBack() const override { return m_port && m_port->canComeBack(); }
    bool comeBack() override { return m_port && m_port->comeBack(); }

private:
    QPointer<velmora::Port> m_port;
};

// The factory that offers `port` (which outlives the window offering it).
inline velmora::PortFactory borrowing(velmora::Port *port)
{
    return [port] { return std::make_unique<BorrowedPort>(port); };
}
