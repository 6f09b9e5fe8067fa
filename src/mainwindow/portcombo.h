#pragma once

#include <QComboBox>

namespace velmora {

// The editable port list: tells its window just before it drops down, so the list can be
// filled afresh and an adapter plugged in after start-up shows up.
class PortCombo : public QComboBox
{
    Q_OBJECT
public:
    explicit PortCombo(QWidget *parent = nullptr);
    void showPopup() override;

signals:
    void aboutToShowPopup();
};

} // namespace velmora
