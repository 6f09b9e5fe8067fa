// Message boxes and questions of the windows.
#include "windowkit/messageboxprompter.h"

#include "ops/messagetext.h"
#include "windowkit/filequestions.h"
#include "windowkit/quitting.h"

#include <QMessageBox>

namespace velmora {

namespace {

MessageBoxPrompter::ResultBox &resultBox()
{
    static MessageBoxPrompter::ResultBox box;
    return box;
}

// Texts come with CR LF between their lines.
QString boxText(const QString &text)
{
    return terminalLines(text);
}

} // namespace

void MessageBoxPrompter::setResultBox(ResultBox box)
{
    resultBox() = std::move(box);
}

void MessageBoxPrompter::message(const QString &text, const QString &title)
{
    if (isQuitting())
        return;
    QMessageBox box(QMessageBox::NoIcon, title, boxText(text), QMessageBox::Ok, m_parent);
    box.exec();
}

bool MessageBoxPrompter::askWith(const QString &question, const QString &title,
                                 DefaultAnswer answer)
{
    if (isQuitting())
        return false;
    QMessageBox box(QMessageBox::NoIcon, title, boxText(question),
                    QMessageBox::Yes | QMessageBox::No, m_parent);
    box.setDefaultButton(answer == DefaultAnswer::No ? QMessageBox::No : QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

bool MessageBoxPrompter::ask(const QString &question, const QString &title)
{
    return askWith(question, title, DefaultAnswer::Yes);
}

bool MessageBoxPrompter::askDestructive(const QString &question, const QString &title)
{
    return askWith(question, title, DefaultAnswer::No);
}

void MessageBoxPrompter::result(const QString &line1, const QString &line2)
{
    if (isQuitting())
        return;
    if (resultBox())
        resultBox()(m_parent, line1, line2);
    else
        Prompter::result(line1, line2);
}

FileReply MessageBoxPrompter::askFile(const FileQuestion &question)
{
    if (isQuitting())
        return {};
    return askFileWithDialog(m_parent, question);
}

} // namespace velmora
