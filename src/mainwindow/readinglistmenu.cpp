// Copy and Save as CSV of the reading list.
#include "mainwindow/readinglistmenu.h"

#include "link/filequestion.h"
#include "link/printable.h"
#include "link/prompter.h"
#include "link/regularfile.h"
#include "readings/readinglog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QSaveFile>

namespace velmora {

// Gives the reading list a context menu that copies the selected lines or saves the readings as
// CSV. Copying takes the text from the list widget, while saving writes the full readings that
// add() collected in m_listed, at most m_kept of them. The menu is built on first use and its
// entries are enabled afresh each time it is asked for.
ReadingListMenu::ReadingListMenu(QListWidget &list, int kept, Prompter &prompter,
                                 DialogFolder folder)
    : m_list(list), m_kept(kept), m_prompter(prompter), m_folder(std::move(folder))
{
    list.setSelectionMode(QAbstractItemView::ExtendedSelection);
    list.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&list, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { menu()->popup(m_list.mapToGlobal(at)); });
}

void ReadingListMenu::add(const LiveReading &reading)
{
    if (reading.status == LiveReading::Status::Missed)
        return;
    m_listed.append(reading);
    // The oldest readings go first: with m_kept at 3, a fourth reading pushes out the first.
    while (m_listed.size() > m_kept)
        m_listed.removeFirst();
}

QMenu *ReadingListMenu::menu()
{
    if (!m_menu) {
        m_menu = new QMenu(&m_list);
        m_menu->setObjectName(QStringLiteral("ListMenu"));
        QAction *copy = m_menu->addAction(QString());
        copy->setObjectName(QStringLiteral("CopyLines"));
        connect(copy, &QAction::triggered, this, &ReadingListMenu::copySelected);
        QAction *save = m_menu->addAction(QString());
        save->setObjectName(QStringLiteral("SaveCsv"));
        connect(save, &QAction::triggered, this, &ReadingListMenu::saveEntry);
        retranslate();
    }
    // The entries are reached by position, here and in retranslate(): 0 is Copy and 1 is Save as
    // CSV, in the order they were added.
    m_menu->actions().at(0)->setEnabled(!m_list.selectedItems().isEmpty());
    m_menu->actions().at(1)->setEnabled(m_list.count() > 0);
    return m_menu;
}

void ReadingListMenu::retranslate()
{
    // Before the first use there is nothing to rename; menu() sets the texts itself when it builds
    // the entries.
    if (!m_menu)
        return;
    m_menu->actions().at(0)->setText(tr("Copy"));
    m_menu->actions().at(1)->setText(tr("Save as CSV"));
}

QString ReadingListMenu::selectedLines() const
{
    // Walking the rows keeps the copied lines in list order, whatever order they were selected in.
    QStringList lines;
    for (int row = 0; row < m_list.count(); ++row) {
        if (m_list.item(row)->isSelected())
            lines.append(m_list.item(row)->text());
    }
    return lines.join(QLatin1Char('\n'));
}

void ReadingListMenu::copySelected() const
{
    QApplication::clipboard()->setText(selectedLines());
}

// Returns an empty string on success, otherwise the reason to show.
QString ReadingListMenu::saveListAsCsv(const QString &path) const
{
    if (const QString problem = writableTargetProblem(path); !problem.isEmpty())
        return problem;
    // QSaveFile writes to a temporary file and puts it in place at commit(), so a failure before
    // that leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QString text = readingLogHeader() + QLatin1Char('\n');
    for (const LiveReading &reading : m_listed)
        text += readingLogLine(reading) + QLatin1Char('\n');
    const QByteArray bytes = text.toUtf8();
    // The count is compared in UTF-8 bytes, not characters. The reason is fetched before
    // cancelWriting(), which may change the file's error state.
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

void ReadingListMenu::saveEntry()
{
    FileQuestion question = readingListQuestion();
    question.folder = m_folder.folder();
    const ChosenFile chosen = chooseFile(m_prompter, question);
    const QString &path = chosen.path;
    if (path.isEmpty())
        return;
    // The folder is remembered as soon as a path is chosen, even if the replacement is then
    // declined or the save fails.
    m_folder.keepFolderOf(path);
    // One question before a file is replaced: the dialog's, or this one when it asked none.
    if (QFileInfo::exists(path) && !chosen.replaceAgreed &&
        !m_prompter.ask(tr("%1 exists. Replace it?").arg(printableFileText(path))))
        return;
    const QString reason = saveListAsCsv(path);
    if (!reason.isEmpty())
        m_prompter.message(tr("Cannot save %1: %2").arg(printableFileText(path), reason));
}

} // namespace velmora
