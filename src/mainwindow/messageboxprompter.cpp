#include "mainwindow/messageboxprompter.h"

#include <QMessageBox>

namespace velmora {

namespace {

// Texts come with CR LF between their lines, as the readouts' tool has always written them.
QString boxText(const QString &text)
{
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return shown;
}

} // namespace

void MessageBoxPrompter::message(const QString &text, const QString &title)
{
    QMessageBox box(QMessageBox::NoIcon, title, boxText(text), QMessageBox::Ok, m_parent);
    box.exec();
}

bool MessageBoxPrompter::ask(const QString &question, const QString &title)
{
    QMessageBox box(QMessageBox::NoIcon, title, boxText(question),
                    QMessageBox::Yes | QMessageBox::No, m_parent);
    return box.exec() == QMessageBox::Yes;
}

} // namespace velmora
