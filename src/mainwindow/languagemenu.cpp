// The language submenu of the main window's Help menu.
#include "mainwindow/languagemenu.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>

namespace velmora {

namespace {

// Builds one checkable entry per language; a click first applies that language and then tells the
// callback, if one is set. An entry sits in m_entries at the index its language has in kLanguages,
// which is how entry() finds it. The check mark follows appliedLanguage() and is set again after
// each retranslation and just before the menu opens.
constexpr std::array<Language, 3> kLanguages{Language::Original, Language::English,
                                             Language::Chinese};

} // namespace

LanguageMenu::LanguageMenu(QWidget *parent) : QMenu(parent), m_group(new QActionGroup(this))
{
    setObjectName(QStringLiteral("Language"));
    menuAction()->setObjectName(QStringLiteral("Language"));
    m_group->setExclusive(true);
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        const Language language = kLanguages[i];
        QAction *action = addAction(QString());
        action->setObjectName(QStringLiteral("Language_") + languageName(language));
        action->setCheckable(true);
        m_group->addAction(action);
        connect(action, &QAction::triggered, this, [this, language] {
            applyLanguage(language);
            if (m_chosen)
                m_chosen(language);
        });
        m_entries[i] = action;
    }
    connect(this, &QMenu::aboutToShow, this, &LanguageMenu::checkApplied);
    // Must follow the loop: the texts are set through m_entries, whose pointers are null until
    // then.
    retranslate();
    checkApplied();
}

QAction *LanguageMenu::entry(Language language) const
{
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        if (kLanguages[i] == language)
            return m_entries[i];
    }
    // The callers in this class use the result unchecked, so a language they pass must be in
    // kLanguages.
    return nullptr;
}

void LanguageMenu::retranslate()
{
    setTitle(tr("Language"));
    entry(Language::Original)->setText(tr("Original texts"));
    // Each language is named in its own words, whatever language is shown: both translations
    // keep these two as they are.
    entry(Language::English)->setText(tr("English", "the language's own name"));
    entry(Language::Chinese)->setText(tr("中文", "the language's own name"));
    checkApplied();
}

void LanguageMenu::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMenu::changeEvent(event);
}

void LanguageMenu::checkApplied()
{
    // The exclusive group clears the previous mark. setChecked() does not emit triggered, so this
    // applies no language again.
    entry(appliedLanguage())->setChecked(true);
}

} // namespace velmora
