// Finding a key given twice in one JSON object.
#include "snapshot/duplicatekeys.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QList>
#include <QSet>

namespace velmora {

namespace {

// One open object or array, innermost last.
struct Container
{
    bool object = false;
    // In an object: the next string is a key.
    bool keyNext = false;
    QSet<QString> keys;
};

// The end of the string that starts at `start` (its closing quote), escapes skipped.
qsizetype stringEnd(const QByteArray &json, qsizetype start)
{
    qsizetype i = start + 1;
    while (i < json.size() && json.at(i) != '"')
        i += json.at(i) == '\\' ? 2 : 1;
    return i;
}

// A string's text as the reader decodes it.
QString decoded(const QByteArray &quoted)
{
    if (!quoted.contains('\\'))
        return QString::fromUtf8(quoted.mid(1, quoted.size() - 2));
    return QJsonDocument::fromJson("[" + quoted + "]").array().at(0).toString();
}

} // namespace

std::optional<DuplicateKey> firstDuplicateKey(const QByteArray &json)
{
    QList<Container> open;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json.at(i);
        if (c == '"') {
            const qsizetype end = stringEnd(json, i);
            if (!open.isEmpty() && open.last().object && open.last().keyNext) {
                Container &object = open.last();
                const QString key = decoded(json.mid(i, end - i + 1));
                if (object.keys.contains(key))
                    return DuplicateKey{key, i};
                object.keys.insert(key);
                object.keyNext = false;
            }
            i = end;
        } else if (c == '{' || c == '[') {
            Container container;
            container.object = c == '{';
            container.keyNext = container.object;
            open.append(container);
        } else if ((c == '}' || c == ']') && !open.isEmpty()) {
            open.removeLast();
        } else if (c == ',' && !open.isEmpty() && open.last().object) {
            open.last().keyNext = true;
        }
    }
    return std::nullopt;
}

} // namespace velmora
