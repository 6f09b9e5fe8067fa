#pragma once

// A window's tooltips as one table: each names a control of the window and says what it does,
// and for a box what it takes, so the texts of a window sit together and a renamed control
// shows up at once (a name the window lacks is reported).
#include <QString>

#include <initializer_list>

class QWidget;

namespace velmora {

struct ControlTip
{
    const char *control;
    QString text;
};

// Gives each named child of the window its tooltip.
void giveTooltips(QWidget *window, std::initializer_list<ControlTip> tips);

// What an address box takes, as the address rule checks it: "Readout address, 1 to 249".
QString addressBoxTip();

} // namespace velmora
