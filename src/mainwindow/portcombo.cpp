#include "mainwindow/portcombo.h"

#include <QFocusEvent>
#include <QLineEdit>

namespace velmora {

PortCombo::PortCombo(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    // A typed device path is used as it stands; it must not become a list entry of its own.
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::currentTextChanged, this, [this] {
        if (!hasFocus())
            showEnd();
    });
}

void PortCombo::showPopup()
{
    emit aboutToShowPopup();
    QComboBox::showPopup();
}

void PortCombo::showEnd()
{
    lineEdit()->setCursorPosition(static_cast<int>(lineEdit()->text().size()));
}

void PortCombo::focusOutEvent(QFocusEvent *event)
{
    QComboBox::focusOutEvent(event);
    // Out of the technician's hands the box shows a long device path's end, where its name is
    // told apart from its neighbours, not where the cursor was left.
    showEnd();
}

} // namespace velmora
