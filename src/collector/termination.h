#pragma once

// The request to terminate (SIGTERM from systemd, Ctrl+C at a terminal) as a signal of the
// event loop, as velmora-cli's interrupt works: the handler only counts (a lock-free atomic),
// and the loop looks at the count ten times a second. The C++ library's signal handling, the
// same on every system.
#include <QObject>
#include <QTimer>

namespace velmora::collector {

class Termination : public QObject
{
    Q_OBJECT
public:
    explicit Termination(QObject *parent = nullptr);
    ~Termination() override;

signals:
    // Once for each request that came.
    void requested();

private:
    QTimer m_look;
};

} // namespace velmora::collector
