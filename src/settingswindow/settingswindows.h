#pragma once

// Registers the settings dialogs for their menu entries in the running program.
#include "windowkit/menuwindows.h"

namespace velmora {

class MessageBoxPrompter;

// The result boxes of the settings windows are shown by `messageBoxes`.
void registerSettingsWindows(const WindowRegistrar &add, MessageBoxPrompter &messageBoxes);

} // namespace velmora
