#pragma once

#include <QString>

namespace velmora {

// Title of every message box that has none of its own.
inline const QString kAppTitle = QStringLiteral("VELMORA");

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
};

} // namespace velmora
