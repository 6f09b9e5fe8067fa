#pragma once

// Every window the main window's menus open, registered for the running program.
namespace velmora {

class Form1;

void registerMenuWindows(Form1 &form);

} // namespace velmora
