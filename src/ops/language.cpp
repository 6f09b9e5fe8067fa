// The tool's translation and Qt's own, installed and removed together.
#include "ops/language.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace velmora {

namespace {

struct Installed
{
    Language language = Language::Original;
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> qt;
};

Installed &installed()
{
    static Installed state;
    return state;
}

void removeTranslator(std::unique_ptr<QTranslator> &translator)
{
    if (translator) {
        QCoreApplication::removeTranslator(translator.get());
        translator.reset();
    }
}

// A translator loaded from `file` in `folder`, or none where there is no such file.
std::unique_ptr<QTranslator> loadedTranslator(const QString &file, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, folder))
        return nullptr;
    return translator;
}

void installTranslators(Installed &state, const QString &name)
{
    // Qt's texts are English at the source: only the other languages have a file of them.
    state.qt = loadedTranslator(QStringLiteral("qtbase_") + name,
                                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (state.qt)
        QCoreApplication::installTranslator(state.qt.get());
    state.own = loadedTranslator(QStringLiteral("velmora_") + name, QStringLiteral(":/i18n"));
    if (state.own)
        QCoreApplication::installTranslator(state.own.get());
}

} // namespace

QString languageName(Language language)
{
    switch (language) {
    case Language::English:
        return QStringLiteral("en");
    case Language::Chinese:
        return QStringLiteral("zh_CN");
    case Language::Original:
        break;
    }
    return QStringLiteral("original");
}

std::optional<Language> languageNamed(const QString &name)
{
    for (Language language : {Language::Original, Language::English, Language::Chinese}) {
        if (languageName(language) == name)
            return language;
    }
    return std::nullopt;
}

QStringList languageNames()
{
    return {languageName(Language::Original), languageName(Language::English),
            languageName(Language::Chinese)};
}

void applyLanguage(Language language)
{
    Installed &state = installed();
    removeTranslator(state.own);
    removeTranslator(state.qt);
    state.language = language;
    if (language != Language::Original)
        installTranslators(state, languageName(language));
    // The application posts the change to every window; they all retranslate now, before
    // anything else is shown.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

Language appliedLanguage()
{
    return installed().language;
}

} // namespace velmora
