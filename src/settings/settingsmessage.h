#pragma once

// The settings operations' fixed messages in the reader's language. Each is defined once as the
// original text, marked for the context "SettingsMessages"; the definition is what a check
// compares and what the default shows, and this gives the text a person is shown.
#include <QCoreApplication>
#include <QString>

namespace velmora {

inline QString settingsMessage(const QString &original)
{
    return QCoreApplication::translate("SettingsMessages", original.toUtf8().constData());
}

} // namespace velmora
