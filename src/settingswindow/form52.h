#pragma once

// The "Reference Setting" window: per axis, the reading the readout should show at the wire's
// present position; the readout keeps it as an offset.
#include "settingswindow/offsetwindow.h"

namespace velmora {

class Form52 : public OffsetWindow
{
    Q_OBJECT
public:
    Form52(WindowContext &context, QWidget *parent = nullptr);

protected:
    void retranslate() override;
    void queryAxis(Axis axis) override;
    void setAxis(Axis axis) override;
};

} // namespace velmora
