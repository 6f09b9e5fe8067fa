#pragma once

#include "link/prompter.h"
#include "windowkit/filequestions.h"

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

    // `folders`: where its file dialogs open and what they remember (the main window's memory).
    explicit MessageBoxPrompter(QWidget *parent = nullptr, FolderMemory folders = {})
        : m_parent(parent), m_folders(std::move(folders))
    {
    }

    void message(const QString &text, const QString &title = kAppTitle) override;
    bool ask(const QString &question, const QString &title = kAppTitle) override;
    bool askDestructive(const QString &question, const QString &title = kAppTitle) override;
    void result(const QString &line1, const QString &line2) override;
    // The file dialog, opening where the folder memory says.
    FileReply askFile(const FileQuestion &question) override;

    // The result box this prompter shows; without one the lines are a message.
    void setResultBox(ResultBox box) { m_resultBox = std::move(box); }

    // The program is ending: the operations still unwinding show no more boxes, and their
    // questions read as No.
    void beginQuitting() { m_quitting = true; }

    const FolderMemory &folderMemory() const { return m_folders; }

private:
    bool askWith(const QString &question, const QString &title, DefaultAnswer answer);

    QWidget *m_parent;
    FolderMemory m_folders;
    ResultBox m_resultBox;
    bool m_quitting = false;
};

} // namespace velmora
