// Dropping the user input that came while an exchange held it back.
#include "windowkit/heldinput.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>

namespace velmora {

namespace {

// Eats the input the window system delivers (mouse, keys, wheel, touch); events the program
// sends itself pass.
class InputDropper : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        return event->spontaneous() && event->isInputEvent();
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
