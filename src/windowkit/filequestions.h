#pragma once

// The one file dialog of the windows: the open form for a file to read, the save form for a
// file to write, each with the question's filters (the first offered first). The save form adds
// the chosen filter's ending to a name typed without one and asks its own overwrite question,
// the only one the technician sees.
#include "link/filequestion.h"

class QWidget;

namespace velmora {

// The dialog over `parent`; an empty path when cancelled.
FileReply askFileWithDialog(QWidget *parent, const FileQuestion &question);

} // namespace velmora
