#pragma once

// Registers the service report's menu entry in the running program.
#include "reportwindow/servicereportwindow.h"
#include "windowkit/menuwindows.h"

namespace velmora {

void registerReportWindows(const WindowRegistrar &add, const ServiceReportSources &sources);

} // namespace velmora
