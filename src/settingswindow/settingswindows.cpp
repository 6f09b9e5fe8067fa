// The menu entries of the settings dialogs, and the result box the message boxes show.
#include "settingswindow/settingswindows.h"

#include "settingswindow/form2.h"
#include "settingswindow/form4.h"
#include "settingswindow/form51.h"
#include "settingswindow/form52.h"
#include "settingswindow/form6.h"
#include "settingswindow/msgboxnew.h"
#include "settingswindow/settime.h"
#include "settingswindow/setwire.h"
#include "windowkit/messageboxprompter.h"

namespace velmora {

// Each line pairs one menu entry with an opener for one dialog class, so a further settings dialog
// needs its include and a line here.
void registerSettingsWindows(const WindowRegistrar &add, MessageBoxPrompter &messageBoxes)
{
    add(MenuWindow::ChangeAddress, opener<Form2>());
    add(MenuWindow::WireSetting, opener<SetWire>());
    add(MenuWindow::Offset, opener<Form51>());
    add(MenuWindow::Reference, opener<Form52>());
    add(MenuWindow::InvertSwap, opener<Form4>());
    add(MenuWindow::Clock, opener<SetTime>());
    add(MenuWindow::StitchingLocation, opener<Form6>());
    // The function itself is handed over, not called: a result box appears only once the prompter
    // has a result to show.
    messageBoxes.setResultBox(msgboxnew::showResult);
}

} // namespace velmora
