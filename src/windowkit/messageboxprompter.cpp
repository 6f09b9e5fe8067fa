// Message boxes and questions of the windows.
#include "windowkit/messageboxprompter.h"

#include "ops/messagetext.h"
#include "windowkit/modaldialog.h"

#include <QMessageBox>

namespace velmora {

namespace {

// Texts come with CR LF between their lines.
QString boxText(const QString &text)
{
    return terminalLines(text);
}

} // namespace

void MessageBoxPrompter::message(const QString &text, const QString &title)
{
    // Tested before the box is built, as execModal would start a nested event loop while the
    // program is ending.
    if (m_quitting)
        return;
    QMessageBox box(QMessageBox::NoIcon, title, boxText(text), QMessageBox::Ok, m_parent);
    execModal(box);
}

// Shared by ask and askDestructive, which differ only in the default button. Comparing with Yes
// makes closing the box or pressing Escape read as No.
bool MessageBoxPrompter::askWith(const QString &question, const QString &title,
                                 DefaultAnswer answer)
{
    if (m_quitting)
        return false;
    QMessageBox box(QMessageBox::NoIcon, title, boxText(question),
                    QMessageBox::Yes | QMessageBox::No, m_parent);
    // Enter presses the default button, so a destructive question has to be moved to Yes on
    // purpose.
    box.setDefaultButton(answer == DefaultAnswer::No ? QMessageBox::No : QMessageBox::Yes);
    return execModal(box) == QMessageBox::Yes;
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
    // The quitting test comes before the choice of box, so a box given through setResultBox is
    // held back too.
    if (m_quitting)
        return;
    if (m_resultBox)
        m_resultBox(m_parent, line1, line2);
    else
        Prompter::result(line1, line2);
}

FileReply MessageBoxPrompter::askFile(const FileQuestion &question)
{
    // The empty reply is returned before the dialog runs, so m_folders is not handed to it.
    if (m_quitting)
        return {};
    return askFileWithDialog(m_parent, question, m_folders);
}

} // namespace velmora
