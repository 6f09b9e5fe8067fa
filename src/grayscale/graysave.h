#pragma once

// "Save Data" without its window: the pixel store into a new database file (table "data",
// fields "sn" and "hd"), or into a CSV file when the name ends in ".csv".
#include "link/filequestion.h"

#include <QString>

#include <functional>

namespace velmora {

class GrayData;
class Prompter;

// The message of a file that could not be written: its name, then the system's reason.
QString cannotSaveMessage(const QString &path, const QString &reason);

// Writes pixels 1 to N of `data` to the file, after the overwrite question when it exists and
// the file dialog has not asked it.
// Nothing happens for an empty path. A file that cannot be written shows cannotSaveMessage and
// leaves no file behind. The file written, none when nothing was.
WrittenFile saveGrayData(const GrayData &data, const ChosenFile &file, Prompter &prompter);

} // namespace velmora
