#pragma once

#include <QComboBox>

namespace velmora {

// The editable port list: tells its window just before it drops down, so the list can be
// filled afresh and an adapter plugged in after start-up shows up. A path longer than the box
// shows its end whenever the box does not have the focus.
class PortCombo : public QComboBox
{
    Q_OBJECT
public:
    explicit PortCombo(QWidget *parent = nullptr);
    void showPopup() override;
    // Scrolls the box to the end of its text.
    void showEnd();

protected:
    void focusOutEvent(QFocusEvent *event) override;

signals:
    void aboutToShowPopup();
};

} // namespace velmora
