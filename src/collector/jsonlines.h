#pragma once

// The configuration file's text as the collector reads it: JSON with whole-line comments
// ("//" as the first thing on a line), and the line every value starts on, so a message about
// a field can name its line.
#include <QHash>
#include <QString>

namespace velmora::collector {

// The text with every comment line blanked (its line break kept), ready for QJsonDocument.
QByteArray withoutCommentLines(const QByteArray &text);

// The line (from 1) at which a byte offset of the text lies.
int lineAtOffset(const QByteArray &text, qsizetype offset);

// Where each value of a JSON text starts: paths such as "buses[1].readouts[0].address" to
// their lines. Scans a text QJsonDocument accepted; it does not judge the syntax itself.
class JsonLines
{
public:
    explicit JsonLines(const QByteArray &text);
    // The line of the value at `path`, or of the nearest enclosing value that exists (1 for
    // the whole file).
    int line(const QString &path) const;

private:
    QHash<QString, int> m_lines;
};

} // namespace velmora::collector
