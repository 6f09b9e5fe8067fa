#pragma once

#include <QString>

namespace velmora {

// One field of a CSV record as the files this program writes hold it: as it is, or in double
// quotes (a quote inside doubled) when it holds a comma, a double quote, a carriage return or a
// line feed, so the record stays one line of fields that any CSV reader splits the same way.
QString csvField(const QString &text);

} // namespace velmora
