// The menu entries of the automatic-reading window.
#include "autoread/autoreadwindows.h"

#include "autoread/setauto.h"

namespace velmora {

void registerAutoReadWindows(const WindowRegistrar &add)
{
    add(MenuWindow::AutomaticReading, opener<SetAuto>());
}

} // namespace velmora
