#pragma once

// The text of the help window: the file "readme.txt" beside the program.
#include <QString>

namespace velmora {

inline const QString kHelpFileName = QStringLiteral("readme.txt");
// Shown in place of the text when the file is missing or cannot be read.
inline const QString kHelpMissingText = QStringLiteral("readme.txt not found");

// Path of the help file in the program's folder.
QString helpFilePath();

// The file's lines, each followed by CR LF. A line ends at CR LF, CR alone or LF alone; the
// file is 8-bit text in the system's encoding. A file that cannot be read gives
// kHelpMissingText; an empty file gives "".
QString loadHelpText(const QString &path = helpFilePath());

} // namespace velmora
