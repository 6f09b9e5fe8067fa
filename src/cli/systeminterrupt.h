#pragma once

// The system's interrupt (Ctrl+C, and where asked the request to terminate) as a signal of the
// event loop: the one platform part of velmora-cli. What the system calls on an interrupt does
// only what is safe there (on POSIX a signal handler writes one byte to a pipe the event loop
// watches; on Windows the console's handler thread posts a queued call), and `arrived` is
// emitted in the thread the object lives in. Only one exists: the system's handler has no
// argument to tell it apart.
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
