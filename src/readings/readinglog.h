#pragma once

// The log of live readings: every reading appended to a CSV file as one line, on disk before
// the next one is taken. The main window's "Log Readings to File..." and velmora-cli's
// read --csv write the same lines.
#include "link/linefile.h"
#include "ops/livereading.h"

#include <QString>

namespace velmora {

// "time,address,type,x,y,z1,z2,status".
QString readingLogHeader();
// One line without its line feed: the time in ISO 8601 with the UTC offset, the address, the
// instrument type, the fields as sent (empty where the type has none or the reply failed) and
// the status. A field's bytes outside space to "~" are written as the bus traffic shows them
// ("<1B>"); fields holding a comma or a quote are quoted.
QString readingLogLine(const LiveReading &reading);

class ReadingLog
{
public:
    // Opens `path` for appending; a file that is new or empty gets the header first. False
    // with the reason (see reason()) when it cannot be opened or written, when it is no regular
    // file, or when an existing file does not begin with the header (it is no readings log).
    bool open(const QString &path);
    // Writes the reading's line. On a write failure the log closes itself: false, with the
    // reason, and the file ends with the last line written whole; later appends do nothing
    // until it is opened again.
    bool append(const LiveReading &reading);
    void close();

    bool isOpen() const { return m_file.isOpen(); }
    QString path() const { return m_path; }
    // The system's reason for the last failure.
    QString reason() const { return m_reason; }
    // "Log stopped: cannot write <file>: <reason>" for the message after a failure.
    QString failureMessage() const;

private:
    bool writeLine(const QString &line);

    LineFile m_file;
    QString m_path;
    QString m_reason;
};

} // namespace velmora
