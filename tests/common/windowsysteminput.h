#pragma once

// Clicks and keys as the window system delivers them: queued for the event loop, so an exchange
// that holds user input back holds these back too. (QTest's widget clicks go straight to the
// widget and would pass any hold.) Tests that use it link Qt6::GuiPrivate.
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

inline void userClick(QWidget *widget)
{
    QWidget *top = widget->window();
    const QPointF at = widget->mapTo(top, widget->rect().center());
    const QPointF global = widget->mapToGlobal(widget->rect().center());
    QWindowSystemInterface::handleMouseEvent(top->windowHandle(), at, global, Qt::LeftButton,
                                             Qt::LeftButton, QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent(top->windowHandle(), at, global, Qt::NoButton,
                                             Qt::LeftButton, QEvent::MouseButtonRelease);
}

// A click of `button` at `at` in the widget's coordinates (a row of a list, an entry of a menu).
inline void userClickAt(QWidget *widget, const QPoint &at, Qt::MouseButton button = Qt::LeftButton)
{
    QWidget *top = widget->window();
    const QPointF local = widget->mapTo(top, at);
    const QPointF global = widget->mapToGlobal(at);
    QWindowSystemInterface::handleMouseEvent(top->windowHandle(), local, global, button, button,
                                             QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent(top->windowHandle(), local, global, Qt::NoButton,
                                             button, QEvent::MouseButtonRelease);
}

inline void userKey(QWidget *widget, Qt::Key key, const QString &text = QString())
{
    QWindow *window = widget->window()->windowHandle();
    QWindowSystemInterface::handleKeyEvent(window, QEvent::KeyPress, key, Qt::NoModifier, text);
    QWindowSystemInterface::handleKeyEvent(window, QEvent::KeyRelease, key, Qt::NoModifier, text);
}

// The window manager's close button.
inline void userClose(QWidget *widget)
{
    QWindowSystemInterface::handleCloseEvent(widget->window()->windowHandle());
}
