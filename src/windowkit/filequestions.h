#pragma once

// The one file dialog of the windows: the open form for a file to read, the save form for a
// file to write, each with the question's filters (the first offered first). The save form adds
// the chosen filter's ending to a name typed without one and asks nothing about an existing
// file: the operation that writes it asks the one overwrite question where it asks one.
#include "link/filequestion.h"

#include <functional>

class QWidget;

namespace velmora {

// Where a question's dialog opens when it names no folder: the folder last used for the same
// kind of file (its first filter), kept by the program between starts. `folder` gives it
// ("" for none); `used` is told of the folder of every name chosen. Unset: nothing is kept.
struct FolderMemory
{
    std::function<QString(const QString &filter)> folder;
    std::function<void(const QString &filter, const QString &folder)> used;
};

// The dialog over `parent`, opening where `memory` says; an empty path when cancelled.
FileReply askFileWithDialog(QWidget *parent, const FileQuestion &question,
                            const FolderMemory &memory = {});

// The folder the question's dialog opens in, and the note of the file chosen for it.
QString startFolder(const FolderMemory &memory, const FileQuestion &question);
void rememberChosenFolder(const FolderMemory &memory, const FileQuestion &question,
                          const QString &path);

} // namespace velmora
