// The main window's memory between starts.
#include "mainwindow/mainwindowmemory.h"

#include "mainwindow/windowmemory.h"

#include <QEvent>
#include <QPoint>
#include <QWidget>

namespace velmora {

namespace {

// Passes the window's choices, places and folders to a WindowMemory, which is absent until
// rememberIn() supplies one; until then writes are dropped and reads come back empty. Window
// places arrive through an event filter that looks the window up in m_places and stores its
// geometry under the name found there.
const QString kMainWindow = QStringLiteral("main");

} // namespace

MainWindowMemory::MainWindowMemory(QWidget &mainWindow) : m_mainWindow(mainWindow)
{
    keepPlace(mainWindow, kMainWindow);
}

MainWindowMemory::~MainWindowMemory() = default;

void MainWindowMemory::rememberIn(std::unique_ptr<QSettings> settings,
                                  const std::function<void(const RememberedChoices &)> &restore)
{
    // Read everything first: showing each restored value stores the current ones.
    auto memory = std::make_unique<WindowMemory>(std::move(settings));
    RememberedChoices choices;
    choices.port = memory->port();
    choices.echoes = memory->echoes(choices.port);
    choices.instrumentType = memory->instrumentType();
    choices.address = memory->address();
    const QByteArray geometry = memory->geometry(kMainWindow);
    // With m_memory null, keep() and eventFilter() store nothing while restore() and
    // restoreGeometry() change the window. The new memory is put in place only after both are
    // done.
    m_memory.reset();

    restore(choices);
    if (!geometry.isEmpty())
        m_mainWindow.restoreGeometry(geometry);

    m_memory = std::move(memory);
}

void MainWindowMemory::keep(const CurrentChoices &choices)
{
    if (!m_memory)
        return;
    if (choices.portOpen) {
        m_memory->setPort(choices.port);
        m_memory->setEchoes(choices.port, choices.echoes);
    }
    m_memory->setInstrumentType(choices.instrumentType);
    m_memory->setAddress(choices.address);
}

std::optional<bool> MainWindowMemory::echoes(const QString &port) const
{
    // No value means nothing is known for this port, which a caller can tell from a remembered
    // false.
    if (!m_memory || !m_memory->knowsEchoes(port))
        return std::nullopt;
    return m_memory->echoes(port);
}

void MainWindowMemory::keepPlace(QWidget &window, const QString &name)
{
    QObject *watched = &window;
    // A window registered again only gets its new name; a second destroyed connection is not made.
    // The pointer serves there purely as a key, since the widget part is already gone.
    if (!m_places.contains(watched))
        connect(watched, &QObject::destroyed, this, [this, watched] { m_places.remove(watched); });
    m_places.insert(watched, name);
    window.installEventFilter(this);
}

void MainWindowMemory::place(QWidget &window, const QString &name, const QPoint &otherwise)
{
    const QByteArray geometry = m_memory ? m_memory->geometry(name) : QByteArray();
    // The fallback position also serves when the stored geometry is refused.
    if (geometry.isEmpty() || !window.restoreGeometry(geometry))
        window.move(otherwise);
    keepPlace(window, name);
}

FolderMemory MainWindowMemory::folders()
{
    // Both functions look at m_memory on each call, so a FolderMemory taken before rememberIn()
    // works afterwards. They hold this object's pointer and must not be called once it is gone.
    return {
        [this](const QString &dialog) { return m_memory ? m_memory->folder(dialog) : QString(); },
        [this](const QString &dialog, const QString &folder) {
            if (m_memory)
                m_memory->setFolder(dialog, folder);
        }};
}

bool MainWindowMemory::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (m_memory && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Close)) {
        const auto place = m_places.constFind(watched);
        // The cast holds because keepPlace() registers nothing but widgets.
        if (place != m_places.constEnd())
            m_memory->setGeometry(*place, static_cast<QWidget *>(watched)->saveGeometry());
    }
    return QObject::eventFilter(watched, event);
}

} // namespace velmora
