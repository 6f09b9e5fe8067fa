#pragma once

// The question before a new file takes the place of an existing one.
#include <QString>

namespace velmora {

class Prompter;

inline const QString kOverwriteQuestion = QStringLiteral("File already exists, overwrite this file?");

// True when `path` may be written as a new file: it does not exist, or the technician answers
// Yes to the overwrite question (No offered first) and the old file is deleted. A file that
// cannot be deleted shows a message naming it and the system's reason, and gives false; No
// gives false without a message.
bool replaceExistingFile(const QString &path, Prompter &prompter);

} // namespace velmora
