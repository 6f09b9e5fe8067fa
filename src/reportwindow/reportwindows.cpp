// The service report's menu entry: the window opens afresh each time.
#include "reportwindow/reportwindows.h"

#include "windowkit/modaldialog.h"

namespace velmora {

void registerReportWindows(const WindowRegistrar &add, const ServiceReportSources &sources)
{
    add(MenuWindow::ServiceReport, [sources](QWidget *parent, WindowContext &context) {
        ServiceReportWindow window(context, sources, parent);
        execModal(window);
    });
}

} // namespace velmora
