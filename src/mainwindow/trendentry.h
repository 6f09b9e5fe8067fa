#pragma once

// "Trend" in the Readings menu: the live readings kept for the trend, and the trend window
// that plots them beside the main window.
#include "mainwindow/dialogfolder.h"
#include "mainwindow/trendwindow.h"
#include "readings/trenddata.h"

#include <QObject>
#include <QPointer>

class QAction;
class QMenu;
class QWidget;

namespace velmora {

struct LiveReading;
class MainWindowMemory;
class Prompter;

class TrendEntry : public QObject
{
    Q_OBJECT
public:
    // Adds the entry to `menu`. The window's questions go through `prompter`; it opens where
    // `places` had it last, or else beside `mainWindow`.
    TrendEntry(QMenu &menu, Prompter &prompter, DialogFolder folder, MainWindowMemory &places,
               const QWidget &mainWindow);
    ~TrendEntry() override;

    QAction *entry() const { return m_entry; }
    const TrendData &data() const { return m_data; }
    // While it is open.
    TrendWindow *window() const { return m_window; }

    void add(const LiveReading &reading);
    // The trend starts afresh.
    void clear();
    // The trend window is one of its own: it closes with the main window.
    void closeWindow();
    // Sets the entry's caption in the language chosen (the main window tells it).
    void retranslate();

signals:
    // A picture of the trend written.
    void fileWritten(const QString &path);

private:
    void open();

    Prompter &m_prompter;
    DialogFolder m_folder;
    MainWindowMemory &m_places;
    const QWidget &m_mainWindow;
    TrendData m_data;
    QAction *m_entry;
    QPointer<TrendWindow> m_window;
};

} // namespace velmora
