// The menu entries of the automatic-reading window.
#include "autoread/autoreadwindows.h"

namespace velmora {

void registerAutoReadWindows(const WindowRegistrar &add)
{
    (void)add;
}

} // namespace velmora
