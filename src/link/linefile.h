#pragma once

// A text file written in whole lines: each line goes straight to the system, and a line that
// cannot go whole (a full disk) is cut off again, so the file always ends with its last whole
// line. The reason of a failure is the system's own ("No space left on device"). The reading
// log and a download's CSV file write through it.
#include <QFile>
#include <QString>

namespace velmora {

class LineFile
{
public:
    // Opens for appending to what the file holds (`append`), or as a new file that must not
    // exist yet. False with reason() when it cannot be opened.
    bool open(const QString &path, bool append);
    // Writes `line` and a line feed (CR LF on Windows for `systemLineEnds`). False with
    // reason() when the whole line could not be written; the file then holds what it held.
    bool writeLine(const QString &line);
    void close();
    // Closes and deletes the file.
    bool remove();

    bool isOpen() const { return m_file.isOpen(); }
    qint64 size() const { return m_file.size(); }
    QString path() const { return m_file.fileName(); }
    QString reason() const { return m_reason; }
    void setSystemLineEnds(bool on) { m_systemLineEnds = on; }

private:
    bool fail();

    QFile m_file;
    QString m_reason;
    bool m_systemLineEnds = false;
};

} // namespace velmora
