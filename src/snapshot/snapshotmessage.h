#pragma once

// The snapshot operations' fixed texts in the reader's language. Each is defined once as the
// original text, marked for the context "SnapshotMessages"; the definition is what a check
// compares and what the default shows, and this gives the text a person is shown.
#include <QCoreApplication>
#include <QString>

namespace velmora {

inline QString snapshotMessage(const QString &original)
{
    return QCoreApplication::translate("SnapshotMessages", original.toUtf8().constData());
}

} // namespace velmora
