// The menu entries of the grayscale chart window.
#include "grayscale/grayscalewindows.h"

#include "grayscale/grayscalechart.h"

namespace velmora {

void registerGrayScaleWindows(const WindowRegistrar &add)
{
    add(MenuWindow::GrayScale, opener<GrayScaleChart>());
}

} // namespace velmora
