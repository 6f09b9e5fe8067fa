#pragma once

// Equal keys in one JSON object. The JSON reader keeps the last of them without a word; a
// file that must not lose what it says is looked over for them first.
#include <QByteArray>
#include <QString>

#include <optional>

namespace velmora {

struct DuplicateKey
{
    QString key;
    // Where its second appearance starts, counted in bytes from 0.
    qsizetype offset = 0;
};

// The first key given twice in one object of a JSON text that parses, or nothing. Keys are
// compared as the reader decodes them ("\u0061" is "a").
std::optional<DuplicateKey> firstDuplicateKey(const QByteArray &json);

} // namespace velmora
