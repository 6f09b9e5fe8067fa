// The menu entries of the automatic-reading window.
#include "autoreadwindow/autoreadwindows.h"

#include "autoreadwindow/setauto.h"

namespace velmora {

void registerAutoReadWindows(const WindowRegistrar &add)
{
    add(MenuWindow::AutomaticReading, opener<SetAuto>());
}

} // namespace velmora
