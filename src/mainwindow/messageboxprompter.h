#pragma once

#include "link/prompter.h"

class QWidget;

namespace velmora {

// The one place the tool builds its message boxes: the standard box, OK or Yes and No, no icon,
// modal over the window that shows it.
class MessageBoxPrompter : public Prompter
{
public:
    explicit MessageBoxPrompter(QWidget *parent = nullptr) : m_parent(parent) {}

    void message(const QString &text, const QString &title = kAppTitle) override;
    bool ask(const QString &question, const QString &title = kAppTitle) override;

private:
    QWidget *m_parent;
};

} // namespace velmora
