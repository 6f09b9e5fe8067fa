#pragma once

#include "link/prompter.h"

#include <functional>
#include <utility>

class QWidget;

namespace velmora {

// The one place the tool builds its message boxes: the standard box, OK or Yes and No, no icon,
// modal over the window that shows it.
class MessageBoxPrompter : public Prompter
{
public:
    // How a two-line result box is shown (the settings windows give theirs).
    using ResultBox = std::function<void(QWidget *parent, const QString &, const QString &)>;

    explicit MessageBoxPrompter(QWidget *parent = nullptr) : m_parent(parent) {}

    void message(const QString &text, const QString &title = kAppTitle) override;
    bool ask(const QString &question, const QString &title = kAppTitle) override;
    bool askDestructive(const QString &question, const QString &title = kAppTitle) override;
    void result(const QString &line1, const QString &line2) override;
    // The file dialog.
    FileReply askFile(const FileQuestion &question) override;

    // The result box this prompter shows; without one the lines are a message.
    void setResultBox(ResultBox box) { m_resultBox = std::move(box); }

    // The program is ending: the operations still unwinding show no more boxes, and their
    // questions read as No.
    void beginQuitting() { m_quitting = true; }

private:
    bool askWith(const QString &question, const QString &title, DefaultAnswer answer);

    QWidget *m_parent;
    ResultBox m_resultBox;
    bool m_quitting = false;
};

} // namespace velmora
