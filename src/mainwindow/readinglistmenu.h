#pragma once

// The reading list's own menu (a right click on the list): Copy of the selected lines and Save
// as CSV of the readings the list shows.
#include "mainwindow/dialogfolder.h"
#include "ops/livereading.h"

#include <QList>
#include <QObject>

class QListWidget;
class QMenu;

namespace velmora {

class Prompter;

class ReadingListMenu : public QObject
{
    Q_OBJECT
public:
    // The list shows the lines of at most `kept` readings, newest at the bottom. The file
    // question and the messages of Save as CSV go through `prompter`.
    ReadingListMenu(QListWidget &list, int kept, Prompter &prompter, DialogFolder folder);

    // A reading the list shows a line of; boundaries missed while a window was open are no
    // reading (they are a gap in the trend and a line in the log).
    void add(const LiveReading &reading);
    // The list starts afresh.
    void clear() { m_listed.clear(); }
    // The readings of the list, in its order.
    const QList<LiveReading> &listed() const { return m_listed; }
    // The menu, as it is built for a right click.
    QMenu *menu();

    // The selected lines of the list, in list order, one per line.
    QString selectedLines() const;
    void copySelected() const;
    // Writes the list's readings as the log's CSV lines; "" or the reason.
    QString saveListAsCsv(const QString &path) const;

public:
    // Sets the menu's captions in the language chosen, once it is made (the main window tells
    // it).
    void retranslate();

private:
    void saveEntry();

    QListWidget &m_list;
    const int m_kept;
    Prompter &m_prompter;
    DialogFolder m_folder;
    QList<LiveReading> m_listed;
    QMenu *m_menu = nullptr;
};

} // namespace velmora
