#pragma once

// The main window's memory between starts: the port (with its converter's echo), the
// instrument type and the address, the places of the main window and the windows beside it,
// and the folder each file dialog last used. Nothing is kept until the window is told where
// to remember.
#include "windowkit/filequestions.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QPoint;
class QSettings;
class QWidget;

namespace velmora {

class WindowMemory;

// What the main window shows again at start.
struct RememberedChoices
{
    // "" when none is remembered.
    QString port;
    // Whether the converter on that port echoes what it sends.
    bool echoes = false;
    // 1..4, or 0 when none is remembered.
    int instrumentType = 0;
    QString address;
};

// The choices as the main window shows them now.
struct CurrentChoices
{
    QString port;
    bool portOpen = false;
    bool echoes = false;
    int instrumentType = 1;
    QString address;
};

class MainWindowMemory : public QObject
{
    Q_OBJECT
public:
    // Keeps the main window's place along with the rest.
    explicit MainWindowMemory(QWidget &mainWindow);
    ~MainWindowMemory() override;

    // Remembers in these settings from now on. `restore` first shows what they hold and the
    // main window goes back to its place; nothing is kept meanwhile, as showing each restored
    // value would store the ones it replaces.
    void rememberIn(std::unique_ptr<QSettings> settings,
                    const std::function<void(const RememberedChoices &)> &restore);
    bool isRemembering() const { return m_memory != nullptr; }

    // The port and its converter's echo are kept once the port is in use, not for every text
    // the port box passes through while a name is typed.
    void keep(const CurrentChoices &choices);
    // The echo setting kept for the converter on `port`, if one is.
    std::optional<bool> echoes(const QString &port) const;

    // Keeps the window's place under `name` from now on, as it moves, changes its size or
    // closes.
    void keepPlace(QWidget &window, const QString &name);
    // Puts the window where it was last, or else at `otherwise`, and keeps its place from now on.
    void place(QWidget &window, const QString &name, const QPoint &otherwise);

    // The folders of the file dialogs, by the dialog's name or its kind of file.
    FolderMemory folders();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &m_mainWindow;
    std::unique_ptr<WindowMemory> m_memory;
    // The windows whose places are kept, and their names.
    QHash<QObject *, QString> m_places;
};

} // namespace velmora
