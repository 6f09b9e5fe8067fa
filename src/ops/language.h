#pragma once

// The language of the tool's texts: the original texts (no translation at all), English or
// Simplified Chinese. Applying one installs the tool's translation and Qt's own (the file
// dialog's buttons, the message boxes' Yes and No) in the application, which tells every widget
// of the change; the original texts remove both.
#include <QString>
#include <QStringList>

#include <optional>

namespace velmora {

enum class Language { Original, English, Chinese };

// The names the command lines and the memory between starts use: "original", "en", "zh_CN".
QString languageName(Language language);
std::optional<Language> languageNamed(const QString &name);
// Every name, in the order the menus offer them.
QStringList languageNames();

// Installs the translations of `language` in the running application (which must exist),
// replacing those of the language applied before.
void applyLanguage(Language language);
// The language last applied; the original texts before any.
Language appliedLanguage();

} // namespace velmora
