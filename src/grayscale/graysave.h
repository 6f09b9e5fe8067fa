#pragma once

// "Save Data" without its window: the pixel store into a new database file (table "data",
// fields "sn" and "hd"), or into a CSV file when the name ends in ".csv".
#include <QString>

#include <functional>

namespace velmora {

class GrayData;
class Prompter;

// The message of a file that could not be written: its name, then the system's reason.
QString cannotSaveMessage(const QString &path, const QString &reason);

// Writes pixels 1 to N of `data` to `path`, after the overwrite question when the file exists.
// Nothing happens for an empty path. A file that cannot be written shows cannotSaveMessage and
// leaves no file behind. True when the file was written.
bool saveGrayData(const GrayData &data, const QString &path, Prompter &prompter);

} // namespace velmora
