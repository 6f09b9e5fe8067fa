#pragma once

// The system's interrupt (Ctrl+C, and where asked the request to terminate) as a signal of the
// event loop. The signal handler does only what is safe there (it marks that an interrupt
// came), and `arrived` is emitted in the thread the object lives in, once for each interrupt.
// Only one exists: the system's handler has no argument to tell it apart.
#include <QObject>

#include <memory>

namespace velmora::cli {

class SystemInterrupt : public QObject
{
    Q_OBJECT
public:
    explicit SystemInterrupt(QObject *parent = nullptr);
    ~SystemInterrupt() override;

    // From now on an interrupt (with `termination` also the request to terminate) emits
    // `arrived` instead of ending the program.
    void catchInterrupts(bool termination);
    // The system's own handling again.
    void release();

signals:
    void arrived();

private:
    struct Platform;
    std::unique_ptr<Platform> m_platform;
};

} // namespace velmora::cli
