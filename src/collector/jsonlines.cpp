// Comment lines and the lines of a JSON text's values.
#include "collector/jsonlines.h"

#include <QList>

namespace velmora::collector {

// Blanks whole-line comments out of a JSON text and maps the path of each value to the line it
// starts on. Comments become spaces instead of being cut, so a byte offset or line number in the
// result still fits the original text. The JsonLines constructor walks the text once, keeping a
// stack of open objects and arrays from which childPath() builds paths; line() only looks them up,
// trying ever shorter ones. The walk has no notion of comments, so they must be blanked first.
QByteArray withoutCommentLines(const QByteArray &text)
{
    QByteArray result = text;
    qsizetype lineStart = 0;
    while (lineStart < result.size()) {
        qsizetype end = result.indexOf('\n', lineStart);
        if (end < 0)
            end = result.size();
        qsizetype first = lineStart;
        while (first < end && (result.at(first) == ' ' || result.at(first) == '\t'))
            ++first;
        if (first + 1 < end && result.at(first) == '/' && result.at(first + 1) == '/') {
            for (qsizetype i = first; i < end; ++i)
                result[i] = ' ';
        }
        lineStart = end + 1;
    }
    return result;
}

int lineAtOffset(const QByteArray &text, qsizetype offset)
{
    const qsizetype end = std::min(offset, text.size());
    int line = 1;
    for (qsizetype i = 0; i < end; ++i)
        line += text.at(i) == '\n' ? 1 : 0;
    return line;
}

namespace {

struct Level
{
    bool array = false;
    QString prefix;
    QString key;
    int index = 0;
    // An object's next string is a key until its colon; an array's next value is an element.
    bool expectingKey = true;
};

// Under prefix buses, an array at index 1 gives buses[1]; inside that, an object at key port gives
// buses[1].port. At the root the prefix is empty and the key stands alone, without a leading dot.
QString childPath(const Level &level)
{
    if (level.array)
        return level.prefix + QStringLiteral("[%1]").arg(level.index);
    return level.prefix.isEmpty() ? level.key : level.prefix + QLatin1Char('.') + level.key;
}

} // namespace

JsonLines::JsonLines(const QByteArray &text)
{
    QList<Level> levels;
    int line = 1;
    const auto valueStarts = [&]() -> QString {
        if (levels.isEmpty())
            return QString();
        return childPath(levels.last());
    };
    m_lines.insert(QString(), 1);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c == '\n') {
            ++line;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r')
            continue;
        if (c == '"') {
            QByteArray word;
            for (++i; i < text.size() && text.at(i) != '"'; ++i) {
                // The character after a backslash is taken as it stands, so an escaped quote does
                // not end the string.
                if (text.at(i) == '\\' && i + 1 < text.size())
                    ++i;
                word.append(text.at(i));
            }
            if (!levels.isEmpty() && !levels.last().array && levels.last().expectingKey) {
                levels.last().key = QString::fromUtf8(word);
                // The key's line is a first guess: the value has the same path and overwrites it
                // when it starts, perhaps on a later line.
                m_lines.insert(childPath(levels.last()), line);
            } else {
                m_lines.insert(valueStarts(), line);
            }
            continue;
        }
        if (c == ':') {
            if (!levels.isEmpty())
                levels.last().expectingKey = false;
            continue;
        }
        if (c == ',') {
            if (!levels.isEmpty()) {
                if (levels.last().array)
                    ++levels.last().index;
                else
                    levels.last().expectingKey = true;
            }
            continue;
        }
        if (c == '{' || c == '[') {
            const QString path = valueStarts();
            m_lines.insert(path, line);
            Level level;
            level.array = c == '[';
            level.prefix = path;
            levels.append(level);
            continue;
        }
        if (c == '}' || c == ']') {
            if (!levels.isEmpty())
                levels.removeLast();
            continue;
        }
        // A number, true, false or null: its line is where it starts.
        m_lines.insert(valueStarts(), line);
        // Stops before the delimiter so the outer loop still sees it; a swallowed comma would
        // leave the array index behind, a swallowed line break the line count.
        while (i + 1 < text.size() && !QByteArray(",}] \t\r\n").contains(text.at(i + 1)))
            ++i;
    }
}

int JsonLines::line(const QString &path) const
{
    QString at = path;
    for (;;) {
        const auto found = m_lines.constFind(at);
        if (found != m_lines.constEnd())
            return found.value();
        const qsizetype cut =
            std::max(at.lastIndexOf(QLatin1Char('.')), at.lastIndexOf(QLatin1Char('[')));
        if (cut <= 0)
            return 1;
        at.truncate(cut);
    }
}

} // namespace velmora::collector
