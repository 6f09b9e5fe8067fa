#pragma once

// The text of the help window: the file "readme.txt" beside the program, or in the data folder
// of an installed program.
#include "link/translated.h"
#include <QString>

namespace velmora {

inline const QString kHelpFileName = QStringLiteral("readme.txt");
// Shown in place of the text when the file is missing or cannot be read.
inline const QString kHelpMissingText =
    QStringLiteral(QT_TRANSLATE_NOOP("HelpText", "readme.txt not found"));
// In the language chosen.
inline QString helpMissingText()
{
    return translated("HelpText", kHelpMissingText);
}

// The installed data folder, relative to the folder of an installed program (bin/).
inline const QString kInstalledDataDir = QStringLiteral("../share/velmora");

// Path of the help file for the program in programDir: the file beside the program when it is
// there, else the one in the installed data folder when that is there, else the path beside
// the program (which then reads as missing).
QString helpFilePath(const QString &programDir);
// The same for this program's own folder.
QString helpFilePath();

// The file's lines, each followed by CR LF. A line ends at CR LF, CR alone or LF alone; the
// file is 8-bit text in the system's encoding. A file that cannot be read gives
// kHelpMissingText; an empty file gives "".
QString loadHelpText(const QString &path = helpFilePath());

} // namespace velmora
