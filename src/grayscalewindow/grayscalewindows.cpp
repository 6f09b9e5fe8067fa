// The menu entries of the grayscale chart window.
#include "grayscalewindow/grayscalewindows.h"

#include "grayscalewindow/grayscalechart.h"

namespace velmora {

void registerGrayScaleWindows(const WindowRegistrar &add)
{
    add(MenuWindow::GrayScale, opener<GrayScaleChart>());
}

} // namespace velmora
