#include "mainwindow/portcombo.h"

namespace velmora {

PortCombo::PortCombo(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    // A typed device path is used as it stands; it must not become a list entry of its own.
    setInsertPolicy(QComboBox::NoInsert);
}

void PortCombo::showPopup()
{
    emit aboutToShowPopup();
    QComboBox::showPopup();
}

} // namespace velmora
