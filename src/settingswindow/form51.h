#pragma once

// The "Offset Setting" window: the correction switch and the offset of each axis, typed
// directly.
#include "settingswindow/offsetwindow.h"

namespace velmora {

class Form51 : public OffsetWindow
{
    Q_OBJECT
public:
    Form51(WindowContext &context, QWidget *parent = nullptr);

protected:
    void retranslate() override;
    void queryAxis(Axis axis) override;
    void setAxis(Axis axis) override;
};

} // namespace velmora
