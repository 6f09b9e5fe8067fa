// The interrupt on Windows: the console calls its handler on a thread of its own, which posts
// a queued call to the object in the event loop.
#include "cli/systeminterrupt.h"

#include <QMetaObject>

#include <mutex>

#include <windows.h>

namespace velmora::cli {

namespace {

// The console's handler takes no argument, so it finds the object through this one static;
// the lock keeps it from posting to an object that is going away.
std::mutex g_targetLock;
SystemInterrupt *g_target = nullptr;

// Only Ctrl+C is caught: a console has no request to terminate that waits for the program
// (closing the window ends it a few seconds later whatever the handler does).
BOOL WINAPI onConsoleEvent(DWORD event)
{
    if (event != CTRL_C_EVENT)
        return FALSE;
    const std::lock_guard<std::mutex> lock(g_targetLock);
    SystemInterrupt *target = g_target;
    if (!target)
        return FALSE;
    QMetaObject::invokeMethod(
        target, [target] { emit target->arrived(); }, Qt::QueuedConnection);
    return TRUE;
}

} // namespace

struct SystemInterrupt::Platform
{
    bool caught = false;
};

SystemInterrupt::SystemInterrupt(QObject *parent)
    : QObject(parent), m_platform(std::make_unique<Platform>())
{
}

SystemInterrupt::~SystemInterrupt()
{
    release();
}

void SystemInterrupt::catchInterrupts(bool)
{
    release();
    {
        const std::lock_guard<std::mutex> lock(g_targetLock);
        g_target = this;
    }
    m_platform->caught = SetConsoleCtrlHandler(onConsoleEvent, TRUE) != 0;
}

void SystemInterrupt::release()
{
    if (m_platform->caught)
        SetConsoleCtrlHandler(onConsoleEvent, FALSE);
    m_platform->caught = false;
    const std::lock_guard<std::mutex> lock(g_targetLock);
    g_target = nullptr;
}

} // namespace velmora::cli
