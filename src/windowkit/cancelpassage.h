#pragma once

// The one control that reaches a running operation. While an exchange waits, the clicks and
// keys of the windows are held back and dropped afterwards; a Cancel button given a passage
// is let through instead: its clicks arrive (so its handler can set the operation's cancel
// request), and Escape in its window counts as a click on it. Every other control stays held
// back and dropped. The passage lasts for the lifetime of the object, so a Cancel button
// works as any other control once its operation has ended.
class QAbstractButton;
class QEvent;
class QObject;

namespace velmora {

class CancelPassage
{
public:
    // Whether Escape in the button's window clicks it (a dialog's Cancel) or is held back
    // like any other key (a main window's Stop, where Escape means nothing else either).
    enum class Escape { Clicks, HeldBack };
    explicit CancelPassage(QAbstractButton *button, Escape escape = Escape::Clicks);
    ~CancelPassage();
    CancelPassage(const CancelPassage &) = delete;
    CancelPassage &operator=(const CancelPassage &) = delete;

private:
    QAbstractButton *m_button;
};

// Whether held-back input `event` for `receiver` (a window or a widget) goes to a Cancel
// button with a passage. Escape pressed in that button's window clicks it here, and is used up.
bool passesToCancel(QObject *receiver, QEvent *event);

} // namespace velmora
