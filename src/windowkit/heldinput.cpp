// Dropping the user input that came while an exchange held it back.
#include "windowkit/heldinput.h"

#include "windowkit/cancelpassage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>

namespace velmora {

namespace {

// Eats the input the window system delivers (mouse, keys, wheel, touch), all but what goes
// to the running operation's Cancel button; events the program sends itself pass.
class InputDropper : public QObject
{
public:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        return event->spontaneous() && event->isInputEvent() && !passesToCancel(receiver, event);
    }
};

} // namespace

void dropHeldUserInput()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    InputDropper dropper;
    app->installEventFilter(&dropper);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    app->removeEventFilter(&dropper);
}

} // namespace velmora
