// The menu entries of the grayscale chart window.
#include "grayscale/grayscalewindows.h"

namespace velmora {

void registerGrayScaleWindows(const WindowRegistrar &add)
{
    (void)add;
}

} // namespace velmora
