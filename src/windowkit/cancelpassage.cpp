// The Cancel button's way through the held-back input.
#include "windowkit/cancelpassage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace velmora {

namespace {

// The mark lives on the button itself, so no list of buttons outlives its windows.
constexpr char kPassage[] = "velmoraCancelPassage";
constexpr char kEscapeClicks[] = "velmoraCancelPassageEscape";

bool hasPassage(const QObject *object)
{
    return object && object->property(kPassage).toBool();
}

QWidget *topWidgetOf(const QWindow *window)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->windowHandle() == window)
            return top;
    }
    return nullptr;
}

QAbstractButton *cancelIn(const QWidget *top)
{
    for (QAbstractButton *button : top->findChildren<QAbstractButton *>()) {
        if (hasPassage(button) && button->isVisible() && button->isEnabled())
            return button;
    }
    return nullptr;
}

// At the window, before the widget under the pointer is known: only what goes to the Cancel
// button passes, so no other control takes focus or a press from a held-back click.
bool windowEventPasses(QWindow *window, QEvent *event)
{
    QWidget *top = topWidgetOf(window);
    QAbstractButton *cancel = top ? cancelIn(top) : nullptr;
    if (!cancel)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        // A press that reached the button is followed to its release, wherever that is.
        if (event->type() != QEvent::MouseButtonPress && cancel->isDown())
            return true;
        const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
        const QWidget *hit = top->childAt(at);
        return hit && (hit == cancel || cancel->isAncestorOf(hit));
    }
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape &&
            cancel->property(kEscapeClicks).toBool())
            cancel->click();
        return false;
    default:
        return false;
    }
}

} // namespace

CancelPassage::CancelPassage(QAbstractButton *button, Escape escape) : m_button(button)
{
    if (m_button) {
        m_button->setProperty(kPassage, true);
        m_button->setProperty(kEscapeClicks, escape == Escape::Clicks);
    }
}

CancelPassage::~CancelPassage()
{
    if (m_button)
        m_button->setProperty(kPassage, false);
}

bool passesToCancel(QObject *receiver, QEvent *event)
{
    if (!receiver)
        return false;
    if (receiver->isWindowType())
        return windowEventPasses(static_cast<QWindow *>(receiver), event);
    return hasPassage(receiver);
}

} // namespace velmora
