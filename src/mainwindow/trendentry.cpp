// The trend of the live readings and its window.
#include "mainwindow/trendentry.h"

#include "mainwindow/mainwindowmemory.h"
#include "mainwindow/trendwindow.h"

#include <QAction>
#include <QMenu>

namespace velmora {

TrendEntry::TrendEntry(QMenu &menu, Prompter &prompter, DialogFolder folder,
                       MainWindowMemory &places, const QWidget &mainWindow)
    : m_prompter(prompter), m_folder(std::move(folder)), m_places(places), m_mainWindow(mainWindow)
{
    menu.addSeparator();
    m_entry = menu.addAction(QString());
    m_entry->setObjectName(QStringLiteral("Trend"));
    retranslate();
    connect(m_entry, &QAction::triggered, this, &TrendEntry::open);
}

void TrendEntry::retranslate()
{
    m_entry->setText(tr("Trend"));
}

TrendEntry::~TrendEntry()
{
    // The trend window draws the readings kept here.
    delete m_window;
}

void TrendEntry::add(const LiveReading &reading)
{
    m_data.add(reading);
    if (m_window)
        m_window->refresh();
}

void TrendEntry::clear()
{
    m_data.clear();
    if (m_window)
        m_window->refresh();
}

void TrendEntry::closeWindow()
{
    if (m_window)
        m_window->close();
}

void TrendEntry::open()
{
    if (!m_window) {
        // A window of its own, not one over the main window: a dialog modal to that leaves
        // the trend live.
        m_window = new TrendWindow(m_data, m_prompter);
        m_window->setAttribute(Qt::WA_DeleteOnClose);
        m_window->setSaveFolder(m_folder.folder());
        m_window->setOnFolderUsed(
            [this](const QString &used) { m_folder.keepFolderOf(used + QStringLiteral("/")); });
        m_window->setOnFileWritten([this](const QString &path) { emit fileWritten(path); });
        m_places.place(*m_window, QStringLiteral("trend"), m_mainWindow.frameGeometry().topRight());
    }
    m_window->show();
    m_window->raise();
}

} // namespace velmora
