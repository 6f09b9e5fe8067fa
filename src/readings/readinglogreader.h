#pragma once

// Reading a log of live readings back (the CSV lines ReadingLog writes), for a report of the
// readings a visit logged.
#include "ops/livereading.h"

#include <QList>
#include <QString>

#include <optional>

namespace velmora {

// The largest log read back: a year of ten-second readings of one readout is about 200 MB,
// a visit's a few hundred kilobytes.
constexpr qint64 kLargestReadingLog = 256LL * 1024 * 1024;

struct ReadingLogContent
{
    std::optional<QList<LiveReading>> readings;
    // Why the file is refused, naming it.
    QString problem;
};

// The readings of a log file in the order written. Refused when the file is not a regular
// file, is larger than the bound, or does not begin with the log's header; a line that is not
// a reading (too few fields, no time) is refused with its line number. A status the log does
// not know counts as a failed reading.
ReadingLogContent readReadingLogFile(const QString &path);
// The same from the file's text.
ReadingLogContent parseReadingLog(const QString &text, const QString &name);

} // namespace velmora
