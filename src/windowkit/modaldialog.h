#pragma once

// Every dialog, message box and file dialog runs modal to the window it is opened over (the
// main window, or a dialog over it), not to the whole program: the windows that stay open
// beside the main window (the bus traffic, the trend) go on taking clicks meanwhile.
class QDialog;

namespace velmora {

// Runs the dialog modally over its parent window and returns its result. A dialog without a
// parent is modal to the whole program, as nothing else would keep it in front.
int execModal(QDialog &dialog);

} // namespace velmora
