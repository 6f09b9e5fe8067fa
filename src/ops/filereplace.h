#pragma once

// The question before a new file takes the place of an existing one.
#include "link/filequestion.h"
#include "link/translated.h"

#include <QString>

namespace velmora {

class Prompter;

inline const QString kOverwriteQuestion =
    QStringLiteral(QT_TRANSLATE_NOOP("FileReplace", "File already exists, overwrite this file?"));
// In the language chosen.
inline QString overwriteQuestion()
{
    return translated("FileReplace", kOverwriteQuestion);
}

// True when the file may be written: it does not exist, the file dialog already had Yes to
// replacing it, or the technician answers Yes to the overwrite question (No offered first).
// One question per file, never two.
bool mayReplaceFile(const ChosenFile &file, Prompter &prompter);

// mayReplaceFile(), and the old file deleted. A file that cannot be deleted shows a message
// naming it and the system's reason, and gives false; No gives false without a message.
bool replaceExistingFile(const ChosenFile &file, Prompter &prompter);

} // namespace velmora
