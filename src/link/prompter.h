#pragma once

#include "link/filequestion.h"

#include <QString>

namespace velmora {

// Title of every message box that has none of its own.
inline const QString kAppTitle = QStringLiteral("VELMORA");

// Which answer a question offers first (Enter takes it). A question whose Yes deletes or
// overwrites something offers No.
enum class DefaultAnswer { Yes, No };

// How an operation shows its texts and asks its Yes/No questions. The windows show message
// boxes, the command line prints, tests record and answer from a script.
class Prompter
{
public:
    virtual ~Prompter() = default;
    // Shows a text with an OK button.
    virtual void message(const QString &text, const QString &title = kAppTitle) = 0;
    // Asks a question with Yes and No buttons; true for Yes.
    virtual bool ask(const QString &question, const QString &title = kAppTitle) = 0;
    // A question whose Yes destroys something: No is offered first.
    virtual bool askDestructive(const QString &question, const QString &title = kAppTitle)
    {
        return ask(question, title);
    }
    // The two-line result box of the offset and reference windows. Without a box of its own a
    // prompter shows the two lines as one message.
    virtual void result(const QString &line1, const QString &line2)
    {
        message(line2.isEmpty() ? line1 : line1 + QStringLiteral("\r\n") + line2);
    }
    // Asks for a file name (chooseFile() makes the answer the file to use). A prompter without a
    // file question answers as cancelled.
    virtual FileReply askFile(const FileQuestion &question)
    {
        Q_UNUSED(question);
        return {};
    }
};

} // namespace velmora
