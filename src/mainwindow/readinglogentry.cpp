// The log of the live readings, switched in the Readings menu.
#include "mainwindow/readinglogentry.h"

#include "link/filequestion.h"
#include "link/prompter.h"
#include "ops/livereading.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>

namespace velmora {

// Ties a checkable menu entry to the readings log. Checking it runs toggled, which asks for a file
// and opens the log; append then writes the readings handed to it, and unchecking closes the log
// and reports its path. When the file question is cancelled, the open fails or a later write
// fails, uncheck takes the mark off again, so the mark keeps following whether the log is open.
ReadingLogEntry::ReadingLogEntry(QMenu &menu, Prompter &prompter, DialogFolder folder,
                                 QWidget &window)
    : m_prompter(prompter), m_folder(std::move(folder)), m_window(window)
{
    menu.addSeparator();
    m_entry = menu.addAction(QString());
    m_entry->setObjectName(QStringLiteral("LogReadings"));
    m_entry->setCheckable(true);
    retranslate();
    connect(m_entry, &QAction::toggled, this, &ReadingLogEntry::toggled);
}

void ReadingLogEntry::retranslate()
{
    m_entry->setText(tr("Log Readings to File..."));
}

void ReadingLogEntry::toggled(bool on)
{
    if (!on) {
        // The path is taken before the close and only from an open log; with nothing open, changed
        // is still emitted but fileWritten is not.
        const QString written = m_log.isOpen() ? m_log.path() : QString();
        m_log.close();
        emit changed();
        if (!written.isEmpty())
            emit fileWritten(written);
        return;
    }
    if (m_log.isOpen())
        return;
    FileQuestion question = readingLogQuestion();
    question.folder = m_folder.folder();
    const QString path = chooseFile(m_prompter, question).path;
    if (path.isEmpty()) {
        uncheck();
        return;
    }
    m_folder.keepFolderOf(path);
    if (!m_log.open(path)) {
        uncheck();
        m_prompter.message(m_log.failureMessage());
    }
    emit changed();
}

void ReadingLogEntry::append(const LiveReading &reading)
{
    if (!m_log.isOpen() || m_log.append(reading))
        return;
    uncheck();
    emit changed();
    // Not modal: the readings go on while the message stands.
    auto *box = new QMessageBox(QMessageBox::Warning, kAppTitle, m_log.failureMessage(),
                                QMessageBox::Ok, &m_window);
    box->setObjectName(QStringLiteral("LogStopped"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

void ReadingLogEntry::uncheck()
{
    // Without the blocker setChecked(false) would re-enter toggled, which would emit an extra
    // changed.
    const QSignalBlocker blocker(m_entry);
    m_entry->setChecked(false);
}

} // namespace velmora
