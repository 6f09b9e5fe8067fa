#pragma once

// The Help menu's "Language" submenu: the original texts, English or Chinese, one checked. A
// choice is applied at once (every open window retranslates itself) and passed on, so the
// memory between starts keeps it.
#include "ops/language.h"

#include <QMenu>

#include <array>
#include <functional>

class QAction;
class QActionGroup;

namespace velmora {

class LanguageMenu : public QMenu
{
    Q_OBJECT
public:
    explicit LanguageMenu(QWidget *parent = nullptr);

    // Told of each language chosen from the menu, once it is applied.
    void setWhenChosen(std::function<void(Language)> chosen) { m_chosen = std::move(chosen); }
    QAction *entry(Language language) const;
    void retranslate();

protected:
    void changeEvent(QEvent *event) override;

private:
    // The entry of the language applied is the one checked, however it was applied.
    void checkApplied();

    std::array<QAction *, 3> m_entries{};
    QActionGroup *m_group;
    std::function<void(Language)> m_chosen;
};

} // namespace velmora
