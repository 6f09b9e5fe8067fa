#pragma once

// A fixed text for people in the language chosen. Such a text is defined once in its original
// wording (what the program shows by default and velmora-cli prints), marked for the
// translation tools with QT_TRANSLATE_NOOP under its context; where it is shown it passes here.
#include <QCoreApplication>
#include <QString>

namespace velmora {

inline QString translated(const char *context, const QString &original)
{
    return QCoreApplication::translate(context, original.toUtf8().constData());
}

} // namespace velmora
